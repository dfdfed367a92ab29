/*
 * Shows how the rounds went: a row of pooled marks that are blanked, set and animated, and an end
 * window that replays them while counting the wins. Each animation is a coroutine that lasts as
 * long as its motion, so whoever awaits it can play the marks in turn.
 */
#include "minigames/snowmen/SnowmenMarks.h"

#include "core/localization/Numbers.h"
#include "minigames/snowmen/SnowmenController.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/pools/MiniPoolMono.h"

REGISTER_COMPONENT(SnowmenDressCorrectUI);
REGISTER_COMPONENT(SnowmenEndRoundUI);

void SnowmenDressCorrectUI::Renew(List& marks, MiniPoolMono& pool, std::size_t count) {
    pool.ReturnList(std::exchange(marks, {}));
    while (marks.size() < count) {
        const Ref<SnowmenDressCorrectUI> mark = marks.emplace_back(pool.Get<SnowmenDressCorrectUI>());
        // The pool may hand out marks in any order; moving each to the end makes the order on
        // screen that of the list.
        mark->Object().SetAsLastSibling();
        mark->Object().SetActive(true);
        mark->Deactivate();
    }
}

void SnowmenDressCorrectUI::Describe(Fields& fields) {
    fields.Required("startAnimatePoint", _startAnimatePoint);
    fields.Required("animatePoint", _animatePoint);
    fields.Required("correct", _correct);
    fields.Required("inCorrect", _inCorrect);
}

void SnowmenDressCorrectUI::OnDisable() {
    Tween::Kill(_animatePoint);
}

void SnowmenDressCorrectUI::SimpleActivate(TypeEndGame result) {
    _correct->SetActive(result == TypeEndGame::Win);
    _inCorrect->SetActive(result != TypeEndGame::Win);
    _animatePoint->SetLocalPosition(Vec3(0));
    _animatePoint->SetLocalScale(1);
    _animatePoint->SetActive(true);
}

Routine SnowmenDressCorrectUI::ScaleTo(float scale, float seconds) {
    Tween::Scale(_animatePoint, scale, seconds);
    co_await Seconds(seconds);
}

Routine SnowmenDressCorrectUI::Animate(TypeEndGame result) {
    constexpr float FLIGHT_SECONDS = 1;
    SimpleActivate(result);
    // `SimpleActivate` has just put the mark at local zero, which is its place. It is moved away
    // in world space, and the flight below brings it back to local zero.
    _animatePoint->SetPosition(_startAnimatePoint->Position());
    co_await ScaleTo(6, 0.6f);
    // Not awaited, so the flight and the shrinking run side by side; the whole takes 0.6 + 1 = 1.6
    // seconds.
    Tween::MoveLocal(_animatePoint, Vec3(0), FLIGHT_SECONDS);
    co_await ScaleTo(1, FLIGHT_SECONDS);
}

Routine SnowmenDressCorrectUI::AnimateEndRound(TypeEndGame result) {
    SimpleActivate(result);
    _animatePoint->SetLocalScale(2);
    co_await ScaleTo(0.8f, 0.5f);
    co_await ScaleTo(1.2f, 0.3f);
    co_await ScaleTo(1, 0.3f);
}

void SnowmenEndRoundUI::Describe(Fields& fields) {
    fields.Required("game", _game);
    fields.Required("pool", _pool);
    fields.Required("countIce", _countIce);
    fields.Required("okButton", _okButton);
    fields.Action("Hide", &SnowmenEndRoundUI::Hide);
}

void SnowmenEndRoundUI::ShowEndRoundWithResult(const std::vector<TypeEndGame>& listResult) {
    _okButton->SetActive(false);
    Object().SetActive(true);
    SnowmenDressCorrectUI::Renew(_snowmenDressCorrectUIs, *_pool, listResult.size());
    StartRoutine(ActivateAnimation(listResult));
}

// The results are taken by value, since the caller's vector may be gone while this is still
// waiting.
Routine SnowmenEndRoundUI::ActivateAnimation(std::vector<TypeEndGame> listResult) {
    int giveIce = 0;
    _countIce->SetText("0");
    for (std::size_t i = 0; i < listResult.size(); ++i) {
        if (listResult[i] == TypeEndGame::Win) _countIce->SetText(Numbers::Count(++giveIce));
        co_await _snowmenDressCorrectUIs[i]->AnimateEndRound(listResult[i]);
    }
    // Comes only after the last mark has popped; five marks of 1.1 seconds each take 5.5.
    _okButton->SetActive(true);
}

void SnowmenEndRoundUI::Hide() {
    Object().SetActive(false);
    _game->ActivateButton();
}
