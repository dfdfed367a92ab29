/*
 * Reads commands as lines of text, carries them out on a simulated game and writes one JSON answer
 * for each. Drive owns the loop and passes each line to Driver::Answer, which looks the name up in
 * a table, checks the number of words and runs the entry's function. Functions that report
 * something add fields to the shared _answer, which starts afresh for every known command. Wrong
 * arguments and other failures travel as exceptions to Answer and become error answers, so the
 * loop goes on.
 */
#include "tools/simulation/Driver.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <utility>

#include "platform/content/ContentNode.h"
#include "platform/device/Json.h"
#include "platform/device/Process.h"
#include "platform/graphics/Bitmap.h"
#include "platform/scene/Scene.h"
#include "tools/simulation/Simulation.h"

namespace {

/// Some three hundred years: more than any run needs, and little enough to count in frames.
constexpr double LARGEST_NUMBER = 1e10;

/// Thrown by a command whose arguments do not fit; the answer then gives its usage.
struct BadArguments {};

// Accepts a word only if all of it is a number: "5x" and an empty word give nothing. The plus sign
// is removed first because from_chars does not take one. The comparison is written in the negative
// so that NaN, which from_chars can read, fails it too.
std::optional<double> ReadNumber(std::string_view word) {
    if (word.starts_with('+')) word.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end() || !(std::abs(number) <= LARGEST_NUMBER)) return std::nullopt;
    return number;
}

/// What follows a command's name.
class Arguments {
public:
    // Both members are views into the caller's line, so an Arguments must not outlive that line.
    explicit Arguments(std::string_view text) : _text(text), _words(SplitList(text, ' ')) {}

    std::size_t Count() const { return _words.size(); }
    std::string_view Verbatim() const { return _text; }
    std::string Text() const { return std::string(Trim(_text)); }
    bool IsNumber(std::size_t index) const { return index < Count() && ReadNumber(_words[index]); }
    // A missing word and a word that is no number both throw BadArguments, so commands can read
    // their arguments without checking first.
    double Number(std::size_t index) const {
        return IsNumber(index) ? *ReadNumber(_words[index]) : throw BadArguments();
    }
    float Coordinate(std::size_t index) const { return static_cast<float>(Number(index)); }

private:
    std::string_view _text;
    std::vector<std::string_view> _words;
};

/// The commands of `verdalune-drive`; docs/testing.md lists them.
class Driver {
public:
    Driver(const SimulatedDevice::Options& options, const std::filesystem::path& dataFolder)
        : _device(options), _game(_device, dataFolder) {
        _game.Start();
    }

    Json Answer(std::string_view line);
    bool Quit() { return _game.App().Quit(); }

private:
    // Both word limits are inclusive, and SIZE_MAX stands for no upper limit, as for names and
    // texts that may contain spaces.
    struct Command {
        std::string_view usage;
        std::size_t fewestWords;
        std::size_t mostWords;
        std::function<void(const Arguments&)> perform;
    };

    std::map<std::string_view, Command> MakeCommands();
    void Advance(const Arguments& arguments);
    void Point(PointerInput::Kind kind, const Arguments& arguments);
    void Tap(const Arguments& arguments);
    void Press(const Arguments& arguments);
    void ReportScreen();
    void ReportLog();
    void ReportStats();

    // Members are built in this order and destroyed in reverse. The journal therefore exists
    // before the game starts and until after it has gone, and the device is ready when _game
    // receives it.
    Journal _journal;
    SimulatedDevice _device;
    Simulation _game;
    std::map<std::string_view, Command> _commands = MakeCommands();
    Json _answer;
};

// The functions keep a pointer to this Driver, so the table is valid only for the object that made
// it. The views used as keys and usages point at string literals, which last as long as the
// program.
std::map<std::string_view, Driver::Command> Driver::MakeCommands() {
    using Kind = PointerInput::Kind;
    using Words = const Arguments&;
    return {
        {"run", {"run SECONDS", 1, 1, [this](Words words) { Advance(words); }}},
        {"down", {"down X Y [FINGER]", 2, 3, [this](Words words) { Point(Kind::Down, words); }}},
        {"move", {"move X Y [FINGER]", 2, 3, [this](Words words) { Point(Kind::Move, words); }}},
        {"up", {"up X Y [FINGER]", 2, 3, [this](Words words) { Point(Kind::Up, words); }}},
        {"tap", {"tap X Y, or tap NAME", 1, SIZE_MAX, [this](Words words) { Tap(words); }}},
        {"key", {"key back, key F or key V", 1, 1, [this](Words words) { Press(words); }}},
        {"type", {"type TEXT", 0, SIZE_MAX, [this](Words words) { _game.Type(std::string(words.Verbatim())); }}},
        {"pause", {"pause", 0, 0, [this](Words) { _game.SetPaused(true); }}},
        {"resume", {"resume", 0, 0, [this](Words) { _game.SetPaused(false); }}},
        {"blur", {"blur", 0, 0, [this](Words) { _game.SetFocused(false); }}},
        {"focus", {"focus", 0, 0, [this](Words) { _game.SetFocused(true); }}},
        {"clock", {"clock SECONDS", 1, 1, [this](Words words) { _device.MoveClock(words.Number(0)); }}},
        {"screen", {"screen", 0, 0, [this](Words) { ReportScreen(); }}},
        {"shot", {"shot FILE", 1, SIZE_MAX, [this](Words words) { _game.Shot().SavePng(words.Text()); }}},
        {"log", {"log", 0, 0, [this](Words) { ReportLog(); }}},
        {"stats", {"stats", 0, 0, [this](Words) { ReportStats(); }}},
    };
}

