// What drawing costs in the real window: each screen at rest in turn, shown in a window of its own with the game's
// renderer and frame pacing, or, as the unit to compare with, one full-window picture a frame. bench/window-cost runs
// both under a virtual display and prints their tables.

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "bench/BenchGame.h"
#include "minigames/MiniGameController.h"
#include "platform/device/FramePacer.h"
#include "platform/device/Process.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Svg.h"
#include "progression/tutorial/TutorialController.h"

namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
/// Long enough for a window's pictures to be rasterised and its opening tween to end, and for a game's deal.
constexpr double SETTLING_SECONDS = 3;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The processor seconds of all the threads of this process, the graphics driver's among them.
double ProcessorSeconds() {
    double ticks = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream stat(task.path() / "stat");
        // A thread's name may hold blanks and brackets itself, so the last bracket is sought; + 2
        // steps over it and the blank behind it.
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        // The fields after the name in brackets: utime and stime are the 12th and 13th of them.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        for (int i = 0; i < 11; ++i) fields >> field;
        double user = 0, system = 0;
        fields >> user >> system;
        ticks += user + system;
    }
    // The fields count clock ticks: at 100 a second, 250 ticks are 2.5 seconds.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The field is given with its colon, as in "VmRSS:", because whole words are compared. A field
// that is not found gives 0.
double ResidentMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

/// The frame rates that the graphics driver has written since the last call, averaged.
class DriverFrameRate {
public:
    // Taking once here passes over whatever the file already holds from an earlier run.
    explicit DriverFrameRate(std::filesystem::path file) : _file(std::move(file)) { Take(); }

    // Reads the file from its start each time and averages only the numbers beyond those already
    // seen: after three, a file of five gives the mean of the fourth and fifth. A missing file, or
    // one with nothing new, gives no value.
    std::optional<double> Take() {
        std::ifstream in(_file);
        std::vector<double> rates;
        int line = 0;
        for (double rate = 0; in >> rate; ++line) {
            if (line >= _linesRead) rates.push_back(rate);
        }
        // Never goes down, so a read that finds fewer numbers does not make old ones count as new
        // later.
        _linesRead = std::max(_linesRead, line);
        if (rates.empty()) return std::nullopt;
        double sum = 0;
        for (const double rate : rates) sum += rate;
        return sum / static_cast<double>(rates.size());
    }

private:
    std::filesystem::path _file;
    int _linesRead = 0;
};

struct Row {
    std::string screen;
    // Processor seconds per second of real time: 0.25 is a quarter of one core, and several busy
    // threads can exceed 1.
    double cores = 0;
    // Empty when no file was named or the driver wrote nothing during the measurement; printed as
    // a dash.
    std::optional<double> driverRate;
    // Frames a second that had at least one draw call; frames without any are left out.
    double presentedRate = 0;
    double drawCalls = 0;
    /// Windowfuls of covered pixels a frame.
    double covered = 0;
};

void PrintHeader() {
    fmt::print("{:<28} {:>6} {:>7} {:>9} {:>7} {:>9}\n", "screen", "cores", "fps", "presented", "draws", "covered");
}

void PrintRow(const Row& row) {
    // The widths follow those of PrintHeader; the last is one less, as the "x" takes up the ninth
    // place.
    fmt::print("{:<28} {:>6.2f} {:>7} {:>9.1f} {:>7.0f} {:>8.2f}x\n", row.screen, row.cores,
               row.driverRate ? fmt::format("{:.1f}", *row.driverRate) : "-", row.presentedRate, row.drawCalls,
               row.covered);
    // Each screen takes seconds to measure, so its row is pushed out at once even when the output
    // goes to a file or a pipe.
    std::fflush(stdout);
}

class Window {
public:
    explicit Window(Uint32 flags = 0) {
        // SDL counts the starts and stops of a subsystem, so the shown window and the hidden one
        // can each have their own pair.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        _window.reset(
            SDL_CreateWindow("Verdalune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, flags));
        if (!_window) throw std::runtime_error(SDL_GetError());
    }
    ~Window() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    SDL_Window* Get() const { return _window.get(); }

    /// Keeps the window answering the display server.
    static void Pump() {
        // The events are taken and dropped: no input reaches the game, and a request to close the
        // window has no effect.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        }
    }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, &SDL_DestroyWindow};
};

