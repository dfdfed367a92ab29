/*
 * Runs the game of dressing a snowman like its twin, from opening the screen to leaving it.
 * Opening deals a set of clothes behind an idle view, and a paid start hands control to one
 * coroutine that deals, times and marks each round, then pays the coins and opens the end window.
 * The marks are indexed by round, so they have to be renewed before the coroutine starts, and old
 * pieces go back to the pool before new ones are dealt.
 */
#include "minigames/snowmen/SnowmenController.h"

#include "core/ExtensionMethods.h"
#include "core/clock/TimerSystem.h"
#include "economy/wallet/GoldContainer.h"
#include "economy/wallet/MoneyController.h"
#include "events/Decor.h"
#include "flower/speech/FlowerChatUI.h"
#include "minigames/MiniGameController.h"
#include "minigames/menu/EnergyUI.h"
#include "minigames/menu/MiniGameUI.h"
#include "platform/animation/Tween.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/tutorial/TutorialController.h"
#include "services/ads/AdsController.h"
#include "ui/EscapeController.h"
#include "ui/drag/DropObject.h"
#include "ui/pools/MiniPoolMono.h"
#include "ui/sound/SoundsButton.h"
#include "ui/sound/SwitchSound.h"
#include "ui/windows/HideMainInterface.h"

REGISTER_COMPONENT(SnowmenController);

namespace {

constexpr int ENERGY_FOR_A_VIDEO = 2;
constexpr float PULSE_SCALE = 1.5f;
constexpr float PULSE_SECONDS = 0.5f;

Energy& SnowmenEnergy() {
    return TimerSystem::instance->snowmenEnergy;
}

}  // namespace

void SnowmenController::Describe(Fields& fields) {
    fields.Required("energyUI", _energyUI);
    fields.Required("listTopItems", _listTopItems);
    fields.Required("listBottomItems", _listBottomItems);
    fields.Required("miniPoolDressItem", _miniPoolDressItem);
    fields.Required("topPoint", _topPoint);
    fields.Required("middlePoint", _middlePoint);
    fields.Required("listDropObjects", _listDropObjects);
    fields.Required("snowemen", _snowemen);
    fields.Optional("countRandomItems", _countRandomItems);
    fields.Optional("maxRounds", _maxRounds);
    fields.Optional("timeToEnd", _timeToEnd);
    // The last round gets `_timeToEnd` less `_maxRounds - 1` seconds, so this leaves it at least
    // one. With 10 seconds and 5 rounds they last 10, 9, 8, 7 and 6.
    fields.Check(_timeToEnd >= static_cast<float>(_maxRounds), "each round is a second shorter, and needs some time");
    fields.Required("timer", _timer);
    fields.Required("poolCorrect", _poolCorrect);
    fields.Required("blockPaanel", _blockPaanel);
    fields.Required("snowmenEndRoundUI", _snowmenEndRoundUI);
    fields.Required("buttonStart", _buttonStart);
    fields.Required("listActivateObjects", _listActivateObjects);
    fields.Required("needMoreEnergy", _needMoreEnergy);
    fields.Action("Init", &SnowmenController::Init);
    fields.Action("StartGame", &SnowmenController::StartGame);
    fields.Action("Quit", &SnowmenController::Quit);
    fields.Action("ShowAds", &SnowmenController::ShowAds);
    fields.Action("HideNeedEnergy", &SnowmenController::HideNeedEnergy);
}

void SnowmenController::Init() {
    EscapeController::instance->RegisterOnEscape(this, [this] { Quit(); });
    HideMainInterface::instance->HideInterface();
    GoldContainer::instance->ActivateGoldContainer(false);
    FlowerChatUI::instance->ForceHideMessage();
    _flowerMute.Mute();
    if (Witcher::instance) Witcher::instance->playSound = false;
    SwitchSound::instance->ShowMiniGameTheme();

    _snowmenEndRoundUI->Object().SetActive(false);
    Object().SetActive(true);
    for (const Ref<EnergyUI>& view : _energyUI) view->SetEnergy(SnowmenEnergy());
    SnowmenEnergy().onChangeEnergy.Add(this, [this] {
        // Only hides the prompt. Running out is not answered here, so spending the last unit on a
        // game does not cover that game with the prompt.
        if (SnowmenEnergy().CurrenEnergy() != 0) HideNeedEnergy();
    });
    SnowmenEnergy().CurrenEnergy() == 0 ? ShowNeedEnergy() : HideNeedEnergy();
    // Fills the twin and the shelves for the idle view and the tutorial. `PlayRounds` deals afresh
    // for its first round.
    ResetSnowmen();
    ShowIdle();
    // Has to follow `ShowIdle`, because it hides the start button and shows the play objects
    // again; the blocking panel stays up.
    BeginTutorial();
}

