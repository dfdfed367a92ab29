#pragma once

#include "tests/play/MiniGameTest.h"

class FlowerCurl;
class FlowerScratch;
class MatchCardUI;

/// The skills of a practised player, all by touch. They read the scene only to decide where and when.
class PlayerTest : public MiniGameTest {
protected:
    /// Places on the secateurs' meter.
    static constexpr float GREEN = 0.5f;
    static constexpr float RED = 0.1f;

    using MiniGameTest::OnScreen;
    /// The window pixel at which a point of the room is seen.
    static Vec2 OnScreen(Vec3 world);

    /// Presses where the tutorial's fingertip is, for as long as planting takes. With no hand in view it only waits.
    void FollowTheHand();

    static std::vector<Ref<FlowerScratch>> Weeds();
    void WaitForNeedle(float strength);
    void CutAt(float strength);

    /// One stroke of the comb, which is being held.
    void Stroke(const FlowerCurl& curl);
    void CombAllCurls();

    /// The cards that can be turned.
    static std::vector<Ref<MatchCardUI>> Playable();
    void TurnTwo(bool matching);
    void WinMatchCards();
};
