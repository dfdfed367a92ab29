#pragma once

#include <vector>

#include "minigames/IFlowerGame.h"
#include "minigames/runner/RunnerChain.h"
#include "minigames/runner/RunnerPlatform.h"

class AudioClip;
class CanvasGroup;
class Label;
class RunnerFlower;
class RunnerMoveNext;
class UIAnimator;

/// The runner: the flower wins by staying on its feet for a set time on an endless course, which is put together from
/// pools as it goes. Nothing advances before the countdown is over.
class RunnerController : public IFlowerGame {
public:
    static constexpr int MAX_COUNT_POINT = 3;
    static constexpr int MAX_BARRIER_PLATFORM = 2;
    static constexpr float COUNTDOWN_TIME = 3;

    /// The barriers that new platforms draw from until the run's progress passes `time01`.
    struct BarrierSpawnInfo {
        void Describe(Fields& fields);

        float time01 = 1;
        std::vector<RunnerBarrierType> runnerBarrierTypes;
    };

    void Describe(Fields& fields) override;

    TypeMiniGame GetTypeGame() const override { return TypeMiniGame::Runner; }
    void SetComplexity(TypeComplexity value) override;
    void StartGame() override;
    void EndGame() override;
    void Quit() override;
    bool LosesBonus() const override { return _countGetBonus > 0; }

    /// Stuns the run: it stands for a moment, and then eases back to the speed it had.
    void ResetSpeed();
    float Speed() const { return _speed; }
    /// The share of the survival time that has been run.
    float Progress() const { return _currentTime / _tuning.timeForWin; }
    const std::deque<Ref<RunnerPlatform>>& Platforms() const { return _listRunnerPlatforms.Pieces(); }

    /// Empty when there is no such pool.
    Ref<MiniPoolMono> GetPoolObjectByIndex(int index) const;
    MiniPoolMono& MiniPoolDestroyBarrier() const { return *_miniPoolDestroyBarrier; }
    MiniPoolMono& PoolBonus() const { return *_poolBonus; }

private:
    struct Tuning {
        void Describe(Fields& fields);

        float timeForWin = 1;
        float startSpeed = 1;
        float endSpeed = 1;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void CountdownTimeLeft(float left);
    void EndCountDown();
    void Announce(const std::string& text, Ref<AudioClip> sound);
    void UpdateSpeed();
    void UpdateSurviveTimer();
    void OnChangeLives(int lives);
    void OnEndGame();
    void ShowHoldText();
    void HideHoldText();
    void GetBonus();

    void BuildCourse();
    void ClearCourse();
    void UpdateBarrierTable();
    void SetPlatformEnd(const std::vector<int>& slots);
    void ReturnFirst();

    ByComplexity<Tuning> _tunings;
    Tuning _tuning;
    Ref<SceneObject> _moveForward;
    Ref<RunnerFlower> _runnerFlower;
    float _currentTime = 0;
    float _speed = 1;
    /// What the speed curve gave last, and so what a stunned run recovers to.
    float _maxSpeed = 1;
    bool _isMove = false;
    TypeEndGame _typeEnd = TypeEndGame::None;

    float _timeStun = 0.5f;
    float _currentTimeStun = 0;
    bool _resetSpeed = false;

    bool _endCountdown = false;
    int _indexTime = 0;
    std::optional<int> _countDownTime;
    Ref<Label> _label;
    Ref<UIAnimator> _textAnimation;
    Ref<AudioClip> _countdownSound;
    Ref<AudioClip> _goSound;

    Ref<Label> _textLives;
    Ref<Label> _timer;
    Ref<CanvasGroup> _holdText;

    std::vector<BarrierSpawnInfo> _barrierSpawnInfos;
    BarrierSpawnInfo _currentBarrierSpawnInfo;
    Ref<MiniPoolMono> _miniPoolMono;
    Ref<MiniPoolMono> _miniPoolDestroyBarrier;
    std::vector<Ref<MiniPoolMono>> _poolPlaceObject;
    RunnerChain<RunnerPlatform> _listRunnerPlatforms;
    std::vector<Ref<RunnerMoveNext>> _listRunnerMoveNexts;
    int _indexSpawnedPlatfowm = 0;

    Ref<MiniPoolMono> _poolBonus;
    /// The running numbers of the platforms that carry a pickup. The shipped course has none.
    std::vector<int> _platformSpawnBonus;
    int _countGetBonus = 0;
    Ref<SceneObject> _bonusHolder;
    Ref<Label> _bonusCount;
};
