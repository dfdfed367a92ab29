/*
 * Plays one game of hitting moles: a routine opens boxes round by round, and hits from the boxes
 * change the score until the last round has passed. The routine decides when the game ends, while
 * the stopwatch just feeds the clock on screen. StartGame, EndGame and Quit all go through
 * StopPlay, which ends both and clears the floating effects.
 */
#include "minigames/moles/WhackAMoleController.h"

#include <numeric>

#include "core/ExtensionMethods.h"
#include "core/clock/StopWatchTime.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/Numbers.h"
#include "minigames/moles/WhackEffects.h"
#include "platform/widgets/Label.h"
#include "ui/pools/MiniPoolMono.h"
#include "ui/sound/SoundsButton.h"

REGISTER_COMPONENT(WhackAMoleController);

void WhackAMoleInfo::Describe(Fields& fields) {
    fields.Required("listCountMole", _listCountMole);
    fields.Required("countFlower", _countFlower);
    fields.Required("needCountToWin", _needCountToWin);
    fields.Required("timeWaitMole", _timeWaitMole);
    // Without this a game could be set up that cannot be won, even with every mole hit.
    fields.Check(_needCountToWin <= CountMoles(), "the rounds hold fewer moles than a win needs");
}

int WhackAMoleInfo::CountMoles() const {
    // A flower takes the place of one mole in its round, and a round has at most one. Rounds of 2,
    // 3 and 1 with two flowers hold 6 - 2 = 4 moles; with five flowers, only three count.
    const int flowers = std::min(_countFlower, static_cast<int>(_listCountMole.size()));
    return std::reduce(_listCountMole.begin(), _listCountMole.end()) - flowers;
}

void WhackAMoleController::Describe(Fields& fields) {
    IFlowerGame::Describe(fields);
    _tuning.Describe(fields);
    fields.Required("listSurpriseBoxMole", _listSurpriseBoxMole);
    fields.Optional("timeForUp", _timeForUp);
    fields.Required("miniPoolMono", _miniPoolMono);
    fields.Required("poolParticle", _poolParticle);
    fields.Required("hammer", _hammer);
    fields.Required("score", _score);
    fields.Required("goalReached", _goalReached);
    fields.Required("time", _time);
    fields.Required("gainColor", _gainColor);
    fields.Required("lossColor", _lossColor);
}

void WhackAMoleController::OnCreate() {
    for (const SurpriseBoxMole* box : _listSurpriseBoxMole) {
        // Both risers report to the same method, which tells them apart by the type they send.
        box->Flower()->OnHit.Add(this, &WhackAMoleController::Hit);
        box->Mole()->OnHit.Add(this, &WhackAMoleController::Hit);
    }
}

void WhackAMoleController::StartGame() {
    IFlowerGame::StartGame();
    StopPlay();
    // EndGame leaves the boxes as they were, so a restart may find risers still up.
    ResetField();
    for (SurpriseBoxMole* box : _listSurpriseBoxMole) box->Init(Rules().TimeWaitMole());
    _currentHitCount = 0;
    UpdateUIScore();

    _playGame = StartRoutine(PlayRounds());
    // The extra one is the pause before the first round: 10 rounds of 2 seconds make 22, the same
    // time that PlayRounds waits in all.
    const float seconds = _timeForUp * static_cast<float>(Rules().ListCountMole().size() + 1);
    _timerIndex = StopWatchTime::Instance()->ActivateTime(
        seconds, [this] { UpdateUITimer(); }, [this](float timeLeft) { UpdateUITime(timeLeft); });
}

Routine WhackAMoleController::PlayRounds() {
    std::vector<int> counts = Rules().ListCountMole();
    // Shuffles a local copy, so the order in the tuning stays as it was set.
    ExtensionMethods::Shuffle(counts);
    const int rounds = static_cast<int>(counts.size());
    const std::vector<int> flowerRounds = ExtensionMethods::RandomSequence(rounds, Rules().CountFlower());

    co_await Seconds(_timeForUp);
    for (int round = 0; round < rounds; ++round) {
        // The binary search needs the flower rounds in ascending order, so RandomSequence has to
        // deliver them sorted.
        OpenBoxes(counts[round], std::ranges::binary_search(flowerRounds, round));
        co_await Seconds(_timeForUp);
    }
    EndGame();
}

