#include "platform/device/DesktopWindow.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <map>
#include <random>
#include <utility>

#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "platform/device/FramePacer.h"
#include "platform/device/FrameTimer.h"
#include "platform/device/Installation.h"
#include "platform/device/Keyboard.h"
#include "platform/device/Log.h"
#include "platform/device/Process.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Svg.h"
#include "platform/scene/Application.h"

namespace {

constexpr const char* TITLE = "Verdalune";
constexpr int IDLE_MILLISECONDS = 500;
/// Window managers scale the window's icon to the size they show it at.
constexpr int ICON_PIXELS = 128;
/// The game is drawn at the scale that fits the window; in a smaller one than this, an event's countdown crowds the
/// button it hangs from, and no control is worth making smaller than there.
constexpr int MIN_WIDTH = 380, MIN_HEIGHT = 680;

FrameTimer::Reading ReadClocks() {
    timespec uptime{};
    clock_gettime(CLOCK_BOOTTIME, &uptime);
    return {std::time(nullptr), static_cast<double>(uptime.tv_sec) + static_cast<double>(uptime.tv_nsec) / 1e9};
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_f: return Key::F;
        case SDLK_v: return Key::V;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

/// SDL's video, started for as long as this lives.
class Display {
public:
    Display() {
        SDL_SetHint(SDL_HINT_APP_NAME, TITLE);
        // The window's class is how a desktop matches it to the menu entry, and so to its icon.
        const std::string appId(Installation::APP_ID);
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", appId.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId.c_str(), 0);
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsUnseen()) {
            SDL_Quit();
            throw StartupError("There is no display to open the game's window on.", StartupError::Cause::NoDisplay);
        }
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display() { SDL_Quit(); }

private:
    /// Finding no display, SDL falls back on drawing into memory.
    static bool IsUnseen() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
    }
};

/// Reminders on the desktop. Each is a `notify-send` that waits beside its bubble and closes it when interrupted.
class DesktopNotifications {
public:
    DesktopNotifications() = default;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;
    ~DesktopNotifications() { Clear(); }

    void Show(const std::string& title, const std::string& text) {
        Reap();
        const std::array<const char*, 8> arguments{"notify-send", "--wait",      "--app-name", TITLE,
                                                   "--",          title.c_str(), text.c_str()};
        pid_t child = 0;
        if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments.data()), environ) == 0) {
            _children.push_back(child);
        }
    }

    void Clear() {
        Reap();
        for (const pid_t child : _children) kill(child, SIGINT);
    }

private:
    void Reap() {
        std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    }

    std::vector<pid_t> _children;
};

/// The device of a Linux desktop: one window with a mouse or a touch screen, and a keyboard.
class DesktopWindow final : public Device {
public:
    explicit DesktopWindow(ScreenArea size);

    bool Play(const std::filesystem::path& dataFolder);

    std::int64_t UnixTime() const override { return _timer.UnixTime(); }
    std::string Language() const override;
    ScreenArea Window() const override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    void OpenUrl(const std::string& url) override;
    void ShowNotification(const std::string& title, const std::string& text) override { _bubbles.Show(title, text); }
    void ClearNotifications() override { _bubbles.Clear(); }

private:
    void SetIcon();
    void Handle(const SDL_Event& event, Application& application);
    void HandleKey(const SDL_KeyboardEvent& event) const;
    PointerInput Mouse(PointerInput::Kind kind, int x, int y) const;
    PointerInput Touch(PointerInput::Kind kind, const SDL_TouchFingerEvent& event);
    void FollowTextEntry() const;
    bool IsTouched() const;
    void WaitForDisplay(double frameStart);

    Display _display;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, &SDL_DestroyWindow};
    FrameTimer _timer{ReadClocks()};
    FramePacer _pacer;
    DesktopNotifications _bubbles;
    std::map<SDL_FingerID, int> _fingers;
    int _lastFinger = 0;
    /// The window's smallest size: the game's own, or the size asked where that is smaller.
    ScreenArea _smallest;
    bool _closed = false;
    /// What the window showed was lost, and is drawn again even if nothing changed.
    bool _exposed = true;
};

