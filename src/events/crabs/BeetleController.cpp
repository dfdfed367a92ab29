/*
 * Keeps crabs hidden at named places and pays for those found. The controller holds the occupied
 * places as pairs of kind and name, restores them when the hunt begins, and tops them up to the
 * counter's number once OnStart has gathered the possible places. A marker asks the controller
 * about its own pair when it is enabled and borrows a pooled crab if the pair is listed. A tap
 * travels back the same way: the controller pays and frees the place, then the marker returns the
 * crab to the pool.
 */
#include "events/crabs/BeetleController.h"

#include "core/Storage.h"
#include "core/clock/TimerSystem.h"
#include "core/localization/Numbers.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "economy/wallet/MoneyController.h"
#include "events/EventController.h"
#include "platform/device/Json.h"
#include "platform/device/Keyboard.h"
#include "platform/device/Random.h"
#include "platform/widgets/Label.h"
#include "ui/pools/PoolManager.h"

REGISTER_COMPONENT(BeetleInfo);
REGISTER_COMPONENT(Beetle);
REGISTER_COMPONENT(BeetleController);
REGISTER_COMPONENT(BeetleInfoUI);

namespace {

// Crabs are taken and given back under this one key.
constexpr const char* POOL_KEY = "Crab";

/// Nothing when any part of the record is damaged.
std::optional<std::vector<BeetleController::Info>> ParsePlaces(const std::string& text) {
    const std::optional<Json> record = Json::Parse(text);
    if (!record || !(*record)["infoSave"].IsArray()) return std::nullopt;
    std::vector<BeetleController::Info> places;
    for (const Json& entry : (*record)["infoSave"].Items()) {
        // A missing type becomes 0, which is None and fails the check below. The accepted numbers
        // are 1 to 7, and one bad entry rejects the whole list, not just itself.
        const auto type = static_cast<BeetleType>(entry["type"].AsInt().value_or(0));
        const std::optional<std::string> name = entry["name"].AsString();
        if (type <= BeetleType::None || type > BeetleType::Reference || !name) return std::nullopt;
        places.push_back({type, *name});
    }
    return places;
}

}  // namespace

void BeetleInfo::Describe(Fields& fields) {
    fields.Required("beetleType", beetleType);
    fields.Optional("nameBeetle", nameBeetle);
}

void BeetleInfo::OnEnable() {
    if (!BeetleController::instance) return;
    // A crab still held from an earlier showing goes back to the pool if its place has been freed
    // since. If the place is still taken, the next line keeps the same crab, and with it the look
    // already picked.
    if (!BeetleController::instance->Contains(beetleType, nameBeetle)) return ClearBeetle();
    if (_beetle) return;
    _beetle = PoolManager::instance->Get<Beetle>(POOL_KEY);
    if (_beetle) _beetle->SetBeetleInfo(this);
}

void BeetleInfo::ClearBeetle() {
    // The field is emptied before the crab is handed back, so a second call finds nothing to
    // return.
    if (_beetle) PoolManager::instance->ReturnToPool(POOL_KEY, &std::exchange(_beetle, nullptr)->Object());
}

void Beetle::Describe(Fields& fields) {
    fields.Required("listCandy", _listCandy);
    fields.Action("OnClick", &Beetle::OnClick);
}

void Beetle::OnCreate() {
    EventController::OnEndEvent.Add(this, &Beetle::OnEndEvent);
}

// The local position, turn and scale are reset because a pooled crab may come from another marker.
// The looks are set before the crab is shown, and the ones not chosen are switched off, since an
// earlier use may have left one on.
void Beetle::SetBeetleInfo(Ref<BeetleInfo> marker) {
    _beetle = marker;
    Object().SetParent(&marker->Object(), false);
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalEuler(Vec3(0));
    Object().SetLocalScale(1);
    const Ref<SceneObject> chosen = Random::Pick(_listCandy);
    for (const Ref<SceneObject>& look : _listCandy) look->SetActive(look == chosen.Get());
    Object().SetActive(true);
}

void Beetle::OnClick() {
    if (!IsRunning()) return;
    // The controller comes first, as it needs the marker's kind and name to pay. If the place is
    // no longer listed it pays nothing, but the crab is still put away.
    BeetleController::instance->RemoveBeetle(_beetle->beetleType, _beetle->nameBeetle);
    _beetle->ClearBeetle();
}

void Beetle::OnEndEvent(const EventSettings& event) {
    // The link to the marker is not reset when a crab returns to the pool, so a set _beetle does
    // not prove that the crab is out. IsRunning is asked for that reason.
    if (IsRunning() && event.id == EventController::HALLOWEEN) _beetle->ClearBeetle();
}

void BeetleController::Describe(Fields& fields) {
    fields.Optional("beetleInfo", _beetleInfo);
}

// Begins the hunt at once if Halloween is on, or else waits for its start event. Saving is
// subscribed in both cases.
void BeetleController::OnCreate() {
    instance = this;
    TimerSystem::OnSave.Add(this, [this] { Save(); });
    if (EventController::Permits(EventController::HALLOWEEN)) return BeginHunt();
    SetEnabled(false);
    EventController::OnStartEvent.Add(this, [this](const EventSettings& event) {
        // A hunt that already runs must not begin again, or the list would be reloaded and the
        // counter's event subscribed twice.
        if (event.id != EventController::HALLOWEEN || Enabled()) return;
        // The clock lets the crab counters run only from a launch or a return within Halloween.
        if (TimerSystem::instance) {
            TimerSystem::instance->beetleTimer.Attach();
            TimerSystem::instance->crabTimer.Attach();
        }
        BeginHunt();
    });
}

