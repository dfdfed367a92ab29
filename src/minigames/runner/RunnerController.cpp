/*
 * Runs one survival game from countdown to result. StartGame resets the clock and speed, lays six
 * platforms and arms a three-second timer; OnUpdate does nothing until that timer has called
 * EndCountDown. From then on each frame advances the time, derives the barrier table and the speed
 * from it, moves the track and swaps a platform left behind for a new one. The flower reports its
 * hits, death and jumps through events bound in OnCreate. A win comes from the time and a loss
 * from the flower's death, and both go through EndGame.
 */
#include "minigames/runner/RunnerController.h"

#include "core/ExtensionMethods.h"
#include "core/clock/StopWatchTime.h"
#include "core/localization/Numbers.h"
#include "minigames/runner/RunnerFlower.h"
#include "minigames/runner/RunnerMoveNext.h"
#include "platform/animation/Tween.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "ui/animation/UIAnimator.h"
#include "ui/sound/SoundsButton.h"
#include "ui/sound/SwitchSound.h"
#include "ui/widgets/SceneReferences.h"

REGISTER_COMPONENT(RunnerController);

namespace {

constexpr int COUNT_PLATFORM = RunnerChain<RunnerPlatform>::LENGTH;
/// Enough for the largest barrier; the next one is never reached while these still play.
constexpr int COUNT_BREAK_EFFECT = 2;
constexpr float HINT_FADE_TIME = 0.5f;
/// A recovering run that is this close to its old speed takes that speed.
constexpr float RECOVERED_GAP = 0.015f;

std::vector<int> DrawSlots() {
    return ExtensionMethods::RandomSequence(RunnerController::MAX_COUNT_POINT,
                                            Random::Range(1, RunnerController::MAX_BARRIER_PLATFORM + 1));
}

}  // namespace

void RunnerController::BarrierSpawnInfo::Describe(Fields& fields) {
    fields.Required("time01", time01);
    fields.Required("runnerBarrierTypes", runnerBarrierTypes);
}

void RunnerController::Tuning::Describe(Fields& fields) {
    fields.Required("timeForWin", timeForWin);
    fields.Required("startSpeed", startSpeed);
    fields.Required("endSpeed", endSpeed);
    // Progress divides by this value.
    fields.Check(timeForWin > 0, "timeForWin must be positive");
}

void RunnerController::Describe(Fields& fields) {
    IFlowerGame::Describe(fields);
    _tunings.Describe(fields);
    fields.Required("moveForward", _moveForward);
    fields.Required("runnerFlower", _runnerFlower);
    fields.Optional("timeStun", _timeStun);
    fields.Required("label", _label);
    fields.Required("textAnimation", _textAnimation);
    fields.Required("countdownSound", _countdownSound);
    fields.Required("goSound", _goSound);
    fields.Required("textLives", _textLives);
    fields.Required("timer", _timer);
    fields.Required("holdText", _holdText);
    fields.Required("barrierSpawnInfos", _barrierSpawnInfos);
    fields.Required("miniPoolMono", _miniPoolMono);
    fields.Required("miniPoolDestroyBarrier", _miniPoolDestroyBarrier);
    fields.Required("poolPlaceObject", _poolPlaceObject);
    fields.Optional("listRunnerMoveNexts", _listRunnerMoveNexts);
    fields.Required("poolBonus", _poolBonus);
    fields.Optional("platformSpawnBonus", _platformSpawnBonus);
    fields.Required("bonusHolder", _bonusHolder);
    fields.Required("bonusCount", _bonusCount);
    for (const BarrierSpawnInfo& info : _barrierSpawnInfos) {
        for (const RunnerBarrierType type : info.runnerBarrierTypes) {
            // SetPlatformEnd uses the type as an index and calls the pool it gets without testing
            // it, so a bad type has to be caught here. The cast turns a negative value into a huge
            // one, which fails as well.
            fields.Check(static_cast<std::size_t>(type) < _poolPlaceObject.size(), "every barrier type needs a pool");
        }
    }
}

void RunnerController::OnCreate() {
    _runnerFlower->OnDamageFlower.Add(this, &RunnerController::OnChangeLives);
    _runnerFlower->OnDeadFlower.Add(this, &RunnerController::OnEndGame);
    _runnerFlower->StartJump.Add(this, &RunnerController::ShowHoldText);
    _runnerFlower->EndJump.Add(this, &RunnerController::HideHoldText);
    RunnerBonus::OnGetBonus.Add(this, &RunnerController::GetBonus);

    // Filled for the fullest course, so that nothing is cloned in the middle of a run.
    for (const Ref<MiniPoolMono>& pool : _poolPlaceObject) {
        // 6 platforms times 2 barriers make 12 in each pool, enough even if all the platforms draw
        // the same type.
        for (int i = 0; i < COUNT_PLATFORM * MAX_BARRIER_PLATFORM; ++i) pool->Create();
    }
    for (int i = 0; i < COUNT_BREAK_EFFECT; ++i) _miniPoolDestroyBarrier->Create();
}

