/*
 * Deals a shuffled board of pairs, compares the cards two at a time and ends the round when the
 * pairs or the time run out. StartGame launches Deal, and the stopwatch starts only when the last
 * card has landed. Each accepted tap then runs CheckCard, which remembers a first card, removes a
 * pair, or turns both back and lets CheckDebuff freeze or shuffle. Deal and CheckCard are held in
 * _move; while it runs, taps are refused and the board is not refitted.
 */
#include "minigames/cards/MatchCardsController.h"

#include "core/ExtensionMethods.h"
#include "core/localization/LocalizationManager.h"
#include "economy/catalogue/ProductConfig.h"
#include "minigames/cards/MatchCardUI.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/sound/SoundsButton.h"

REGISTER_COMPONENT(MatchCardsController);

namespace {

// Cards leave in pairs, so in effect the penalties stop once four are left.
constexpr std::size_t FEWEST_CARDS_FOR_PENALTY = 5;
constexpr float LIFT_SECONDS = 0.3f;
constexpr float LIFTED_SCALE = 2;
constexpr float SWAP_SECONDS = 1;

template <class T>
std::vector<T> DrawSome(std::vector<T> list, int count) {
    ExtensionMethods::Shuffle(list);
    // Asking for more than the list holds returns all of it, shuffled.
    list.resize(std::min<std::size_t>(list.size(), count));
    return list;
}

}  // namespace

void MatchCardsController::Tuning::Describe(Fields& fields) {
    fields.Required("timeForWin", timeForWin);
    fields.Optional("stepByFreezy", stepByFreezy);
    fields.Optional("countFreezyCard", countFreezyCard);
    fields.Optional("countCardForShuffle", countCardForShuffle);
}

void MatchCardsController::Describe(Fields& fields) {
    IFlowerGame::Describe(fields);
    _tuning.Describe(fields);
    fields.Optional("weight", weight);
    fields.Optional("height", height);
    fields.Required("example", example);
    fields.Required("gameHolder", gameHolder);
    fields.Required("gameHolderShuffle", gameHolderShuffle);
    fields.Required("textCard", textCard);
    fields.Required("pairsLeft", pairsLeft);
    fields.Required("freeze", freeze);
    fields.Required("shuffle", shuffle);
    fields.Required("timerForWin", timerForWin);
    fields.Optional("time", time);
    fields.Optional("space", space);
}

void MatchCardsController::Init() {
    // The board shrinks as a whole on a squat screen, so the cards keep their size within it.
    _cardSize = example->Object().Size();
    // CountCard is in pairs: a board of 5 by 5 has 12, hence 24 cards and one empty cell.
    for (int i = 0; i < 2 * CountCard(); ++i) {
        const Ref<MatchCardUI> card = listCard.emplace_back(Clone(example, gameHolder));
        card->Object().SetName(fmt::format("Card{}", i));
        card->Object().SetSize(_cardSize);
        card->onClick.Add(this, &MatchCardsController::OnCardTapped);
    }
}

Vec2 MatchCardsController::Pitch() const {
    // Taken for each axis separately. Cards 100 wide with a space of 5 need 105, but a holder 600
    // wide with 5 columns spreads them to 120. Here height counts the columns and weight the rows.
    return glm::max(_cardSize + space, gameHolder->Size() / Vec2(height, weight));
}

Vec3 MatchCardsController::PlaceOf(int cardIndex) const {
    // On a 5 by 5 board the centre is cell 12, so card 12 moves on to cell 13: column 3, row 2,
    // which is one pitch to the right of the centre.
    const bool pastEmptyCentre = weight * height % 2 == 1 && cardIndex >= CountCard();
    const int cell = pastEmptyCentre ? cardIndex + 1 : cardIndex;
    const Vec2 fromCentre = Vec2(cell % height, -(cell / height)) - Vec2(height - 1, 1 - weight) / 2.f;
    return {fromCentre * Pitch(), 0};
}

void MatchCardsController::ShowPairsLeft() {
    pairsLeft->SetText(LocalizationManager::Format("Cards_PairsLeft", Unmatched().size() / 2));
}

MatchCardsController::Cards MatchCardsController::Unmatched() const {
    Cards cards = listCard;
    std::erase_if(cards, [](const MatchCardUI* card) { return card->card.hide; });
    return cards;
}