void SnowmenController::ShowIdle() {
    _blockPaanel->SetActive(true);
    ActivateButton();
    ShowPlayObjects(false);
}

void SnowmenController::ShowPlayObjects(bool shown) {
    for (const Ref<SceneObject>& object : _listActivateObjects) object->SetActive(shown);
}

void SnowmenController::BeginTutorial() {
    if (!TutorialController::instance->CanActivateTutorial(KEY_FOR_SNOWMEN)) return;
    _buttonStart->SetActive(false);
    ShowPlayObjects(true);
    _timer->SetText(ExtensionMethods::SecondsToTime(_timeToEnd));
    // One won round shows what a mark means; the others are still to be played.
    SnowmenDressCorrectUI::Renew(_listCorrectUI, *_poolCorrect, _maxRounds);
    if (!_listCorrectUI.empty()) _listCorrectUI.front()->SimpleActivate(TypeEndGame::Win);
    // Subscribed before the tutorial starts, so that even one that completes at once is heard.
    TutorialController::OnCompleteTutorial.Add(this, &SnowmenController::OnCompleteTutorial);
    TutorialController::instance->ActivateTutorial(KEY_FOR_SNOWMEN, false, true);
}

void SnowmenController::OnCompleteTutorial(const std::string& id) {
    if (id != KEY_FOR_SNOWMEN) return;
    TutorialController::OnCompleteTutorial.RemoveAll(this);
    ShowIdle();
}

void SnowmenController::StartGame() {
    if (!SnowmenEnergy().GetEnergy(1)) return ShowNeedEnergy();
    _buttonStart->SetActive(false);
    ShowPlayObjects(true);
    SnowmenDressCorrectUI::Renew(_listCorrectUI, *_poolCorrect, _maxRounds);
    StartRoutine(PlayRounds());
}

Routine SnowmenController::PlayRounds() {
    std::vector<TypeEndGame> listResult;
    for (int round = 0; round < _maxRounds; ++round) {
        ResetSnowmen();
        _blockPaanel->SetActive(false);
        // The last pulse was killed at whatever size it had reached, and the new one must start
        // from 1.
        _timer->Object().SetLocalScale(1);
        Tween::Scale(_timer->Object(), PULSE_SCALE, PULSE_SECONDS).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
        for (float left = _timeToEnd - static_cast<float>(round); left > 0 && !IsDressed(); left -= Time::Delta()) {
            _timer->SetText(ExtensionMethods::SecondsToTime(left));
            co_await NextFrame();
        }

        // Asked of the snowman and not of the clock, so a piece put on in the very last frame
        // still wins.
        const bool won = IsDressed();
        won ? SoundsButton::instance->PlayCorrectSound() : SoundsButton::instance->PlayIncorrectSound();
        Tween::Kill(_timer->Object());
        _blockPaanel->SetActive(true);
        co_await _listCorrectUI[round]->Animate(listResult.emplace_back(won ? TypeEndGame::Win : TypeEndGame::Lose));
    }
    ShowPlayObjects(false);
    MoneyController::AddMoney(MoneyType::HappyNewYear2021,
                              static_cast<int>(std::ranges::count(listResult, TypeEndGame::Win)));
    _snowmenEndRoundUI->ShowEndRoundWithResult(listResult);
}

bool SnowmenController::IsDressed() const {
    // Other pieces on the snowman are not looked at. An empty list of wanted ids gives true, so
    // the answer means something only after a deal.
    return std::ranges::all_of(_listNeededEquipSnowmen, [this](const std::string& id) {
        return std::ranges::any_of(_dressItem, [&](const DressItem* item) {
            return item->IdItem() == id && _snowemen->ContainsDragObject(item->GetDragObject());
        });
    });
}