DesktopWindow::DesktopWindow(ScreenArea size) : Device(std::random_device()()) {
    _window.reset(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!_window) {
        throw StartupError(fmt::format("Cannot open the game's window: {}.", SDL_GetError()),
                           StartupError::Cause::NoWindow);
    }
    _smallest = {.width = std::min(size.width, MIN_WIDTH), .height = std::min(size.height, MIN_HEIGHT)};
    SetIcon();
}

void DesktopWindow::SetIcon() {
    Bitmap icon = Svg(std::string(Installation::ICON)).Rasterize(ICON_PIXELS, ICON_PIXELS);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

bool DesktopWindow::Play(const std::filesystem::path& dataFolder) {
    Application application(*this, dataFolder);
    WindowRenderer renderer(_window.get());
    // A renderer may make the window anew for its driver, without the size hints that it had.
    SDL_SetWindowMinimumSize(_window.get(), _smallest.width, _smallest.height);
    Mixer::Open();
    application.Start();
    SDL_ShowWindow(_window.get());
    _timer = FrameTimer(ReadClocks());

    while (!_closed && !Process::QuitRequested()) {
        if (application.IsPaused()) SDL_WaitEventTimeout(nullptr, IDLE_MILLISECONDS);
        const FrameTimer::Reading now = ReadClocks();
        const float seconds = _timer.Advance(now, application);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event, application);
        if (application.IsPaused()) {
            application.Idle();
            continue;
        }
        application.Frame(seconds);
        FollowTextEntry();
        if (std::exchange(_exposed, false)) renderer.Redraw();
        _pacer.Note(renderer.Present(application.Draw()), seconds, IsTouched());
        WaitForDisplay(now.uptime);
    }
    _timer.Advance(ReadClocks(), application);
    return application.Quit();
}

