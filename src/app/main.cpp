/*
 * Starts the game from the command line inside `Process::Main`. The options give the save folder
 * and the window size, `PlayInWindow` runs the game, and its result becomes the exit code.
 */
#include <CLI/CLI.hpp>

#include "core/startup/StartupNotice.h"
#include "platform/device/DesktopWindow.h"
#include "platform/device/Device.h"
#include "platform/device/Process.h"

int main(int argc, char** argv) {
    return Process::Main([&] {
        std::string data;
        std::string size = "540x960";
        CLI::App options("Verdalune: flowers with faces, on a sunny windowsill.");
        options.add_option("--data", data, "Where the game is saved; by default under the XDG data home")
            ->type_name("DIR");
        options.add_option("--size", size, "The window's size in pixels")->type_name("WxH")->capture_default_str();
        try {
            options.parse(argc, argv);
        } catch (const CLI::CallForHelp& help) {
            return options.exit(help);
        }

        const ScreenArea window = Process::ParseWindowSize(size);
        const std::filesystem::path folder = data.empty() ? Process::DefaultDataFolder() : std::filesystem::path(data);
        try {
            return PlayInWindow(folder, window) ? EXIT_SUCCESS : EXIT_FAILURE;
        } catch (const StartupError& error) {
            // Started from the desktop's menu, the player has no terminal to read.
            Process::Say(error.what());
            // The window appears only when there is a notice for this error; the exit code is a
            // failure either way.
            if (const auto text = StartupNotice::Text(error, folder, DesktopLanguage())) ShowStartupFailure(*text);
            return EXIT_FAILURE;
        }
    });
}
