#pragma once

#include "minigames/IFlowerGame.h"

class Image;
class Label;
class Snail;
class SnailBonuse;

/// The catching game: berries fill the snail up to the target, rocks cost a life, and a big apple is a rock until
/// the snail has grown enough to eat it. There is no time limit.
class SnailController : public IFlowerGame {
public:
    /// One row of the spawn table. A rock's weight is the difficulty's instead.
    struct SnailBonuseInfo {
        void Describe(Fields& fields);

        Ref<SnailBonuse> bonuse;
        float weight = 1;
    };

    bool gameStart = false;
    TypeEndGame typeEndGame = TypeEndGame::None;

    void Describe(Fields& fields) override;

    TypeMiniGame GetTypeGame() const override { return TypeMiniGame::Snail; }
    void SetComplexity(TypeComplexity value) override;
    void StartGame() override;
    void EndGame() override;
    void Quit() override;

private:
    /// Speeds are world units a second.
    struct Tuning {
        void Describe(Fields& fields);

        int maxScoreToWin = 1000;
        float weightRock = 1;
        float currentSpeed = 5;
        float timeSpawnBonuse = 3;
        float minSpeed = 8;
        float maxSpeed = 6;
        float percentToEatBigFruit = 0.6f;
    };

    static constexpr int LIVES = 3;

    void OnUpdate() override;

    const Tuning& Rules() const { return _tuning[complexity]; }
    float Percent() const { return static_cast<float>(_points) / static_cast<float>(Rules().maxScoreToWin); }
    bool CanEatBigFruit() const { return Percent() >= Rules().percentToEatBigFruit; }

    void CheckNeedSpawnBonuse();
    Ref<SnailBonuse> DrawBonuse() const;
    void SpawnBonuse();
    void CheckGetBonuse();
    void GetBonuse(const SnailBonuse& bonuse);
    void ChangeLife(int life);
    void ChangePoint(int point);
    void StopPlay();

    ByComplexity<Tuning> _tuning;
    /// Things appear between these two, and are gone below the third.
    Ref<SceneObject> _leftPoint, _rightPoint, _rightBottomPoint;
    Ref<SceneObject> _bonus;
    Ref<Image> _progressBar;
    Ref<Label> _life;
    Ref<SceneObject> _appleIcon;
    std::vector<SnailBonuseInfo> _listSpawnBonuse;
    Ref<Snail> _snail;
    int _pointForApple = 100;

    std::vector<Ref<SnailBonuse>> _listBonuses;
    float _currentTimeForSpawnBonuse = 0;
    int _lives = LIVES;
    int _points = 0;
};
