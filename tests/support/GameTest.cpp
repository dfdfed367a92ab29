/*
 * Runs the game inside the test process and drives it as a player would. Launch, LaunchScene and
 * Restart all end in Start, which builds a new simulation over the same device and data folder, so
 * a later run finds what an earlier one saved. Waiting is done in simulated frames, with a
 * condition tested between them. Lookups by name throw when nothing is found, which ends the test
 * at the step that failed.
 */
#include "tests/support/GameTest.h"

#include "platform/content/ContentNode.h"
#include "platform/content/Resources.h"
#include "platform/graphics/Bitmap.h"
#include "platform/widgets/TouchMap.h"

namespace {

/// Often enough to meet the faults of drawing, seldom enough to keep long runs quick.
constexpr int DRAW_INTERVAL = 20;

}  // namespace

int FromEnvironment(const char* name, int fallback) {
    // A variable that is set but is not a number gives 0, since atoi reads it; the fallback serves
    // only an unset one.
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

void GameTest::TearDown() {
    // Quitting comes first, so that faults raised while saving are in the journal when it is read.
    if (_game) Quit();
    Resources::SetFolders({Resources::DefaultFolder()});
    // A fault in a per-frame callback repeats itself.
    for (const std::string& fault : std::set(_journal.faults.begin(), _journal.faults.end())) {
        ADD_FAILURE() << "Fault: " << fault;
    }
}

void GameTest::Launch() {
    // Without scene objects Start boots the real game, and so does any later Restart.
    _sceneObjects.reset();
    Start();
}

void GameTest::LaunchScene(const std::string& objects) {
    _sceneObjects = objects;
    Start();
}

void GameTest::Start() {
    if (_game) Quit();
    // The first folder wins, which lets a test's content hide the game's.
    Resources::SetFolders({_content.Path(), Resources::DefaultFolder()});
    _game.emplace(Hardware(), DataFolder());
    _game->SetDrawInterval(DRAW_INTERVAL);
    // The simulation must exist by now, because hooks reach into its services, but its scene must
    // not have started.
    if (beforeStart) beforeStart();
    if (!_sceneObjects) return _game->Start();
    const ContentNode scene = ContentNode::Parse("<Scene>" + *_sceneObjects + "</Scene>", "the test's scene");
    _game->Start(&scene);
}

void GameTest::Quit() {
    // An expectation and not an assertion, so the run is still torn down when saving fails.
    EXPECT_TRUE(Game().App().Quit()) << "The game could not be saved";
    _game.reset();
}

void GameTest::Kill() {
    _game.reset();
}

void GameTest::Restart(double secondsAway) {
    if (_game) Quit();
    // The clock moves while nothing runs, so the next launch meets the whole absence at once.
    // After a Kill there is nothing to quit, and this only launches.
    MoveClock(secondsAway);
    Start();
}

void GameTest::Store(const std::string& key, const std::string& value) {
    if (_game) throw std::logic_error("Store is for use between runs");
    PreferenceStore store(DataFolder());
    store.Set(key, value);
    store.Secure();
}

std::optional<std::string> GameTest::Stored(const std::string& key) const {
    const auto rows = Database(_data / "preferences.db").Run("SELECT value FROM preferences WHERE key = ?", {key});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

bool GameTest::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before each frame and once more after the last. If it holds at the
    // start, no frame runs.
    for (int frame = 0; frame < maxSeconds * SimulatedDevice::FRAMES_PER_SECOND; ++frame) {
        if (condition()) return true;
        RunFrames();
    }
    return condition();
}

void GameTest::Drag(Vec2 from, Vec2 to, int steps) {
    Down(from);
    // The last step has a share of exactly 1, so the finger arrives at the end point before it
    // lifts.
    for (int step = 1; step <= steps; ++step) Move(glm::mix(from, to, static_cast<float>(step) / steps));
    Up(to);
}

void GameTest::Tap(const std::string& name) {
    if (const auto control = Simulation::FindControl(name); control && control->held) Settle();
    Game().Tap(name);
}

void GameTest::Settle() {
    // A window holds the touch only while it comes into view, so the wait is short.
    std::ignore = RunUntil([] { return std::ranges::none_of(TouchMap().Areas(), &TouchMap::Area::held); }, 2);
}

void GameTest::WaitAndTap(const std::string& name) {
    std::optional<Vec2> before;
    const auto atRest = [&] {
        if (!Simulation::FindControl(name)) Simulation::ScrollIntoView(name);
        const auto control = Simulation::FindControl(name);
        const bool reachable = control && control->enabled && !control->held;
        const std::optional<Vec2> now = reachable ? std::optional(control->point) : std::nullopt;
        // At rest means reachable at the same point in two tests running. With points 50, 40, 40
        // the third test succeeds. Two misses are also equal, hence the final check that there is
        // a point.
        return std::exchange(before, now) == now && now;
    };
    // Tap says what is wrong when the wait was in vain.
    std::ignore = RunUntil(atRest);
    Tap(name);
}

bool GameTest::CanTap(const std::string& name) {
    const auto control = Simulation::FindControl(name);
    return control && control->enabled;
}

Vec2 GameTest::PointOf(const std::string& name) {
    const auto control = Simulation::FindControl(name);
    if (!control) throw std::runtime_error(name + " is not within reach");
    return control->point;
}

std::vector<std::string> GameTest::Texts() {
    std::vector<std::string> texts;
    for (const auto& label : Listing().texts) texts.push_back(label.text);
    return texts;
}

bool GameTest::Sees(const std::string& text) {
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<std::string> GameTest::Misfits() {
    std::vector<std::string> misfits;
    for (const auto& label : Listing().texts) {
        if (!label.fits) misfits.push_back(label.object->Path() + ": " + label.text);
    }
    return misfits;
}

Ref<SceneObject> GameTest::Find(const std::string& path) {
    Ref<SceneObject> found = Scene::Root().Find(path);
    if (!found) throw std::runtime_error("No object at \"" + path + "\"");
    return found;
}

void GameTest::Shot(const std::filesystem::path& file) {
    Game().Shot().SavePng(file);
}

std::vector<std::string> GameTest::TakeMessages() {
    return std::exchange(_journal.messages, {});
}
std::vector<std::string> GameTest::TakeFaults() {
    return std::exchange(_journal.faults, {});
}
std::vector<std::string> GameTest::TakeSounds() {
    return std::exchange(_journal.sounds, {});
}

std::vector<Json> GameTest::AnalyticsEvents() const {
    // Before the first event there is no file, which counts as no events.
    const std::string text = ReadWholeFile(_data / "analytics.jsonl").value_or("");
    std::vector<Json> events;
    for (const std::string_view line : SplitList(text, '\n')) events.push_back(Json::Parse(line).value());
    return events;
}

Simulation& GameTest::Game() {
    if (!_game) throw std::logic_error("The game is not running");
    return *_game;
}

SimulatedDevice& GameTest::Hardware() {
    // Made on first use, from the options as they stand then; later changes to them have no
    // effect.
    if (!_device) _device.emplace(options);
    return *_device;
}