void BeetleController::BeginHunt() {
    SetEnabled(true);
    // The stored places come back before the counter's changes are heard, so that a top-up counts
    // them and does not hide crabs on top.
    Load();
    BeetleCounter::OnChangeBeetle.Add(this, &BeetleController::OnChangeBeetle);
}

// Gathers the candidates for RandomBeetle, which finds no free place before this. That is why the
// first top-up stands at the end.
void BeetleController::OnStart() {
    for (const Ref<Item>& product : ProductConfig::Instance().GetActualProductList()) {
        // What has no category has no cell, so nobody could find a crab there.
        if (product->AvaibleForBuy() && product->Category() != ShopCategory::None) {
            _dictionaryInfo[BeetleType::Product].push_back(product->Id());
        }
    }
    // Without an owned look, or without an inventory controller, the inventory's markers are not
    // offered as hiding places.
    const bool ownsLook = InventoryController::instance && !InventoryController::instance->GetListLooks().empty();
    for (const Ref<BeetleInfo>& marker : _beetleInfo) {
        if (marker->beetleType == BeetleType::Inventory && !ownsLook) continue;
        _dictionaryInfo[marker->beetleType].push_back(marker->nameBeetle);
    }
    OnChangeBeetle();
}

void BeetleController::OnUpdate() {
    if (Keyboard::WasPressed(Key::V)) RandomBeetle();
}

// With no record the list stays empty. A damaged one is reported and also leaves it empty, and
// OnStart then draws new places.
void BeetleController::Load() {
    const std::optional<std::string> text = Storage::Find<std::string>(SAVE_BEETLE);
    if (!text) return;
    if (auto places = ParsePlaces(*text)) {
        _listSpawnBeetle = std::move(*places);
    } else {
        Storage::ReportDamaged(SAVE_BEETLE);
    }
}

// The key names must match those in ParsePlaces. One crab at product "rose" is written as an
// infoSave array with the single entry type 2, name "rose".
void BeetleController::Save() const {
    Json places = Json::Array();
    for (const Info& place : _listSpawnBeetle) {
        places.Add(Json::Object().Set("type", static_cast<int>(place.type)).Set("name", place.name));
    }
    Storage::Set(SAVE_BEETLE, Json::Object().Set("infoSave", std::move(places)).ToString(), false, true);
}

// Only adds: with seven places taken and a counter of ten it draws three times. It gives up when
// no place is free, as the loop could not end otherwise.
void BeetleController::OnChangeBeetle() {
    while (std::ssize(_listSpawnBeetle) < TimerSystem::instance->beetleTimer.CountBeetle()) {
        if (!RandomBeetle()) return;
    }
}

bool BeetleController::RandomBeetle() {
    // The kind is drawn first, or the shop's many cells would get nearly every crab.
    std::vector<std::vector<Info>> freeByKind;
    for (const auto& [type, names] : _dictionaryInfo) {
        std::vector<Info> places;
        for (const std::string& name : names) {
            // Compares names alone, whatever the kind, so two places sharing a name could not both
            // be taken.
            if (std::ranges::count(_listSpawnBeetle, name, &Info::name) == 0) places.push_back({type, name});
        }
        if (!places.empty()) freeByKind.push_back(std::move(places));
    }
    if (freeByKind.empty()) return false;
    // The inner draw picks a kind and the outer one a place in it. With 200 free products and one
    // free bank place, the first draw is between two lists, not among 201 places.
    _listSpawnBeetle.push_back(Random::Pick(Random::Pick(freeByKind)));
    return true;
}

// Checks the event too, so places left in the list show no crab once Halloween is over.
bool BeetleController::Contains(BeetleType type, const std::string& name) const {
    return EventController::Permits(EventController::HALLOWEEN) &&
           std::ranges::count(_listSpawnBeetle, Info{type, name}) > 0;
}

// The guard keeps a place from being paid for twice. Without event settings no money is added, but
// the place is still freed.
void BeetleController::RemoveBeetle(BeetleType type, const std::string& name) {
    if (!Contains(type, name)) return;
    if (EventController::instance) {
        const EventSettings* event = EventController::instance->GetEvent(EventController::HALLOWEEN);
        if (event) MoneyController::AddMoney(event->eventCurrency, 1);
    }
    // The counter goes down while the place is still taken, or its change would hide a new crab at once.
    TimerSystem::instance->beetleTimer.GetBeetle(1);
    // The search cannot miss: Contains has just found the pair, and a top-up set off by the
    // counter only appends.
    _listSpawnBeetle.erase(std::ranges::find(_listSpawnBeetle, Info{type, name}));
    TimerSystem::instance->Save();
}

void BeetleInfoUI::Describe(Fields& fields) {
    fields.Required("textBeetle", _textBeetle);
    fields.Required("timer", _timer);
    fields.Required("timerContainer", _timerContainer);
}

void BeetleInfoUI::OnCreate() {
    BeetleCounter::OnChangeBeetle.Add(this, &BeetleInfoUI::OnChangeEnergy);
}

void BeetleInfoUI::OnChangeEnergy() {
    const BeetleCounter& counter = TimerSystem::instance->beetleTimer;
    // A full counter has no next crab to wait for, so the timer is hidden, and OnUpdate then
    // leaves its text alone.
    _timerContainer->SetActive(counter.CountBeetle() < counter.MaxBeetle());
    // The crabs that hide now, with no most beside it, which would read as all of them found.
    _textBeetle->SetText(Numbers::Count(counter.CountBeetle()));
}

void BeetleInfoUI::OnUpdate() {
    if (_timerContainer->ActiveSelf()) _timer->SetText(TimerSystem::instance->beetleTimer.TimerToString());
}
