/*
 * Runs the forest, where the day's stock of mushrooms is picked for the cauldron. The spawner
 * keeps one count for the day's kind and one for the night's, stored with the day they belong to.
 * When the screen opens, it spreads pooled icons of the current kind over shuffled spots. A tap on
 * a spot is passed to its icon, whose OnClick event leads to the screen's handler: that gives the
 * mushroom, lowers the stock and empties the spot. The glow follows the same stock through the
 * spawner's events.
 */
#include "events/forest/HalloweenWoodUI.h"

#include "core/ExtensionMethods.h"
#include "core/Storage.h"
#include "core/clock/TimerSystem.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/wallet/GoldContainer.h"
#include "events/cauldron/HalloweenPotEvent.h"
#include "events/cauldron/HalloweenPotItemUI.h"
#include "flower/speech/FlowerChatUI.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "ui/EscapeController.h"
#include "ui/animation/UIAnimator.h"
#include "ui/pools/MiniPoolMono.h"
#include "ui/sound/SoundsButton.h"
#include "ui/windows/HideMainInterface.h"

REGISTER_COMPONENT(HalloweenMushroomsSpawn);
REGISTER_COMPONENT(HalloweenWoodMushroomClick);
REGISTER_COMPONENT(HalloweenWoodUI);
REGISTER_COMPONENT(HalloweenWoodGloweUI);

namespace {

constexpr const char* SEPARATOR_SAVE_DATA = "^";
constexpr const char* SEPARATOR_MUSHROOM_DATA = "!";

void Trace(std::initializer_list<const char*> steps) {
    for (const char* step : steps) Log::Error("{}", step);
}

}  // namespace

void HalloweenMushroomsSpawn::Describe(Fields& fields) {
    fields.Required("listMushroom", _listMushroom).Names("catalogue id");
    fields.Check(_listMushroom.size() == 2, "listMushroom is the day's mushroom and then the night's");
}

void HalloweenMushroomsSpawn::OnCreate() {
    Load();
    // The stock is renewed when the record is from another day, and also when the number of counts
    // does not fit the list, as after a missing or damaged record.
    if (_saveDayOfYear != ExtensionMethods::CurrentDayOfYear() || _listCountMushroom.size() != _listMushroom.size()) {
        ResetMushroom();
    }
    TimerSystem::NextDay.Add(this, &HalloweenMushroomsSpawn::ResetMushroom);
    TimerSystem::OnSave.Add(this, &HalloweenMushroomsSpawn::Save);
}

// A record such as 200^5!3 means day 200, five of the first kind and three of the second. An
// unreadable count is dropped, which leaves the list too short and makes OnCreate renew it. Counts
// are appended, so this must run on an empty list.
void HalloweenMushroomsSpawn::Load() {
    const Record record(Storage::Get<std::string>(SAVE_MUSHROOM_COUNT), SEPARATOR_SAVE_DATA, Record::Empty::Drop);
    _saveDayOfYear = record.Get<int>(0).value_or(0);
    for (const std::string& text : Record(record[1], SEPARATOR_MUSHROOM_DATA, Record::Empty::Drop)) {
        if (const std::optional<int> count = Record::Parse<int>(text)) _listCountMushroom.push_back(*count);
    }
}

void HalloweenMushroomsSpawn::Save() {
    const std::string counts = Record::JoinList(SEPARATOR_MUSHROOM_DATA, _listCountMushroom);
    Storage::Set(SAVE_MUSHROOM_COUNT, Record::Join(SEPARATOR_SAVE_DATA, _saveDayOfYear, counts), false, true);
}

const std::string& HalloweenMushroomsSpawn::CurrentMushroom() const {
    return _listMushroom.at(TimerSystem::IsNight() ? 1 : 0);
}

// An unknown id gives the size of the list, one past the last index. CountMushroom relies on this
// to answer 0 for it.
std::size_t HalloweenMushroomsSpawn::IndexOf(std::string_view id) const {
    return std::ranges::find(_listMushroom, id) - _listMushroom.begin();
}