void RunnerController::SetComplexity(TypeComplexity value) {
    IFlowerGame::SetComplexity(value);
    // None has no tuning of its own, so the one chosen before stays in force.
    if (value != TypeComplexity::None) _tuning = _tunings[value];
}

void RunnerController::StartGame() {
    IFlowerGame::StartGame();
    _endCountdown = false;
    // Forgets the last second announced. A run restarted during its first second would otherwise
    // not announce that second again.
    _countDownTime.reset();
    // A timer left over from an earlier start would end the new countdown too soon.
    StopWatchTime::Instance()->StopTimer(_indexTime);
    _indexTime = StopWatchTime::Instance()->ActivateTime(
        COUNTDOWN_TIME, [this] { EndCountDown(); }, [this](float left) { CountdownTimeLeft(left); });

    _currentTime = 0;
    _speed = _maxSpeed = _tuning.startSpeed;
    _resetSpeed = false;
    _moveForward->SetLocalPosition(Vec3(0));
    UpdateSurviveTimer();
    _countGetBonus = 0;
    _bonusCount->SetText("0");
    _bonusHolder->SetActive(!_platformSpawnBonus.empty());

    ClearCourse();
    BuildCourse();
    // Set before the flower's Init, which raises OnDamageFlower with the full lives: OnChangeLives
    // ignores it while this is false, and the label would keep the last run's number.
    _isMove = true;
    // Needs the course to be laid already, since the flower finds its ground with a ray cast down
    // onto it.
    _runnerFlower->Init();
    _runnerFlower->SetFlowerTexture(_flowerType);
    _runnerFlower->OnWait();
    BackGroundSystem::instance->SetActiveSky(true);
    SwitchSound::instance->ShowMiniGameRunnerTheme();
}

void RunnerController::EndGame() {
    _isMove = false;
    // Reports whatever _typeEnd holds, so callers that decide the result set it before they call
    // EndGame.
    Report(_typeEnd);
}

void RunnerController::Quit() {
    _isMove = false;
    // Leaving during the countdown must not let EndCountDown start a run that has been closed.
    StopWatchTime::Instance()->StopTimer(_indexTime);
    BackGroundSystem::instance->SetActiveSky(false);
    ClearCourse();
    IFlowerGame::Quit();
}

void RunnerController::OnUpdate() {
    // The first flag opens the run after the countdown; the second closes it at a win, a loss or a
    // quit.
    if (!_endCountdown || !_isMove) return;
    _currentTime += Time::Delta();
    UpdateBarrierTable();
    UpdateSpeed();
    UpdateSurviveTimer();
    if (_currentTime >= _tuning.timeForWin) {
        _typeEnd = TypeEndGame::Win;
        EndGame();
    }
    _moveForward->SetPosition(_moveForward->Position() + Vec3(_speed * Time::Delta(), 0, 0));
    // One platform goes and one comes, so the chain keeps its length. With platforms 10 long, the
    // oldest is replaced once its end is more than 20 from the flower's track point.
    if (_listRunnerPlatforms.IsFirstLeftBehind(_runnerFlower->FlowerFakeTransform().Position())) {
        ReturnFirst();
        SetPlatformEnd(DrawSlots());
    }
}

void RunnerController::CountdownTimeLeft(float left) {
    // The fraction is cut off and 1 added: 2.7 seconds left show "3", and 0.4 show "1". The timer
    // may call many times within a second, but only the first call announces it.
    const int seconds = static_cast<int>(left);
    if (seconds == _countDownTime) return;
    _countDownTime = seconds;
    Announce(std::to_string(seconds + 1), _countdownSound);
}

void RunnerController::EndCountDown() {
    Announce("GO", _goSound);
    _endCountdown = true;
    _runnerFlower->OnGround();
    _runnerFlower->ResetShadow();
}

void RunnerController::Announce(const std::string& text, Ref<AudioClip> sound) {
    _label->SetText(text);
    _textAnimation->Play();
    SoundsButton::instance->PlayOneShot(sound);
}

void RunnerController::ResetSpeed() {
    // _maxSpeed is left alone, so a second stun during the recovery still leads back to the full
    // speed. The wait starts again from zero.
    _speed = 0;
    _resetSpeed = true;
    _currentTimeStun = 0;
}