void MatchCardsController::StartGame() {
    IFlowerGame::StartGame();
    currentChoseCard = nullptr;
    currenCountForFreeze = 0;
    stopWatch.Reset();
    ShowPenalty(nullptr, "");
    _move = StartRoutine(Deal());
}

Routine MatchCardsController::Deal() {
    std::vector<Ref<Item>> products = ProductConfig::Instance().GetActualProductList();
    std::erase_if(products, [](const Item* item) { return !item->AvaibleForBuy(); });
    products = DrawSome(std::move(products), CountCard());
    // With too few products on sale, some come on two pairs.
    std::vector<Ref<Item>> faces;
    // Neighbours share a face: cards 0 and 1 get product 0, and with three products cards 6 and 7
    // get it again. The max avoids a remainder by zero, so an empty list fails in at() instead.
    for (std::size_t i = 0; i < listCard.size(); ++i)
        faces.push_back(products.at(i / 2 % std::max<std::size_t>(products.size(), 1)));
    ExtensionMethods::Shuffle(faces);

    // From the middle of the board, so that a deal cut short by a window leaves no card off the board.
    const Vec3 deck(0);
    _laidAt = Pitch();
    // Starts half a step early because the loop adds before it uses the value: at a time of 0.2
    // the cards leave at 0, 0.1, 0.2 and so on.
    float delay = -time / 2;
    for (std::size_t i = 0; i < listCard.size(); ++i) {
        SceneObject& view = listCard[i]->Object();
        // Kills the tweens on this object, so it has to come before the new move is created.
        listCard[i]->LoadCard(faces[i]);
        // A round that ended during a shuffle can leave the card under gameHolderShuffle.
        view.SetParent(gameHolder);
        view.SetLocalPosition(deck);
        Tween::MoveLocal(view, PlaceOf(static_cast<int>(i)), time).SetDelay(delay += time / 2).OnStart([] {
            SoundsButton::instance->PlayCardFlip();
        });
    }
    ShowPairsLeft();
    // The delay is now the last card's: for 24 cards at 0.2 it is 2.3, so the wait is 2.5 seconds.
    co_await Seconds(delay + time);
    stopWatch.StartTimer();
}

void MatchCardsController::OnUpdate() {
    // A shuffle swaps the cards' places, so they follow a new shape by where they lie rather than by their number.
    if (const Vec2 pitch = Pitch(); !_move && pitch != _laidAt && _laidAt != Vec2(0)) {
        for (MatchCardUI* card : listCard) {
            const Vec3 at = card->Object().LocalPosition();
            // A card two columns out at a pitch of 105 goes from 210 to 240 when the pitch becomes
            // 120.
            card->Object().SetLocalPosition(Vec3(Vec2(at) * pitch / _laidAt, at.z));
        }
        _laidAt = pitch;
    }
    if (stopWatch.isStarting) stopWatch.UpdateTimer();
    const float left = std::max(Rules().timeForWin - static_cast<float>(stopWatch.GetTime()), 0.f);
    timerForWin->SetText(ExtensionMethods::SecondsToTime(left));
    if (stopWatch.isStarting && left <= 0) EndGame();
}

void MatchCardsController::OnCardTapped(MatchCardUI* card) {
    // The open test keeps the first card from being matched with itself, and also rejects matched
    // cards, which stay open while they vanish.
    if (_move || !stopWatch.isStarting || card->card.open || card->card.freezy) return;
    _move = StartRoutine(CheckCard(card));
}

Routine MatchCardsController::CheckCard(Ref<MatchCardUI> card) {
    co_await card->Turn(true);
    // Emptied whatever the outcome, so the next tap after a pair or a miss counts as a first card.
    const Ref<MatchCardUI> first = std::exchange(currentChoseCard, nullptr);
    if (!first) {
        currentChoseCard = card;
    } else if (first->card.name == card->card.name) {
        UnfreezeAll();
        SoundsButton::instance->RotateCard();
        for (MatchCardUI* matched : {first.Get(), card.Get()}) {
            matched->HideCard();
            ShowPooledEffect("Smoke", matched->Object().Position());
        }
        ShowPairsLeft();
        if (Unmatched().empty()) EndGame();
    } else {
        // Both cards turn back together. Only the second is awaited, as both turns take equally
        // long.
        StartRoutine(first->Turn(false));
        co_await card->Turn(false);
        co_await CheckDebuff();
    }
}