void DesktopWindow::Handle(const SDL_Event& event, Application& application) {
    using Kind = PointerInput::Kind;
    switch (event.type) {
        case SDL_QUIT: _closed = true; break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: application.SetPaused(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    application.SetPaused(false);
                    _exposed = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST: application.SetFocused(false); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: application.SetFocused(true); break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED: _exposed = true; break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            application.Post(Mouse(event.button.state ? Kind::Down : Kind::Up, event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            application.Post(Mouse(Kind::Move, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            PointerInput input = Mouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
            input.wheel = event.wheel.preciseY;
            application.Post(input);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A touch pad's fingers are not on the screen.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down
                              : event.type == SDL_FINGERUP ? Kind::Up
                                                           : Kind::Move;
            application.Post(Touch(kind, event.tfinger));
            break;
        }
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Keyboard::Type(event.text.text); break;
        default: break;
    }
}

void DesktopWindow::HandleKey(const SDL_KeyboardEvent& event) const {
    if (event.keysym.mod & KMOD_CTRL) {
        if (event.keysym.sym == SDLK_v && Keyboard::IsTextEntry()) Keyboard::Type(Clipboard());
        return;
    }
    const std::optional<Key> key = KeyOf(event.keysym);
    // Holding a key repeats it only for editing: a held Escape would close window after window.
    if (key && (!event.repeat || (Keyboard::IsTextEntry() && key != Key::Back))) Keyboard::Press(*key);
}

PointerInput DesktopWindow::Mouse(PointerInput::Kind kind, int x, int y) const {
    int points = 1;
    SDL_GetWindowSize(_window.get(), &points, nullptr);
    const float pixelsPerPoint = static_cast<float>(Window().width) / static_cast<float>(points);
    return {kind, static_cast<float>(x) * pixelsPerPoint, static_cast<float>(y) * pixelsPerPoint};
}

PointerInput DesktopWindow::Touch(PointerInput::Kind kind, const SDL_TouchFingerEvent& event) {
    if (kind == PointerInput::Kind::Down) _fingers[event.fingerId] = ++_lastFinger;
    const int finger = _fingers.contains(event.fingerId) ? _fingers[event.fingerId] : ++_lastFinger;
    if (kind == PointerInput::Kind::Up) _fingers.erase(event.fingerId);
    const ScreenArea window = Window();
    return {kind, event.x * static_cast<float>(window.width), event.y * static_cast<float>(window.height), finger};
}

void DesktopWindow::FollowTextEntry() const {
    if (Keyboard::IsTextEntry() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    Keyboard::IsTextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
}

bool DesktopWindow::IsTouched() const {
    return !_fingers.empty() || (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

/// Presenting waits for the display only where the graphics driver can, and not while the window is covered. Input
/// cuts the wait short, so that a touch at rest is answered at once.
void DesktopWindow::WaitForDisplay(double frameStart) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    _pacer.SetDisplayPeriod(1.0 / std::max(mode.refresh_rate, 60));
    const double left = frameStart + _pacer.Period() - ReadClocks().uptime;
    if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left * 1000));
}

std::string DesktopWindow::Language() const {
    return DesktopLanguage();
}

ScreenArea DesktopWindow::Window() const {
    ScreenArea area;
    SDL_GetWindowSizeInPixels(_window.get(), &area.width, &area.height);
    return area;
}

std::string DesktopWindow::Clipboard() const {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void DesktopWindow::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}.", url, SDL_GetError());
}

}  // namespace

bool PlayInWindow(const std::filesystem::path& dataFolder, ScreenArea size) {
    return DesktopWindow(size).Play(dataFolder);
}

std::string DesktopLanguage() {
    // The order in which the C library itself chooses the language of messages.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = SDL_getenv(variable);
        if (!value || *value == '\0') continue;
        const std::string locale = value;
        const std::string language = locale.substr(0, locale.find_first_of("_-.:@"));
        return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

namespace {

/// Where the kernel lists the children of the thread that shows the box, written out beforehand: a signal's handler
/// can only read it.
std::array<char, 64> boxChildren{};

/// SDL shows its box from a child process, and the parent only waits for that child, through any signal. A quit
/// signal then ends the box's process and this one, as a dismissed box does. The child inherits this handler, finds
/// no children of its own and ends too.
void EndWithTheBox(int) {
    if (const int file = open(boxChildren.data(), O_RDONLY | O_CLOEXEC); file >= 0) {
        std::array<char, 256> listed{};
        const ssize_t length = read(file, listed.data(), listed.size());
        close(file);
        pid_t child = 0;
        for (ssize_t i = 0; i < length; ++i) {
            if (listed[i] >= '0' && listed[i] <= '9') {
                child = child * 10 + (listed[i] - '0');
            } else if (child > 0) {
                kill(child, SIGKILL);
                child = 0;
            }
        }
        if (child > 0) kill(child, SIGKILL);
    }
    _exit(EXIT_FAILURE);
}

}  // namespace

void ShowStartupFailure(const std::string& text) {
    std::snprintf(boxChildren.data(), boxChildren.size(), "/proc/self/task/%d/children", static_cast<int>(gettid()));
    struct sigaction end {};
    end.sa_handler = EndWithTheBox;
    std::array<struct sigaction, 3> was{};
    constexpr std::array QUITS{SIGINT, SIGTERM, SIGHUP};
    for (std::size_t i = 0; i < QUITS.size(); ++i) sigaction(QUITS[i], &end, &was[i]);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, TITLE, text.c_str(), nullptr) != 0) {
        Log::Warning("Cannot show why the game did not start: {}.", SDL_GetError());
    }
    for (std::size_t i = 0; i < QUITS.size(); ++i) sigaction(QUITS[i], &was[i], nullptr);
}
