/*
 * Wraps a program's run: signals are caught and a log listener is set up before the body starts,
 * and a std::exception that leaves the body ends as one printed line and a failure status. A
 * signal that asks for the end merely sets a flag, so the body has to poll QuitRequested and
 * return by itself. The other functions turn the environment and a command-line text into a data
 * folder and a window size, or throw StartupError.
 */
#include "platform/device/Process.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "platform/content/Resources.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"

namespace {

constexpr int MIN_WINDOW_SIDE = 100;
constexpr int MAX_WINDOW_SIDE = 8192;

volatile std::sig_atomic_t quitRequested = 0;

void Print(const std::string& message) {
    std::fprintf(stderr, "Verdalune: %s\n", message.c_str());
}

/// Prints each warning and fault once: one that recurs every frame would bury the rest.
class Terminal : public Tracked {
public:
    Terminal() { Log::OnMessage.Add(this, &Terminal::OnMessage); }

private:
    void OnMessage(LogLevel level, const std::string& message) {
        if (level != LogLevel::Warning && level != LogLevel::Fault) return;
        // insert reports false for a text that is already in the set. The whole text is compared,
        // so a message with a changed number in it is printed again.
        if (_printed.insert(message).second) Print(message);
    }

    std::set<std::string> _printed;
};

void CatchSignals() {
    // Without SA_RESTART, so that a signal also ends a wait for input.
    struct sigaction quit {};
    quit.sa_handler = [](int) { quitRequested = 1; };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &quit, nullptr);
    // A closed pipe or a file size limit must fail the write, not end the game unsaved.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

bool ReadSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The number must fill the whole text, so "540px" and "" both fail. `side` may have been
    // overwritten even when the answer is false.
    return error == std::errc() && end == text.end() && side >= MIN_WINDOW_SIDE && side <= MAX_WINDOW_SIDE;
}

}  // namespace

int Process::Main(const std::function<int()>& body) {
    CatchSignals();
    const Terminal terminal;
    try {
        Resources::SetFolders({Resources::DefaultFolder()});
        return body();
    } catch (const std::exception& error) {
        Print(error.what());
        return EXIT_FAILURE;
    }
}

void Process::Say(const std::string& message) {
    Print(message);
}

bool Process::QuitRequested() {
    return quitRequested != 0;
}

std::filesystem::path Process::DefaultDataFolder() {
    // A relative path is passed over, as the XDG specification asks; an empty one fails the same
    // test.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return std::filesystem::path(data) / "verdalune";
    }
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        return std::filesystem::path(home) / ".local/share/verdalune";
    }
    throw StartupError("There is no home folder to save the game in. Name a folder with --data.");
}

ScreenArea Process::ParseWindowSize(std::string_view text) {
    ScreenArea size;
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos || !ReadSide(text.substr(0, x), size.width) ||
        !ReadSide(text.substr(x + 1), size.height)) {
        throw StartupError(fmt::format("--size: \"{}\" is not a size like 540x960, with sides from {} to {}.", text,
                                       MIN_WINDOW_SIDE, MAX_WINDOW_SIDE));
    }
    return size;
}
