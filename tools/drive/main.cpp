/*
 * Turns the command line into a simulated device and hands it, with the data folder and the
 * standard streams, to Drive, whose result becomes the exit code. The device's own defaults stand
 * wherever an option is not given, and the help text shows them.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/device/Process.h"
#include "tools/simulation/Driver.h"

int main(int argc, char** argv) {
    return Process::Main([&] {
        std::string data;
        std::string size = "540x960";
        SimulatedDevice::Options device{.utcOffset = std::nullopt};
        CLI::App options("Plays Verdalune without a window: one command a line in, one line of JSON out.");
        options.add_option("--data", data, "Where the game is saved")->type_name("DIR")->required();
        options.add_option("--size", size, "The screen's size in pixels")->type_name("WxH")->capture_default_str();
        options.add_option("--now", device.now, "The local time at the start")->capture_default_str();
        options.add_option("--seed", device.seed, "The seed of the random numbers")->capture_default_str();
        options.add_option("--language", device.language, "The system language")->capture_default_str();
        // Only the request for help is handled here, where exit prints the text and gives the code
        // to return. Other parse errors leave the lambda for Process::Main.
        try {
            options.parse(argc, argv);
        } catch (const CLI::CallForHelp& help) {
            return options.exit(help);
        }

        const ScreenArea window = Process::ParseWindowSize(size);
        device.width = window.width;
        device.height = window.height;
        return Drive(device, data, std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