int HalloweenMushroomsSpawn::CountMushroom(std::string_view id) const {
    const std::size_t index = IndexOf(id);
    return index < _listCountMushroom.size() ? _listCountMushroom[index] : 0;
}

void HalloweenMushroomsSpawn::GetOneMushroom(std::string_view id) {
    // Covers both an unknown id and a used-up kind, so the index below is valid and the count
    // cannot fall below zero.
    if (CountMushroom(id) <= 0) return;
    --_listCountMushroom[IndexOf(id)];
    // Stored at once instead of waiting for the next OnSave, so that a picked mushroom does not
    // return after a restart.
    Save();
    Storage::SaveAll();
    OnChangeCount.Raise();
}

void HalloweenMushroomsSpawn::ResetMushroom() {
    _saveDayOfYear = ExtensionMethods::CurrentDayOfYear();
    _listCountMushroom.assign(_listMushroom.size(), COUNT_FOR_SPAWN_MUSHROOM);
    // Raised after the new counts are in place, because the listeners read them straight away.
    OnResetMushroom.Raise();
}

void HalloweenWoodMushroomClick::Describe(Fields& fields) {
    fields.Required("listAnimator", _listAnimator);
    fields.Required("pointForMushroom", _pointForMushroom);
    fields.Optional("restTime", _restTime);
    fields.Action("Click", &HalloweenWoodMushroomClick::Click);
}

void HalloweenWoodMushroomClick::Click() {
    // While the pause runs, the whole tap is refused, the pick included, not just the animation.
    if (_waitTime) return Trace({"Click", "Can't Animate"});
    Trace({"Click", "Can Animate", "Start Wait", "End Wait", "Start Clcik"});
    for (const Ref<UIAnimator>& animator : _listAnimator) animator->Play();
    // The callback is empty because only the handle matters: it tells whether the pause is still
    // running.
    _waitTime = After(_restTime, [] {});
    if (!_halloweenPotItemUI) return;
    Trace({"Start Clcik"});
    // This comes last, since a pick empties this very spot and sends the icon back to the pool.
    _halloweenPotItemUI->Click();
}

void HalloweenWoodMushroomClick::SetHalloweenPotUI(Ref<::HalloweenPotItemUI> icon) {
    _halloweenPotItemUI = icon;
    icon->Object().SetParent(_pointForMushroom.Get(), false);
    icon->SetPoint(_pointForMushroom);
}

void HalloweenWoodUI::Describe(Fields& fields) {
    fields.Required("halloweenPotEvent", _halloweenPotEvent);
    fields.Required("listPointsMushroom", _listPointsMushroom);
    fields.Required("miniPool", _miniPool);
    fields.Required("halloweenMushroomsSpawn", _halloweenMushroomsSpawn);
    fields.Optional("minOwlPause", _minOwlPause);
    fields.Optional("maxOwlPause", _maxOwlPause);
    fields.Optional("onPick", _onPick);
    fields.Action("Hide", &HalloweenWoodUI::Hide);
}

void HalloweenWoodUI::Show() {
    // A second call while open would register the escape handler and the reset listener again and
    // place the mushrooms anew.
    if (Object().ActiveSelf()) return;
    Object().SetActive(true);
    if (FlowerChatUI::instance) FlowerChatUI::instance->ForceHideMessage();
    EscapeController::instance->RegisterOnEscape(this, [this] { Hide(); });
    HideMainInterface::instance->HideInterface();
    GoldContainer::instance->ActivateGoldContainer(false);
    _mute.Mute();
    PlaceMushroom();
    _halloweenMushroomsSpawn->OnResetMushroom.Add(this, &HalloweenWoodUI::PlaceMushroom);
    StartRoutine(Hoot());
}

void HalloweenWoodUI::Hide() {
    if (!Object().ActiveSelf()) return;
    ClearMushroom();
    Object().SetActive(false);
    EscapeController::instance->UnregisterOnEscape(this);
    // A reset while the screen is closed needs no placing, as the next Show does it from the
    // current stock.
    _halloweenMushroomsSpawn->OnResetMushroom.RemoveAll(this);
    _mute.Unmute();
    // The cauldron opens first, so that the main interface does not show in between. It silences the witch again.
    _halloweenPotEvent->Show();
    HideMainInterface::instance->ShowInterface();
}