void SnowmenController::ResetSnowmen() {
    ClearRound();
    std::vector<ItemInfo> dealt;
    // The stock is taken by value, so shuffling and cutting leave the configured lists whole. The
    // first piece after the shuffle becomes the wanted one, which puts it among those dealt. Both
    // lists need an item, and `_countRandomItems` has to be at least 1.
    const auto deal = [&](std::vector<ItemInfo> stock, Image& onTheTwin) {
        ExtensionMethods::Shuffle(stock);
        stock.resize(std::min<std::size_t>(stock.size(), _countRandomItems));
        stock.front().ShowIn(onTheTwin, true);
        _listNeededEquipSnowmen.push_back(stock.front().id);
        dealt.insert(dealt.end(), stock.begin(), stock.end());
    };
    deal(_listTopItems, *_topPoint);
    deal(_listBottomItems, *_middlePoint);
    // Mixes hats with scarves; without it the hats would fill the first slots, and each wanted
    // piece would lead its kind.
    ExtensionMethods::Shuffle(dealt);

    for (const Ref<DropObjectWithPoint>& shelf : _listDropObjects) {
        // `_dressItem.size()` is also the index of the next piece to place. The shelves together
        // need a slot for every dealt piece, ten with five of each kind, or a wanted one may stay
        // out.
        for (int slot = 0; slot < std::ssize(shelf->ListPoint()) && _dressItem.size() < dealt.size(); ++slot) {
            const Ref<DressItem> item = _miniPoolDressItem->Get<DressItem>();
            item->SetItem(dealt[_dressItem.size()]);
            item->Object().SetActive(true);
            shelf->DropObjectByIndex(item->GetDragObject(), slot);
            _dressItem.push_back(item);
        }
    }
}

void SnowmenController::ClearRound() {
    // The slots let go before the pieces return to the pool, so that no slot still holds a piece
    // that is handed out again.
    for (const Ref<DropObjectWithPoint>& shelf : _listDropObjects) shelf->ClearPoint();
    _snowemen->ClearPoint();
    for (const Ref<DressItem>& item : _dressItem) item->GetDragObject()->Reset();
    _miniPoolDressItem->ReturnList(std::exchange(_dressItem, {}));
    _listNeededEquipSnowmen.clear();
}

void SnowmenController::ShowNeedEnergy() {
    _needMoreEnergy->SetActive(true);
    AdsController::instance->PrepareAds(MiniGameController::ADS_ID);
}

void SnowmenController::ShowAds() {
    Log::Error("MiniGameSnow");
    // The reward captures nothing of the screen and only adds energy; closing the prompt is left
    // to the handler set in `Init`.
    const Action rewardForAds = [] {
        Log::Error("RewardForAdsSnow");
        SnowmenEnergy().AddEnergy(ENERGY_FOR_A_VIDEO);
    };
    AdsController::instance->ShowRewardedVideo(rewardForAds, AdsController::AdsCause::Game, MiniGameController::ADS_ID);
}

void SnowmenController::Quit() {
    // Unsubscribed before the tutorial is stopped, so that a completion reported on the way out
    // cannot bring the idle view back.
    TutorialController::OnCompleteTutorial.RemoveAll(this);
    TutorialController::instance->DeactivateTutorial(KEY_FOR_SNOWMEN);
    EscapeController::instance->UnregisterOnEscape(this);
    SnowmenEnergy().onChangeEnergy.RemoveAll(this);
    Tween::Kill(_timer->Object());
    ClearRound();
    Object().SetActive(false);

    HideMainInterface::instance->ShowInterface();
    _flowerMute.Unmute();
    // Opened from the launcher, the game goes back to its menu and leaves the gold counter, the
    // witcher's sound and the music as `Init` set them. Opened any other way, it restores all
    // three.
    if (MiniGameController::instance->CurrentMiniGame() == this) {
        return MiniGameController::instance->ui->ShowMenu(true);
    }
    GoldContainer::instance->ActivateGoldContainer(true);
    if (Witcher::instance) Witcher::instance->playSound = true;
    SwitchSound::instance->ShowMainTheme();
}