/// Runs frames in real time for `seconds`, with `frame` drawing each and saying what it cost, and measures them.
Row Measure(const std::string& screen, double seconds, DriverFrameRate* driverRate,
            const std::function<WindowRenderer::FrameCost(double elapsed)>& frame,
            const std::function<double()>& period) {
    // Used twice: first without a row, to let the screen settle, and then with one, to be
    // measured. Both run the same frames, so the measured part begins in a steady state.
    const auto run = [&](double length, Row* row) {
        const double start = Now(), processorStart = ProcessorSeconds();
        // Drops the rates written before this run; the call at the end then averages only its own.
        if (driverRate) driverRate->Take();
        double last = start;
        int frames = 0, presented = 0;
        while (Now() - start < length) {
            const double frameStart = Now();
            Window::Pump();
            // The time passed runs from the start of one frame to the start of the next, sleep
            // included, and is close to 0 for the first.
            const WindowRenderer::FrameCost cost = frame(frameStart - last);
            last = frameStart;
            ++frames;
            if (cost.drawCalls > 0) ++presented;
            if (row) {
                row->drawCalls += cost.drawCalls;
                // Divides by the 518,400 pixels of the window, so 1.5 means that each was painted
                // one and a half times on average.
                row->covered += cost.coveredPixels / (WIDTH * HEIGHT);
            }
            // Sleeps until one period after the frame's start, so the time spent drawing is not
            // added to it. When that moment has passed, the sleep ends at once. The period is
            // asked for anew each time, as it may change from frame to frame.
            std::this_thread::sleep_for(std::chrono::duration<double>(frameStart + period() - Now()));
        }
        if (!row) return;
        const double wall = Now() - start;
        row->cores = (ProcessorSeconds() - processorStart) / wall;
        row->presentedRate = presented / wall;
        // Averages over the presented frames only. A screen at rest may present none, and the 1
        // then avoids a division by zero.
        row->drawCalls /= std::max(presented, 1);
        row->covered /= std::max(presented, 1);
        if (driverRate) row->driverRate = driverRate->Take();
    };
    run(SETTLING_SECONDS, nullptr);
    Row row{.screen = screen};
    run(seconds, &row);
    return row;
}

/// One picture as large as the window, drawn and presented every frame by SDL's renderer.
Row MeasureUnit(Window& window, double seconds, DriverFrameRate* driverRate) {
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateRenderer(window.Get(), -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer);
    std::vector<std::uint32_t> pixels(WIDTH * HEIGHT);
    // An opaque gradient, greener to the right and bluer downwards: x = 270 gives a green of 127.
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x)
            pixels[y * WIDTH + x] = 0xFF000000u | (x * 255 / WIDTH) << 8 | (y * 255 / HEIGHT);
    }
    // Declared after the renderer and so destroyed before it, which matters because SDL's renderer
    // takes its textures with it.
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> picture(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, WIDTH, HEIGHT),
        SDL_DestroyTexture);
    SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), WIDTH * 4);
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeLinear);
    return Measure(
        "one picture", seconds, driverRate,
        [&](double) {
            SDL_RenderClear(renderer.get());
            SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
            SDL_RenderPresent(renderer.get());
            // States the cost by hand, one draw over the whole window, so this row reads 1 draw
            // and 1.00x.
            return WindowRenderer::FrameCost{.drawCalls = 1, .coveredPixels = WIDTH * HEIGHT};
        },
        [] { return FramePacer::DISPLAY_PERIOD * FramePacer::WAKE_EARLY; });
}

std::string GameName(TypeMiniGame kind) {
    static const std::map<TypeMiniGame, const char*> NAMES{
        {TypeMiniGame::Sapper, "Sapper"}, {TypeMiniGame::MatchCards, "MatchCards"},
        {TypeMiniGame::Snail, "Snail"},   {TypeMiniGame::Ant, "Ant"},
        {TypeMiniGame::Runner, "Runner"}, {TypeMiniGame::WhackAMole, "WhackAMole"}};
    // Any kind that is not in the map gets this name, so a new game needs an entry above to be
    // told apart in the table.
    return NAMES.contains(kind) ? NAMES.at(kind) : "SnowmenDress";
}

/// Every screen that the list names, each reached by the simulation and then shown in the window at rest.
class ScreenTour {
public:
    // The window must outlive the tour, whose one renderer serves all the seasons.
    ScreenTour(Window& window, double seconds, DriverFrameRate* driverRate, std::string only, bool check)
        : _renderer(window.Get()), _seconds(seconds), _driverRate(driverRate), _only(std::move(only)) {
        if (check) {
            _checkWindow.emplace(SDL_WINDOW_HIDDEN);
            _checkRenderer.emplace(_checkWindow->Get());
        }
    }