// Also runs at a reset while the screen is open, so it clears the old icons first.
void HalloweenWoodUI::PlaceMushroom() {
    ClearMushroom();
    const std::string& id = _halloweenMushroomsSpawn->CurrentMushroom();
    // A copy is shuffled, which leaves the order of the configured list alone.
    std::vector<Ref<HalloweenWoodMushroomClick>> spots = _listPointsMushroom;
    ExtensionMethods::Shuffle(spots);
    // Bounded by both stock and spots: six mushrooms on four spots show four, and the other two
    // wait for the next placing.
    for (int i = 0; i < _halloweenMushroomsSpawn->CountMushroom(id) && i < std::ssize(spots); ++i) {
        const Ref<HalloweenPotItemUI> icon = _miniPool->Get<HalloweenPotItemUI>();
        icon->SetItem(ProductConfig::Instance().GetProduct(id));
        icon->OnClick.Add(this, &HalloweenWoodUI::ClickMushrom);
        spots[i]->SetHalloweenPotUI(icon);
    }
}

void HalloweenWoodUI::ClearMushroom() {
    for (const Ref<HalloweenWoodMushroomClick>& spot : _listPointsMushroom) ClearSpot(*spot);
}

void HalloweenWoodUI::ClearSpot(HalloweenWoodMushroomClick& spot) {
    // The icon is held in a local because the spot lets go of it before its last uses here.
    const Ref<HalloweenPotItemUI> icon = spot.HalloweenPotItemUI();
    if (!icon) return;
    spot.Clear();
    // The listener must be gone before the icon is reused. PlaceMushroom adds one each time, so a
    // leftover would give two mushrooms for one tap.
    icon->Clear(this);
    _miniPool->Return(icon);
}

void HalloweenWoodUI::ClickMushrom(HalloweenPotItemUI* icon) {
    Trace({"Create Mushrom Reward Info", "Create Mushrom Reward", "Create Give Reward"});
    // The id comes from the icon, not from CurrentMushroom: a day mushroom still on show after
    // nightfall must be taken from the day's stock. It is read before ClearSpot makes the icon
    // forget its item.
    const std::string id = icon->Item()->Id();
    Reward({id, 1}).GiveReward();
    _halloweenMushroomsSpawn->GetOneMushroom(id);
    // The spot is found through the icon's parents, which works while the icon still hangs at the
    // spot's point.
    ClearSpot(*icon->Object().GetInParents<HalloweenWoodMushroomClick>());
    _onPick.Raise();
}

Routine HalloweenWoodUI::Hoot() {
    while (true) {
        // The first hoot sounds at once, and the random pause comes between hoots.
        SoundsButton::instance->PlayOwlSound();
        co_await Seconds(Random::Range(_minOwlPause, _maxOwlPause));
    }
}

void HalloweenWoodGloweUI::Describe(Fields& fields) {
    fields.Required("halloweenMushroomsSpawn", _halloweenMushroomsSpawn);
    fields.Required("glow", _glow);
}

// The glow can change in three ways: a renewed stock, a pick, or the turn between day and night,
// which switches the kind that counts.
void HalloweenWoodGloweUI::OnCreate() {
    _halloweenMushroomsSpawn->OnResetMushroom.Add(this, &HalloweenWoodGloweUI::ActivateGlow);
    _halloweenMushroomsSpawn->OnChangeCount.Add(this, &HalloweenWoodGloweUI::ActivateGlow);
    TimerSystem::isNight.Add(this, [this](bool) { ActivateGlow(); });
}

// Looks at the current kind alone. With none left by day and three for the night, the glow stays
// off until night falls.
void HalloweenWoodGloweUI::ActivateGlow() {
    _glow->SetActive(_halloweenMushroomsSpawn->CountMushroom(_halloweenMushroomsSpawn->CurrentMushroom()) > 0);
}
