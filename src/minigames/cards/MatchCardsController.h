#pragma once

#include "core/clock/StopWatchTime.h"
#include "minigames/IFlowerGame.h"

class Label;
class MatchCardUI;

/// Pairs: find every two cards that show the same product before the time is up. On the harder difficulties, every few
/// misses freeze some cards for one attempt or swap some round. No card can be tapped while any is moving.
class MatchCardsController : public IFlowerGame {
public:
    void Describe(Fields& fields) override;

    TypeMiniGame GetTypeGame() const override { return TypeMiniGame::MatchCards; }
    void Init() override;
    void StartGame() override;
    void EndGame() override;
    void Quit() override;

private:
    using Cards = std::vector<Ref<MatchCardUI>>;

    struct Tuning {
        void Describe(Fields& fields);

        float timeForWin = 80;
        /// Misses for each penalty.
        int stepByFreezy = 3;
        /// Cards that a penalty freezes or swaps; 0 switches that penalty off.
        int countFreezyCard = 0;
        int countCardForShuffle = 0;
    };

    void OnUpdate() override;
    const Tuning& Rules() const { return _tuning[complexity]; }
    int CountCard() const { return weight * height / 2; }
    /// The distance between neighbouring cards' centres: a taller board spreads them out.
    Vec2 Pitch() const;
    Vec3 PlaceOf(int cardIndex) const;
    void ShowPairsLeft();
    Cards Unmatched() const;

    Routine Deal();
    void OnCardTapped(MatchCardUI* card);
    Routine CheckCard(Ref<MatchCardUI> card);
    Routine CheckDebuff();
    void FreezyCard();
    Routine ShuffleCards();
    void UnfreezeAll();
    void ShowPenalty(const SceneObject* picture, const std::string& textKey);

    ByComplexity<Tuning> _tuning;
    /// Rows and columns. An odd board leaves its centre empty.
    int weight = 5;
    int height = 5;
    Ref<MatchCardUI> example;
    Ref<SceneObject> gameHolder;
    Ref<SceneObject> gameHolderShuffle;
    Ref<Label> textCard;
    Ref<Label> pairsLeft;
    Ref<SceneObject> freeze;
    Ref<SceneObject> shuffle;
    Ref<Label> timerForWin;
    float time = 0.2f;
    float space = 5;

    Cards listCard;
    Vec2 _cardSize{0};
    /// The pitch that the cards lie at, followed when the window changes its shape.
    Vec2 _laidAt{0};
    Ref<MatchCardUI> currentChoseCard;
    LocalStopWatch stopWatch;
    int currenCountForFreeze = 0;
    /// The deal, a turn or a shuffle that is under way.
    RoutineHandle _move;
};
