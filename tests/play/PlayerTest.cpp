/*
 * Turns what the scene shows into timed touches: following the tutorial's hand, cutting at a
 * chosen strength, combing curls and matching cards. State such as a needle's strength or a card's
 * name is only read, and the moves themselves go through presses, moves and taps.
 */
#include "tests/play/PlayerTest.h"

#include "care/weeding/FlowerScratch.h"
#include "care/weeding/StrengthScratchUI.h"
#include "flower/FlowerObject.h"
#include "flower/view/FlowerAnimation.h"
#include "flower/view/FlowerCurls.h"
#include "minigames/cards/MatchCardUI.h"
#include "platform/graphics/Camera.h"

void PlayerTest::FollowTheHand() {
    // Noted before the wait, so a hand that appears during it is left for the next call.
    const bool points = IsShown("TutorialOverlay/Hand");
    Run(0.6);
    if (!points) return;
    EXPECT_THAT(Misfits(), testing::IsEmpty());
    const Vec3 tip = Find("TutorialOverlay/Hand")->Position();
    // The hand is projected through the canvas camera, whereas OnScreen uses the main one.
    const Vec2 point = Get<Camera>("CanvasCamera")->WorldToScreenMatrix() * Vec4(tip, 1);
    Down(point);
    if (CanTap("PlantButton")) Run(1.1);
    Up(point);
}

Vec2 PlayerTest::OnScreen(Vec3 world) {
    return Camera::main->WorldToScreenPoint(world);
}

std::vector<Ref<FlowerScratch>> PlayerTest::Weeds() {
    return ShownFlower().CurrentAnimation()->Object().GetAllInChildren<FlowerScratch>();
}

void PlayerTest::WaitForNeedle(float strength) {
    // The needle counts as there within 0.02: for 0.5, between 0.48 and 0.52.
    ASSERT_TRUE(RunUntil([&] { return std::abs(Get<StrengthScratchUI>()->CurrentStrength() - strength) < 0.02f; }));
}

void PlayerTest::CutAt(float strength) {
    WaitForNeedle(strength);
    Tap("CutButton");
    Run(1.6);
}

void PlayerTest::Stroke(const FlowerCurl& curl) {
    // Ending away from the curl lets the next stroke come onto it anew.
    const Vec2 away(270, 700);
    for (const Vec2& point : {OnScreen(curl.Position()), away}) {
        Move(point);
        Run(0.4);
    }
}

void PlayerTest::CombAllCurls() {
    Down(PointOf("Comb"));
    for (const Ref<FlowerCurl>& curl : ShownFlower().CurrentAnimation()->Curls()->ListCurls()) {
        // Five strokes at most, and none for a curl already combed.
        for (int stroke = 0; stroke < 5 && !curl->IsCombed(); ++stroke) Stroke(*curl);
    }
    Up({270, 700});
}

std::vector<Ref<MatchCardUI>> PlayerTest::Playable() {
    auto cards = Find("MiniGames")->GetAllInChildren<MatchCardUI>();
    std::erase_if(cards, [](const MatchCardUI* view) { return view->card.hide || view->card.freezy; });
    return cards;
}

void PlayerTest::TurnTwo(bool matching) {
    const auto cards = Playable();
    // Starts at the second card, so the first is never its own partner. With `matching` false it
    // finds the first card of another name.
    const auto partner = std::find_if(cards.begin() + 1, cards.end(), [&](const MatchCardUI* other) {
        return (other->card.name == cards[0]->card.name) == matching;
    });
    for (const MatchCardUI* card : {cards[0].Get(), partner->Get()}) {
        Tap(OnScreen(card->Object()));
        Run(0.5);
    }
    Run(0.5);
}

void PlayerTest::WinMatchCards() {
    Run(3);
    for (int pair = 0; pair < 12; ++pair) TurnTwo(true);
    ASSERT_EQ(Result(), TypeEndGame::Win);
}
