#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "tests/support/TempFolder.h"
#include "tools/simulation/Simulation.h"

/// A whole number that the environment sets to lengthen a run; `fallback` when it is not set.
int FromEnvironment(const char* name, int fallback);

/// Plays the real game, or a small scene, in a temporary data folder. A fault that the test does not take fails it,
/// and so does a step that cannot be done, such as tapping what is not there.
class GameTest : public testing::Test {
protected:
    // Launching. The device, with its clock, and the data folder last through the test.

    /// The real game, from its boot scene.
    void Launch();
    /// A scene of these objects, written as in a scene file but without the root element.
    void LaunchScene(const std::string& objects = "");
    void Quit();
    /// Ends the run with no chance to save.
    void Kill();
    /// Quits if running, lets `secondsAway` pass, and launches the same scene again.
    void Restart(double secondsAway = 0);

    /// Adds a content file for this test ("Cells/Row.xml"), which hides the game's file of the same name.
    void WriteContent(const std::string& file, const std::string& text) { _content.Write(file, text); }
    void WriteSettings(const std::string& json) { _data.Write("settings.json", json); }
    /// Puts a value into the preference store, as an earlier run would have; for use before a launch.
    void Store(const std::string& key, const std::string& value);
    /// The value on the disk, as a later run would find it.
    std::optional<std::string> Stored(const std::string& key) const;

    // Playing. Positions are window pixels from the top left.

    void Run(double seconds) { Game().RunSeconds(seconds); }
    void RunFrames(int count = 1) { Game().RunFrames(count); }
    /// Runs until the condition holds; false when it still does not after `maxSeconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 10);
    void MoveClock(double seconds) { Hardware().MoveClock(seconds); }

    void Down(Vec2 at, int finger = 0) { Game().Point({PointerInput::Kind::Down, at.x, at.y, finger}); }
    void Move(Vec2 at, int finger = 0) { Game().Point({PointerInput::Kind::Move, at.x, at.y, finger}); }
    void Up(Vec2 at, int finger = 0) { Game().Point({PointerInput::Kind::Up, at.x, at.y, finger}); }
    void Wheel(Vec2 at, float notches) { Game().Point({PointerInput::Kind::Wheel, at.x, at.y, 0, notches}); }
    void Tap(Vec2 at) { Game().Tap(at); }
    /// Taps the enabled control with this name or tag, once the windows that are opening stand.
    void Tap(const std::string& name);
    /// The same, after waiting up to ten seconds for it to come within reach and to rest.
    void WaitAndTap(const std::string& name);
    /// Runs until no window is still opening, as a player waits before looking at what opened.
    void Settle();
    /// Down, `steps` even moves of one frame each, and up.
    void Drag(Vec2 from, Vec2 to, int steps = 10);
    void Back() { Press(Key::Back); }
    void Press(Key key) { Game().Press(key); }
    void Type(const std::string& text) { Game().Type(text); }

    void Pause() { Game().SetPaused(true); }
    void Resume() { Game().SetPaused(false); }
    void Blur() { Game().SetFocused(false); }
    void Focus() { Game().SetFocused(true); }

    // Looking

    static ScreenListing Listing() { return ScreenListing::Take(); }
    /// Whether an enabled control with this name or tag is within reach, though its window may still be opening.
    static bool CanTap(const std::string& name);
    /// A point that hits the control with this name or tag.
    static Vec2 PointOf(const std::string& name);
    /// The text of every visible label.
    static std::vector<std::string> Texts();
    /// Whether some visible label contains this.
    static bool Sees(const std::string& text);
    /// The visible labels that overflow or lack a glyph, as "path: text".
    static std::vector<std::string> Misfits();

    /// The object at a path such as "Shop/Close", active or not.
    static Ref<SceneObject> Find(const std::string& path);
    /// The first `T` on that object or below it; without a path, the first in the scene.
    template <class T>
    static Ref<T> Get(const std::string& path = "") {
        Ref<T> found = path.empty() ? Scene::Root().GetInChildren<T>() : Find(path)->GetInChildren<T>();
        if (!found) throw std::runtime_error("No " + std::string(typeid(T).name()) + " at \"" + path + "\"");
        return found;
    }
    /// Writes a PNG of the screen.
    void Shot(const std::filesystem::path& file);

    // Each of these gives what has gathered since it was last called.
    std::vector<std::string> TakeMessages();
    std::vector<std::string> TakeFaults();
    std::vector<std::string> TakeSounds();

    /// The analytics events written so far, each with "service", "name" and "parameters".
    std::vector<Json> AnalyticsEvents() const;
    /// Makes the host services of this run fail, stall and reorder.
    HostQueue& Requests() { return Game().App().Host().queue; }
    int Commits() { return Game().App().Store().Commits(); }
    const std::filesystem::path& DataFolder() const { return _data.Path(); }
    Simulation& Game();
    SimulatedDevice& Hardware();

    /// Screen size, start time, seed and language; set them before the first launch.
    SimulatedDevice::Options options;
    /// Runs at each launch before the scene wakes: the moment to stall a sign-in or to start listening.
    std::function<void()> beforeStart;

    void TearDown() override;

private:
    void Start();

    TempFolder _data;
    TempFolder _content;
    Journal _journal;
    std::optional<SimulatedDevice> _device;
    std::optional<Simulation> _game;
    std::optional<std::string> _sceneObjects;
};