void WhackAMoleController::OpenBoxes(int count, bool withFlower) {
    std::vector<int> boxes = ExtensionMethods::RandomSequence(static_cast<int>(_listSurpriseBoxMole.size()), count);
    // -1 is no box's index, so without a flower each picked box shows a mole. With one, three
    // picked boxes show two moles and a flower.
    const int flowerBox = withFlower && !boxes.empty() ? Random::Pick(boxes) : -1;
    for (const int box : boxes)
        _listSurpriseBoxMole[box]->ShowMole(box == flowerBox ? MoleType::Flower : MoleType::Mole);
}

void WhackAMoleController::Hit(MoleType type, Vec3 position) {
    // After EndGame a riser may still be up and can be tapped, but with the routine stopped it no
    // longer scores.
    if (!_playGame) return;
    const bool isMole = type == MoleType::Mole;
    // The score stops at zero: hitting a flower at 0 leaves 0, though "-1" is still shown.
    _currentHitCount = std::max(_currentHitCount + (isMole ? 1 : -1), 0);
    UpdateUIScore();
    SoundsButton::instance->PlayHitAMole();

    const Ref<WhackResultUI> text = _miniPoolMono->Get<WhackResultUI>();
    text->ShowAt(position);
    text->SetText(isMole ? "+1" : "-1", isMole ? _gainColor : _lossColor);

    const Ref<ParticleWhack> stars = _poolParticle->Get<ParticleWhack>();
    stars->ShowAt(position);
    stars->Play();

    // Stopped before it is moved, so a quick second hit starts the blow afresh at the new place.
    _hammer->Stop();
    _hammer->Object().SetPosition(position);
    _hammer->Play();
}

void WhackAMoleController::UpdateUITime(float timeLeft) {
    _time->SetText(ExtensionMethods::SecondsToTime(timeLeft + 1));
}

// Past the target, "16/10" would read as more than full: the score stands alone, with a tick.
void WhackAMoleController::UpdateUIScore() {
    const int target = Rules().NeedCountToWin();
    // Worked out anew at each change, because the goal can be lost again: with a target of 10, a
    // flower hit at 10 gives 9 and hides the tick.
    const bool reached = _currentHitCount >= target;
    _score->SetText(LocalizationManager::Get("Score_text") + " " +
                    (reached ? Numbers::Count(_currentHitCount) : Numbers::OutOf(_currentHitCount, target)));
    _goalReached->SetActive(reached);
}

void WhackAMoleController::ResetField() {
    for (const SurpriseBoxMole* box : _listSurpriseBoxMole) {
        box->Flower()->Reset();
        box->Mole()->Reset();
    }
    _hammer->Reset();
}

// StartGame calls this before the first play as well, so each step must cope with having nothing
// to stop.
void WhackAMoleController::StopPlay() {
    _playGame.Stop();
    StopWatchTime::Instance()->StopTimer(_timerIndex);
    UpdateUITimer();
    for (MiniPoolMono* pool : {_miniPoolMono.Get(), _poolParticle.Get()}) {
        // Effects are gathered from the pool's children, so there is no need to keep a list of
        // those handed out by Hit.
        pool->ReturnList(pool->Object().GetAllInChildren<WhackEffect>());
    }
}

void WhackAMoleController::EndGame() {
    StopPlay();
    // Reaching the target exactly is a win. The score is still there to compare, as StopPlay does
    // not clear it.
    Report(_currentHitCount < Rules().NeedCountToWin() ? TypeEndGame::Lose : TypeEndGame::Win);
}

void WhackAMoleController::Quit() {
    StopPlay();
    // Unlike EndGame, leaving also closes the boxes and resets the hammer before the base class
    // finishes.
    ResetField();
    IFlowerGame::Quit();
}