Json Driver::Answer(std::string_view line) {
    const auto failure = [](std::string error) { return Json::Object().Set("ok", false).Set("error", error); };
    if (line.ends_with('\r')) line.remove_suffix(1);
    // For a blank line the search gives npos, and min turns that into the full length, so the line
    // becomes empty and is answered as an unknown command.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    const std::string_view name = line.substr(0, line.find(' '));
    const auto found = _commands.find(name);
    if (found == _commands.end()) return failure(fmt::format("unknown command \"{}\"", name));

    const Command& command = found->second;
    // Exactly one space after the name is skipped, so "type  hi" types " hi" with its leading
    // space. For a bare "log", min(4, 3) gives an empty rest, where substr(4) would throw.
    const Arguments arguments(line.substr(std::min(name.size() + 1, line.size())));
    _answer = Json::Object().Set("ok", true);
    try {
        if (arguments.Count() < command.fewestWords || arguments.Count() > command.mostWords) throw BadArguments();
        command.perform(arguments);
    } catch (const BadArguments&) {
        // BadArguments is no std::exception and needs its own handler. Fields already put into
        // _answer are dropped on either failure.
        return failure(fmt::format("usage: {}", command.usage));
    } catch (const std::exception& error) {
        return failure(error.what());
    }
    return _answer;
}

void Driver::Advance(const Arguments& arguments) {
    if (arguments.Number(0) < 0) throw BadArguments();
    _game.RunSeconds(arguments.Number(0));
}

void Driver::Point(PointerInput::Kind kind, const Arguments& arguments) {
    const double finger = arguments.Count() > 2 ? arguments.Number(2) : 0;
    // The range is checked before the cast to int, which would be undefined for larger values; 1.5
    // is refused as well.
    if (finger < 0 || finger > INT_MAX || finger != std::floor(finger)) throw BadArguments();
    _game.Point({kind, arguments.Coordinate(0), arguments.Coordinate(1), static_cast<int>(finger)});
}

void Driver::Tap(const Arguments& arguments) {
    // "tap 10 20" is a point, while "tap Slot 3" and "tap 5" are names. With "tap 10 x" the first
    // word decides for a point, so the second one brings up the usage.
    if (arguments.Count() != 2 || !arguments.IsNumber(0)) return _game.Tap(arguments.Text());
    _game.Tap(Vec2(arguments.Coordinate(0), arguments.Coordinate(1)));
}

void Driver::Press(const Arguments& arguments) {
    static const std::map<std::string, Key> KEYS{{"back", Key::Back}, {"F", Key::F}, {"V", Key::V}};
    const auto found = KEYS.find(arguments.Text());
    if (found == KEYS.end()) throw BadArguments();
    _game.Press(found->second);
}

void Driver::ReportScreen() {
    const ScreenListing screen = ScreenListing::Take();
    Json controls = Json::Array();
    for (const auto& control : screen.controls) {
        controls.Add(Json::Object()
                         .Set("name", control.object->Name())
                         .Set("path", control.object->Path())
                         .Set("tags", control.tags)
                         .Set("enabled", control.enabled)
                         .Set("held", control.held)
                         .Set("x", std::lround(control.point.x))
                         .Set("y", std::lround(control.point.y))
                         .Set("w", std::lround(control.size.x))
                         .Set("h", std::lround(control.size.y)));
    }
    Json texts = Json::Array();
    for (const auto& label : screen.texts) {
        texts.Add(Json::Object().Set("text", label.text).Set("path", label.object->Path()).Set("fits", label.fits));
    }
    _answer.Set("scene", Scene::Name()).Set("controls", controls).Set("texts", texts);
}

void Driver::ReportLog() {
    // Each list is emptied as it is reported, so the next "log" gives only what has come since.
    _answer.Set("messages", std::exchange(_journal.messages, {}))
        .Set("faults", std::exchange(_journal.faults, {}))
        .Set("sounds", std::exchange(_journal.sounds, {}));
}

void Driver::ReportStats() {
    _answer.Set("objects", Scene::ObjectCount())
        .Set("commits", _game.App().Store().Commits())
        .Set("slowest_frame_ms", std::round(_game.TakeSlowestFrameMilliseconds() * 1000) / 1000);
}

}  // namespace

bool Drive(const SimulatedDevice::Options& options, const std::filesystem::path& dataFolder, std::istream& input,
           std::ostream& output) {
    Driver driver(options, dataFolder);
    // The conditions run left to right, so after a request to quit no further line is read.
    // std::endl flushes every answer, which a program waiting at the other end of a pipe needs
    // before it sends its next command.
    for (std::string line; output && !Process::QuitRequested() && std::getline(input, line);) {
        output << driver.Answer(line).ToString() << std::endl;
    }
    return driver.Quit();
}
