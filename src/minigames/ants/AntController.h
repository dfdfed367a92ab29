#pragma once

#include <deque>

#include "minigames/IFlowerGame.h"

class AntAnimation;
class AntBackContainer;
class AntFlowerUI;
class AntPetalUI;
class AntSpider;
class AntWeightUI;
class MiniPoolMono;

/// The settings of one difficulty.
struct AntRoundInfo {
    void Describe(Fields& fields);

    /// The total at which a petal lies level.
    int winWeight = 1;
    /// The greatest weight that a petal starts with.
    int borders = 0;
    /// Rounds to win.
    int round = 1;
    /// Flowers laid out at a time.
    int poolCount = 4;
    /// The first round, from 0, that the spider joins.
    int spiderComing = 0;
    /// Decoy drops in a round.
    int additionalWater = 0;
};

/// Help an ant home over a row of flowers: in each round, weigh two facing petals down with drops until both lie level
/// and make a bridge. It cannot be lost. The next round can be played while the ant is still walking.
class AntController : public IFlowerGame {
public:
    static constexpr const char* KEY_FOR_ANTTUTORIAL = "AntMiniGame";

    void Describe(Fields& fields) override;

    TypeMiniGame GetTypeGame() const override { return TypeMiniGame::Ant; }
    void StartGame() override;
    void EndGame() override;
    void Quit() override;

    /// Puts a drop on the round's leaf or, when that is full, on one of its petals.
    void SetAntWeight(AntWeightUI& drop);

    int CurrentRound() const { return _currentRound; }
    int CorrectWeight() const { return Info().winWeight; }
    /// The round's two petals, from left to right.
    const std::vector<Ref<AntPetalUI>>& CurrentPetals() const { return _currentAntPetalUI; }
    const std::vector<Ref<AntWeightUI>>& CurrentDrops() const { return _listWeightUI; }

private:
    /// A flower of the row, and the leaf under the gap to its right.
    struct Station {
        Ref<AntFlowerUI> flower;
        Ref<AntBackContainer> back;
    };

    void OnUpdate() override;
    const AntRoundInfo& Info() const { return _antListRoundInfo[complexity]; }
    float LengthScreen() const;
    /// Stations are numbered along the whole row, of which only a few are kept.
    const Station& StationAt(int number) const { return _stations.at(number - _firstStation); }
    void LayOutUpTo(int number);
    void ClearFirstStation();
    void ClearAllGame();

    void GenerateRound();
    std::vector<int> WeightsForRound() const;
    Ref<AntWeightUI> CreateWeight(int weight);
    void MarkForTutorial();
    /// Lets the player take any drop of the round while none is dragged, and none while one is.
    void UpdateDraggable();
    void CloseRound();

    void NextRound();
    std::vector<Ref<SceneObject>> GetPointForMoving(int round) const;
    Routine WalkOn();
    Routine ScrollTo(float stations);

    ByComplexity<AntRoundInfo> _antListRoundInfo;
    Ref<MiniPoolMono> _miniWeightPool;
    Ref<MiniPoolMono> _miniFlowerPool;
    Ref<MiniPoolMono> _miniBackPool;
    Ref<SceneObject> _rightPoint;
    Ref<SceneObject> _movePoint;
    Ref<AntAnimation> _antAnimation;
    Ref<AntSpider> _antSpider;
    std::vector<Color> _listColorFlower;

    std::deque<Station> _stations;
    int _firstStation = 0;
    int _currentRound = 0;
    /// The bridges that the ant has crossed.
    int _roundsWalked = 0;
    RoutineHandle _walk;
    std::vector<Ref<AntPetalUI>> _currentAntPetalUI;
    Ref<AntBackContainer> _currentBack;
    std::vector<Ref<AntWeightUI>> _listWeightUI;
};
