#pragma once

#include "minigames/IFlowerGame.h"
#include "minigames/moles/SurpriseBoxMole.h"

class Label;
class MiniPoolMono;
class WhackAMoleHammer;

/// The tuning of one difficulty.
class WhackAMoleInfo {
public:
    void Describe(Fields& fields);

    /// How many boxes open in each round.
    const std::vector<int>& ListCountMole() const { return _listCountMole; }
    /// How many rounds have a flower in one of those boxes.
    int CountFlower() const { return _countFlower; }
    int NeedCountToWin() const { return _needCountToWin; }
    float TimeWaitMole() const { return _timeWaitMole; }

private:
    int CountMoles() const;

    std::vector<int> _listCountMole;
    int _countFlower = 0;
    int _needCountToWin = 0;
    float _timeWaitMole = 1;
};

/// The reaction game: boxes open on a fixed beat, a mole scores a point and a flower takes one away. One beat after
/// the last round the score decides; the countdown only shows the time.
class WhackAMoleController : public IFlowerGame {
public:
    void Describe(Fields& fields) override;

    TypeMiniGame GetTypeGame() const override { return TypeMiniGame::WhackAMole; }
    void StartGame() override;
    void EndGame() override;
    void Quit() override;

private:
    void OnCreate() override;

    const WhackAMoleInfo& Rules() const { return _tuning[complexity]; }
    Routine PlayRounds();
    void OpenBoxes(int count, bool withFlower);
    void Hit(MoleType type, Vec3 position);
    void ResetField();
    void StopPlay();

    void UpdateUITime(float timeLeft);
    void UpdateUITimer() { UpdateUITime(-1); }
    void UpdateUIScore();

    ByComplexity<WhackAMoleInfo> _tuning;
    std::vector<Ref<SurpriseBoxMole>> _listSurpriseBoxMole;
    /// The beat, in seconds.
    float _timeForUp = 2.5f;
    /// The hit texts and the hit particles.
    Ref<MiniPoolMono> _miniPoolMono, _poolParticle;
    Ref<WhackAMoleHammer> _hammer;
    Ref<Label> _score, _time;
    /// Shown beside the score once it reaches the target, when the score is shown alone.
    Ref<SceneObject> _goalReached;
    Color _gainColor, _lossColor;

    RoutineHandle _playGame;
    int _currentHitCount = 0;
    int _timerIndex = 0;
};