    void Run() {
        Season("2027-05-03T12:00:00", "Day", [&](BenchGame& play) {
            for (const char* window : {"ShowRose", "SettingsButton", "BankButton", "HelpButton", "ShopButton",
                                       "DayButton", "WheelButton", "WardrobeButton"}) {
                Visit(play, window);
            }
            Look(play, "GamesButton", [&] {
                play.Tap("GamesButton");
                play.Tap("Hard");
            });
            play.BackToRoom();
            // Begin sets out from the main screen, so each game is left again before the next is
            // begun.
            for (const TypeMiniGame kind : MiniGameController::instance->currentActivateMiniGame) {
                Look(play, GameName(kind), [&] { play.Begin(kind); });
                play.BackToRoom();
            }
        });
        // Without visits, only the main screen is measured.
        Season("2027-05-03T22:00:00", "Night", {});
        Season("2027-10-20T21:00:00", "Halloween", [&](BenchGame& play) {
            Visit(play, "HalloweenEventButton");
            Look(play, "CauldronButton", [&] {
                play.Tap("CauldronButton");
                TutorialController::instance->SkipTutorial();
                play.RunFrames(30);
            });
            // The book is opened from the cauldron's screen, so there is no way back to the main
            // screen in between; Close leads back to the cauldron for the forest.
            Look(play, "BookButton", [&] { play.Tap("BookButton"); });
            play.Tap("Close");
            Look(play, "ForestButton", [&] { play.Tap("ForestButton"); });
            play.BackToRoom();
        });
        Season("2027-01-10T12:00:00", "Winter", [&](BenchGame& play) {
            Visit(play, "WinterEventButton");
            Look(play, "SnowmenDress", [&] { play.Begin(TypeMiniGame::SnowmenDress); });
            play.BackToRoom();
        });
        Season("2027-02-10T12:00:00", "Valentine", [&](BenchGame& play) { Visit(play, "ValentineEventButton"); });
        Season("2027-03-20T12:00:00", "Patrick", [&](BenchGame& play) { Visit(play, "PatrickEventButton"); });
        Season("2027-07-10T12:00:00", "Summer", [&](BenchGame& play) { Visit(play, "SummerEventButton"); });
    }

    const std::vector<Row>& Rows() const { return _rows; }

private:
    void Season(const char* now, const std::string& name, const std::function<void(BenchGame&)>& visits) {
        // Declared before the game, so the folder is removed only after the game that writes to it
        // has gone.
        const ScratchFolder folder;
        BenchGame play(folder.path, BenchGame::Timing::Listed, {.now = now});
        _season = name;
        // The main screen comes first, before any visit has changed it, under the season's name
        // alone: "Day", and then "Day/ShopButton" and so on.
        Look(play, "", [] {});
        if (visits) visits(play);
    }

    void Visit(BenchGame& play, const std::string& control) {
        Look(play, control, [&] { play.Tap(control); });
        play.BackToRoom();
    }

    /// Goes to a screen and measures it, unless its name lacks what the command line asked for.
    void Look(BenchGame& play, const std::string& screen, const std::function<void()>& go) {
        const std::string name = screen.empty() ? _season : _season + "/" + screen;
        // Goes there even when the screen is not to be measured, since later steps build on it:
        // the forest is reached through the cauldron. Without --only, every name matches.
        go();
        if (name.find(_only) == std::string::npos) return;
        _rows.push_back(Measure(
            name, _seconds, _driverRate,
            [&](double elapsed) {
                // The simulated clock counts whole frames of the display.
                _simulated += elapsed;
                // Moves the device on by whole display periods and carries the rest over: after
                // 2.5 periods it advances two frames and keeps half a period for the next call.
                for (; _simulated >= FramePacer::DISPLAY_PERIOD; _simulated -= FramePacer::DISPLAY_PERIOD) {
                    play.device.AdvanceFrame();
                }
                Application& application = play.game.App();
                // A stall moves the game on by a quarter of a second at most, while the device's
                // clock above counts all of it.
                application.Frame(static_cast<float>(std::min(elapsed, 0.25)));
                const DrawList& list = application.Draw();
                // The pacer hears of each frame before Measure asks it for the period, so the
                // sleep after a frame already takes that frame into account.
                _pacer.Note(_renderer.Present(list), elapsed, false);
                // Only presented frames are counted, and every tenth is compared. The comparison
                // runs within the measured frame, so --check raises the processor time in the row.
                if (_checkRenderer && _renderer.LastFrame().drawCalls > 0 && ++_presented % CHECKED_EVERY == 0) {
                    Compare(list);
                }
                return _renderer.LastFrame();
            },
            [&] { return _pacer.Period(); }));
        PrintRow(_rows.back());
        if (_checkRenderer) {
            fmt::print("    {} frames read back, {} of them unlike the list drawn afresh: {} pixels at most\n",
                       _checked, _unlike, _mostWrong);
            // Each screen reports its own comparisons. The count of presented frames runs on, so
            // the tenth frame may be reached across two screens.
            _checked = _unlike = _mostWrong = 0;
        }
    }

