// The three records in which a FlowerObject keeps its state between runs.

#include "care/BaseCooldownObject.h"
#include "core/Record.h"
#include "core/Storage.h"
#include "economy/catalogue/Item.h"
#include "economy/inventory/InventoryController.h"
#include "flower/FlowerObject.h"
#include "services/cloud/GooglePlayController.h"

namespace {

constexpr const char* KEY_SAVE_DECORATION = "KEY_SAVE_DECORATION2425232342";
constexpr const char* SEPARATION_FIELD = "**";
constexpr const char* SEPARATION_DECORATION_INFO = "@";
constexpr const char* SEPARATION_DECARATION = "$";

// In the main record the hat, mouth and neck follow the numbers, and the old form's decorations follow those.
constexpr std::size_t FIRST_LOOK_FIELD = 6;
// Six numbers take fields 0 to 5 and three looks take 6 to 8, so 9 is the first field past them.
// Reading goes by position, so this must stay in step with the order in SaveToProps.
constexpr std::size_t FIRST_DECORATION_FIELD = 9;

// Without an inventory every id yields an empty look, so the inventory has to exist before a
// flower loads.
Ref<Item> FreeLook(const std::string& id) {
    return InventoryController::instance ? InventoryController::instance->GetFreeLook(id) : Ref<Item>();
}

// A bare slot yields an empty string that still takes up its field, so the looks after it keep
// their positions.
std::string IdOf(const Item* item) {
    return item ? item->Id() : std::string();
}

}  // namespace

// The index tells apart flowers of one kind: for a kind named Rose, index 2 gives Rose2 here and
// RoseNew2 in ExtraKey. Changing a key's form would leave existing saves unfound.
std::string FlowerObject::MainKey() const {
    return _flowerSettings.nameFlower + std::to_string(_saveIndex);
}

std::string FlowerObject::ExtraKey() const {
    return _flowerSettings.nameFlower + "New" + std::to_string(_saveIndex);
}

std::string FlowerObject::DecorationKey() const {
    return MainKey() + KEY_SAVE_DECORATION;
}

// The main record goes first, because it fills `_listPotDecoration`, which MergeOldDecorations
// sorts into slots when there is no decoration record yet.
void FlowerObject::LoadRecords() {
    if (Storage::HasKey(MainKey())) LoadMainRecord();
    if (Storage::HasKey(DecorationKey())) {
        LoadDecorationRecord();
    } else {
        MergeOldDecorations();
    }
    LoadExtraRecord();
}

void FlowerObject::LoadMainRecord() {
    const Record record(Storage::Get<std::string>(MainKey()), SEPARATION_FIELD);
    float happiness = 0, tick = 0, incomeTime = 0, growthTime = 0;
    if (!record.Read(happiness, tick, incomeTime, _currentLevel, growthTime, _canGrow))
        Storage::ReportDamaged(MainKey());
    _currentTick = tick;
    _currentTimeForCalculate = incomeTime;
    // Level() looks the level up with at(), which throws past the end. With five levels, a stored
    // 7 becomes 4.
    _currentLevel = std::clamp(_currentLevel, 0, TopLevel());
    _currentTimeGrowup = growthTime;
    // SetHappiness adds to the present value, so the stored figure comes back only while happiness
    // still stands at its initial 0: 0 + 73 = 73.
    if (record.Get<float>(0)) SetHappiness(happiness);

    for (std::size_t field = FIRST_LOOK_FIELD; field < FIRST_DECORATION_FIELD; ++field) {
        if (const Ref<ItemLook> look = FreeLook(record[field]).As<ItemLook>()) EquipItem(look, look->LookType());
    }
    if (Storage::HasKey(DecorationKey())) return;
    for (std::size_t field = FIRST_DECORATION_FIELD; field < record.Count(); ++field) {
        if (const Ref<Item> look = FreeLook(record[field])) _listPotDecoration.push_back(look);
    }
}

// An entry has the form 6$id@, where 6 is LeftPot. One with an unreadable slot, a filled slot or
// an unknown id is skipped, so the first of two entries for a slot wins.
void FlowerObject::LoadDecorationRecord() {
    for (const std::string& text : Record(Storage::Get<std::string>(DecorationKey()), SEPARATION_DECORATION_INFO)) {
        const Record entry(text, SEPARATION_DECARATION, Record::Empty::Drop);
        const std::optional<LooksType> slot = entry.Get<LooksType>(0);
        if (!slot || Worn(*slot)) continue;
        if (const Ref<Item> look = FreeLook(entry[1])) _positionDecoration.push_back({*slot, look});
    }
}

void FlowerObject::MergeOldDecorations() {
    for (const Ref<Item>& item : _listPotDecoration) {
        const LooksType slot = item.As<ItemLook>()->LookTypeForMerge();
        // Two old items may map to the same slot. The earlier one keeps it and the later one is
        // only logged.
        if (Worn(slot)) {
            Log::Error("{}   {}", EnumName(slot), item->Id());
        } else {
            _positionDecoration.push_back({slot, item});
        }
    }
}

void FlowerObject::LoadExtraRecord() {
    std::string styleId;
    Storage::ReadRecord(ExtraKey(), SEPARATION_FIELD, _showNotify, styleId, _boostTime);
    if (!styleId.empty()) _outfit[LooksType::Style] = FreeLook(styleId);
}

void FlowerObject::Save() {
    SaveToProps();
    for (const auto& need : _needs) need->SaveCurrentCooldown();
    Storage::SaveAll();
}

void FlowerObject::SaveState() const {
    SaveToProps();
    for (const auto& need : _needs) need->StoreCooldown();
}

void FlowerObject::SaveToProps() const {
    std::string main = Record::Join(SEPARATION_FIELD, _percentHappyness, _currentTick, _currentTimeForCalculate,
                                    _currentLevel, _currentTimeGrowup, _canGrow, IdOf(Worn(LooksType::Hat)),
                                    IdOf(Worn(LooksType::Mouth)), IdOf(Worn(LooksType::Neck)));
    // Old decorations are still written in the run that read them. Once the decoration record
    // exists, loading passes over these fields and later saves no longer carry them.
    if (!_listPotDecoration.empty()) main += SEPARATION_FIELD;
    for (const Ref<Item>& item : _listPotDecoration) main += item->Id() + SEPARATION_FIELD;

    std::string decorations;
    for (const auto& [slot, item] : _positionDecoration) {
        decorations += Record::Join(SEPARATION_DECARATION, slot, item->Id()) + SEPARATION_DECORATION_INFO;
    }

    const std::string extra = Record::Join(SEPARATION_FIELD, _showNotify, IdOf(Worn(LooksType::Style)), _boostTime);
    Storage::Set(MainKey(), main, false, true);
    Storage::Set(ExtraKey(), extra, false, true);
    Storage::Set(DecorationKey(), decorations, false, true);
}

// This sends what storage holds and not the live state, so a save has to come first for recent
// changes to be included.
void FlowerObject::MergeData() const {
    if (Storage::HasKey(MainKey())) GooglePlayController::SaveToCloud(MainKey(), Storage::Get<std::string>(MainKey()));
}