Routine MatchCardsController::CheckDebuff() {
    ShowPenalty(nullptr, "");
    UnfreezeAll();
    const bool isFreezing = Rules().countFreezyCard > 0;
    const bool isShuffling = Rules().countCardForShuffle > 0;
    // Comes before the count, so misses on a nearly empty board do not bring a penalty closer.
    if (Unmatched().size() < FEWEST_CARDS_FOR_PENALTY || (!isFreezing && !isShuffling)) co_return;
    // With a step of 3, two misses pass and the third brings the penalty.
    if (++currenCountForFreeze < Rules().stepByFreezy) co_return;

    currenCountForFreeze = 0;
    // The draw is made only when both penalties are on; otherwise the one that is on is used.
    if (isFreezing && (!isShuffling || Random::Range(0, 2) == 0)) {
        FreezyCard();
    } else {
        co_await ShuffleCards();
    }
}

void MatchCardsController::FreezyCard() {
    ShowPenalty(freeze, Rules().countFreezyCard == 1 ? "Freeze_1" : "Freeze_3");
    SoundsButton::instance->FreezySounds();
    for (MatchCardUI* card : DrawSome(Unmatched(), Rules().countFreezyCard)) card->FreezeCard(true);
}

Routine MatchCardsController::ShuffleCards() {
    ShowPenalty(shuffle, Rules().countCardForShuffle == 3 ? "Shuffle_3" : "Shuffle_4");
    SoundsButton::instance->ConfusionSounds();
    const Cards picked = DrawSome(Unmatched(), Rules().countCardForShuffle);
    // All the cards change parent before the loop reads a position, so the places it swaps are in
    // the same space.
    for (MatchCardUI* card : picked) card->Object().SetParent(gameHolderShuffle);
    for (std::size_t i = 0; i < picked.size(); ++i) {
        SceneObject& view = picked[i]->Object();
        // The cards pass their places round a ring: of three, 0 goes to 1, 1 to 2 and 2 to 0. The
        // moves are delayed, so the positions read here are still the old ones.
        const Vec3 partner = picked[(i + 1) % picked.size()]->Object().LocalPosition();
        Tween::Scale(view, LIFTED_SCALE, LIFT_SECONDS).SetEase(Ease::Linear);
        Tween::MoveLocal(view, partner, SWAP_SECONDS).SetEase(Ease::Linear).SetDelay(LIFT_SECONDS);
        Tween::Scale(view, 1, LIFT_SECONDS).SetEase(Ease::Linear).SetDelay(LIFT_SECONDS + SWAP_SECONDS);
    }
    // Lift, move and lowering take 0.3, 1 and 0.3 seconds, 1.6 in all.
    co_await Seconds(2 * LIFT_SECONDS + SWAP_SECONDS);
    for (MatchCardUI* card : picked) card->Object().SetParent(gameHolder);
}

void MatchCardsController::UnfreezeAll() {
    for (MatchCardUI* card : listCard) card->FreezeCard(false);
}

void MatchCardsController::ShowPenalty(const SceneObject* picture, const std::string& textKey) {
    freeze->SetActive(picture == freeze);
    shuffle->SetActive(picture == shuffle);
    textCard->Object().SetActive(picture != nullptr);
    if (picture) textCard->SetText(LocalizationManager::Get(textKey));
}

void MatchCardsController::EndGame() {
    StopAllRoutines();
    stopWatch.StopTimer();
    UnfreezeAll();
    // The result is read from the board, so running out of time and clearing the last pair can
    // share this method.
    Report(Unmatched().empty() ? TypeEndGame::Win : TypeEndGame::Lose);
}

void MatchCardsController::Quit() {
    stopWatch.Reset();
    // Leaves the list empty, so a later Init builds a new board instead of adding to destroyed
    // cards.
    for (MatchCardUI* card : std::exchange(listCard, {})) card->Object().Destroy();
    IFlowerGame::Quit();
}