    /// Reads back what the window shows and counts the pixels that differ by more than rounding from the whole list
    /// drawn afresh, by the same driver, in a hidden window.
    void Compare(const DrawList& list) {
        _checkRenderer->Redraw();
        _checkRenderer->Present(list);
        const Bitmap shown = _renderer.Shown(), expected = _checkRenderer->Shown();
        int wrong = 0;
        // Only as many pixels are compared as both pictures have.
        for (std::size_t i = 0; i < shown.pixels.size() && i < expected.pixels.size(); ++i) {
            const Pixel a = shown.pixels[i], b = expected.pixels[i];
            // Each colour may be off by 2: 200 against 202 passes, while 203 makes the pixel
            // wrong. A pixel counts once, however many of its colours differ.
            wrong += std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2;
        }
        ++_checked;
        if (wrong > 0) ++_unlike;
        _mostWrong = std::max(_mostWrong, wrong);
    }

    /// How often a presented frame is read back and compared, with --check.
    static constexpr int CHECKED_EVERY = 10;

    WindowRenderer _renderer;
    /// With --check, where each checked frame is drawn whole.
    std::optional<Window> _checkWindow;
    // Must stay below the window it draws in: members are destroyed from the last to the first, so
    // the renderer goes before its window.
    std::optional<WindowRenderer> _checkRenderer;
    FramePacer _pacer;
    double _seconds;
    DriverFrameRate* _driverRate;
    std::string _only;
    std::string _season;
    // The time not yet handed to the device as whole frames, always less than one display period
    // between calls.
    double _simulated = 0;
    std::vector<Row> _rows;
    int _presented = 0, _checked = 0, _unlike = 0, _mostWrong = 0;
};

}  // namespace

int main(int argc, char** argv) {
    return Process::Main([&] {
        bool unit = false, check = false;
        double seconds = 4;
        std::string fpsFile, only;
        CLI::App options("Measures the cost of drawing each screen at rest in a real window.");
        options.add_flag("--unit", unit, "Draw one full-window picture a frame instead");
        options.add_option("--seconds", seconds, "How long each screen is measured")->capture_default_str();
        options.add_option("--driver-fps", fpsFile, "The file where the graphics driver writes its frame rate");
        options.add_option("--only", only, "Only the screens whose names hold this");
        options.add_flag("--check", check,
                         "Compare what the window shows with each list drawn whole in a hidden window");
        try {
            options.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // Prints the help or the error and gives the exit code, which is 0 when help was asked
            // for.
            return options.exit(error);
        }

        // Opened after the options are read, so asking for help needs no display.
        Window window;
        std::optional<DriverFrameRate> driverRate;
        if (!fpsFile.empty()) driverRate.emplace(fpsFile);
        PrintHeader();
        if (unit) {
            PrintRow(MeasureUnit(window, seconds, driverRate ? &*driverRate : nullptr));
            // The comparison unit needs no game, so none is started on this path.
            return EXIT_SUCCESS;
        }
        ScreenTour tour(window, seconds, driverRate ? &*driverRate : nullptr, only, check);
        tour.Run();
        // The first figure is the memory held now, the second the highest it has been since the
        // process started. With --check both include the hidden window.
        fmt::print("memory after every screen: {:.0f} MB resident, {:.0f} MB at most\n", ResidentMegabytes("VmRSS:"),
                   ResidentMegabytes("VmHWM:"));
        return EXIT_SUCCESS;
    });
}