// Has three phases: the normal curve, the standstill of a stun, and the recovery. On the curve, a
// start of 4 and an end of 8 give 6 at half the time. The survival time runs on through a stun, so
// the curve resumes further along.
void RunnerController::UpdateSpeed() {
    if (!_resetSpeed) {
        _maxSpeed = _speed = Lerp(_tuning.startSpeed, _tuning.endSpeed, Progress());
    } else if (_currentTimeStun < _timeStun) {
        _currentTimeStun += Time::Delta();
    } else {
        // Each frame closes only a share of the gap that is left, so the speed nears its goal ever
        // more slowly. From 0 towards 6 it takes about six seconds to come within RECOVERED_GAP,
        // where the rest is skipped and the curve takes over.
        _speed = Lerp(_speed, _maxSpeed, Time::Delta());
        _resetSpeed = _maxSpeed - _speed >= RECOVERED_GAP;
        if (!_resetSpeed) _speed = _maxSpeed;
    }
}

void RunnerController::UpdateSurviveTimer() {
    _timer->SetText(ExtensionMethods::SecondsToTime(_tuning.timeForWin - _currentTime + 1));
}

// The flower can still meet something in the frame of the win, so its events count only while the run is live.

void RunnerController::OnChangeLives(int lives) {
    if (_isMove) _textLives->SetText(Numbers::Count(lives));
}

void RunnerController::OnEndGame() {
    if (!_isMove) return;
    _typeEnd = TypeEndGame::Lose;
    EndGame();
}

void RunnerController::GetBonus() {
    if (_isMove) _bonusCount->SetText(Numbers::Count(++_countGetBonus));
}

void RunnerController::ShowHoldText() {
    Tween::Fade(_holdText, 1, HINT_FADE_TIME);
}

void RunnerController::HideHoldText() {
    Tween::Fade(_holdText, 0, HINT_FADE_TIME);
}

void RunnerController::BuildCourse() {
    // Needs at least one row, as at() throws on an empty table. Progress is 0 by now, because
    // StartGame has cleared the time.
    _currentBarrierSpawnInfo = _barrierSpawnInfos.at(0);
    _indexSpawnedPlatfowm = 0;
    // The platform under the flower and the next one are a free run-up.
    _listRunnerPlatforms.Append(*_miniPoolMono).SetRunnerController(this);
    // No slots means no barriers, yet this platform is counted. The first one was appended
    // directly and is not, so number 0 in _platformSpawnBonus is the second platform of the
    // course.
    SetPlatformEnd({});
    while (std::ssize(Platforms()) < COUNT_PLATFORM) SetPlatformEnd(DrawSlots());
    for (const Ref<RunnerMoveNext>& chain : _listRunnerMoveNexts) chain->Init();
}

void RunnerController::ClearCourse() {
    while (!Platforms().empty()) ReturnFirst();
    for (const Ref<RunnerMoveNext>& chain : _listRunnerMoveNexts) {
        chain->StopCheck();
        chain->ReturnAll();
    }
}

// Keeps the current row until progress reaches its time01, then takes the first row that has not
// been passed. With rows at 0.3, 0.7 and 1, progress 0.31 picks 0.7. The rows must be in rising
// order for this. Past the last one the current row stays, and platforms already laid keep their
// barriers.
void RunnerController::UpdateBarrierTable() {
    if (_currentBarrierSpawnInfo.time01 > Progress()) return;
    const auto next =
        std::ranges::find_if(_barrierSpawnInfos, [this](auto& info) { return info.time01 >= Progress(); });
    if (next != _barrierSpawnInfos.end()) _currentBarrierSpawnInfo = *next;
}

void RunnerController::SetPlatformEnd(const std::vector<int>& slots) {
    RunnerPlatform& platform = _listRunnerPlatforms.Append(*_miniPoolMono);
    platform.SetRunnerController(this);
    platform.RandomCliff();
    // One pool is picked for the whole platform, so its barriers are all of one type.
    const auto pool = GetPoolObjectByIndex(static_cast<int>(Random::Pick(_currentBarrierSpawnInfo.runnerBarrierTypes)));
    for (const int slot : slots) platform.AddBarrierObject(pool->Get<RunnerBarrier>(), slot);
    if (std::ranges::count(_platformSpawnBonus, _indexSpawnedPlatfowm) > 0) {
        platform.AddBonusObject(_poolBonus->Get<RunnerBonus>());
    }
    ++_indexSpawnedPlatfowm;
}

void RunnerController::ReturnFirst() {
    // Cleared while it is still shown: hiding it first would cancel its effects' way back to their pool.
    Platforms().front()->ClearAllPlacedObject();
    _listRunnerPlatforms.ReturnFirst(*_miniPoolMono);
}

Ref<MiniPoolMono> RunnerController::GetPoolObjectByIndex(int index) const {
    return index >= 0 && index < std::ssize(_poolPlaceObject) ? _poolPlaceObject[index] : Ref<MiniPoolMono>();
}
