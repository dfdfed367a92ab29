/*
 * Keeps what the player owns as a list of records, with live objects beside it: a copy for each
 * look, one copy for each other id, and an object for each flower. On creation it rebuilds both
 * from the stored text, runs the one-time grants and only then lets the game clock calculate.
 * AddItem is the way in for gains; a flower's extras come back to it through the market, so it can
 * be entered again while a flower is being added. Uses and removals change only the records, and
 * the getters compare the live objects with the records to leave out what is gone.
 */
#include "economy/inventory/InventoryController.h"

#include <limits>

#include "core/Record.h"
#include "core/Storage.h"
#include "core/clock/TimerSystem.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/market/MarketController.h"
#include "flower/FlowerObject.h"
#include "platform/graphics/Sprite.h"
#include "services/NotificationTest.h"
#include "services/cloud/GoogleAuthorizationCheck.h"
#include "services/cloud/GooglePlayController.h"

namespace {

/// Far more than can be worn; a damaged count must not fill the memory with copies of a look.
constexpr int MOST_COPIES_IN_A_RECORD = 100;
constexpr const char* RECORD_END = "$$$";
constexpr const char* FREE_FLOWER = "Begonia";
/// Comes with every flower but the free one.
constexpr const char* FLOWER_BONUS = "maxEnergy3";
/// The comb, which comes with the sleepy flower.
constexpr const char* CAMP = "Camp";

// The pointer form of dynamic_cast gives null instead of throwing, and a class derived from Kind
// passes too.
template <class Kind>
bool Is(const Item& item) {
    return dynamic_cast<const Kind*>(&item) != nullptr;
}

// Tells whether a further purchase raises the count of the held record instead of adding another
// record.
bool Stacks(const Item& item) {
    return Is<ItemActivate>(item) || Is<ItemConsumable>(item);
}

bool IsHidden(const Item& item) {
    return !Is<ItemActivate>(item) && item.Category() == ShopCategory::None;
}

int AddUpToLimit(int count, int more) {
    // The sum is made in 64 bits: 2147483647 + 1 gives 2147483648 there and comes back as
    // 2147483647, where an int would overflow.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{count} + more, std::numeric_limits<int>::max()));
}

}  // namespace

InventoryController::InventoryController() = default;
InventoryController::~InventoryController() = default;

void InventoryController::OnCreate() {
    // Must be set before the migrations, whose grants reach this object through the static
    // reference.
    instance = this;
    // Added before Load, so that a flower which finishes while Load is still running is counted.
    FlowerObject::OnLoadedFlower.Add(this, &InventoryController::LoadedFlower);
    Load();
    RunMigrations();
    TimerSystem::instance->SetCanCalculate(true);
}

void InventoryController::Load() {
    // Without a stored inventory there is nothing to merge either, so the whole step is left out.
    if (!Storage::HasKey(KEY_FOR_SAVE)) return;
    // Save ends every record with the mark, so two records read "a$$$b$$$" and split into three
    // pieces; the empty last one is dropped.
    for (const std::string& text : Record(Storage::Get<std::string>(KEY_FOR_SAVE), RECORD_END, Record::Empty::Drop)) {
        LoadRecord(text);
    }
    // The flowers come last, so that they find the looks they wore.
    for (const InventoryItem& record : std::vector(_listBuyingItems)) {
        // The loop walks a copy of the list, so records added while a flower is set up cannot
        // invalidate it.
        if (!record.isFlower) continue;
        FlowerObject& flower = *_listFlower.emplace_back(std::make_unique<FlowerObject>());
        // Never empty here: LoadRecord keeps a flower record only when its product is an
        // ItemFlower.
        const Ref<ItemFlower> product = ProductConfig::Instance().GetProduct(record.id).As<ItemFlower>();
        flower.InitSettings(product->FlowerSettings(), record.count);
        MarkFirstFlower(flower);
        OnAddFlower.Raise();
    }
    // Needs the flowers built above, since each of them sends its own data.
    MergeData();
}

void InventoryController::LoadRecord(const std::string& text) {
    // Done before the record is judged, so that even an unusable record keeps its index reserved.
    // An index of 4 makes the next flower's index at least 5, in whatever order the records come.
    if (const std::optional<int> index = InventoryItem::FlowerIndexIn(text)) {
        _countFlower = std::max(_countFlower, AddUpToLimit(*index, 1));
    }

    std::optional<InventoryItem> record = InventoryItem::Parse(text);
    // An item is never used below none, while a flower's count is its index.
    if (record && !record->isFlower && record->count < 0) record.reset();
    const Ref<Item> product = record ? ProductConfig::Instance().GetProduct(record->id) : Ref<Item>();
    if (!product || (record->isFlower && !Is<ItemFlower>(*product))) {
        Log::Error("The inventory keeps a record that it cannot use: {}", text);
        // Kept so that the next save writes the text back unchanged. It has no id, so lookups by
        // id pass over it.
        _listBuyingItems.push_back(InventoryItem::Unreadable(text));
        return;
    }
    // A repeated record of an item that can be bought once is dropped here and is gone from the
    // next save.
    if (product->OnlyOneBuy() && ContainsItem(record->id)) return;

    // Parse leaves this mark when the text holds no strength, and the catalogue then supplies that
    // of a fresh unit.
    if (record->strength == InventoryItem::FULL_STRENGTH) record->strength = product->Settings()->strength;
    if (product->Category() == ShopCategory::None) record->isNewItem = false;
    // Each copy of a look is worn by itself, so each has a record of its own.
    const int copies = Is<ItemLook>(*product) && record->count > 1 ? std::exchange(record->count, 1) : 1;
    // A look with a count of 3 becomes three records of count 1, and one with 500 becomes 100.
    // Anything else is added once with its count untouched.
    for (int copy = 0; copy < std::min(copies, MOST_COPIES_IN_A_RECORD); ++copy) AddRecord(*record, *product);
}

void InventoryController::RunMigrations() {
    // Marked also when there was nothing to grant: a flower bought later brings its own bonus.
    if (!Storage::HasKey(KEY_UPDATE_MAX_ENERGY)) {
        // The free flower brings no bonus, hence one less: a next index of 4 gives three grants,
        // and 0 gives -1, which is clamped to none.
        const int grants = std::clamp(_countFlower - 1, 0, Energy::MAX_ENERGY);
        for (int grant = 0; grant < grants; ++grant) MarketController::Grant(FLOWER_BONUS);
        Storage::Set(KEY_UPDATE_MAX_ENERGY, 1, true, true);
    }
    // Asks the live flowers, so it can run only after Load has built them.
    if (!Storage::HasKey(KEY_UPDATE_CAMP) && ContainsFlower(FlowerType::Sleepy) && !ContainsItem(CAMP)) {
        MarketController::Grant(CAMP);
    }
    // Written whether or not the item was granted, so the check above can pass on one start at
    // most.
    Storage::Set(KEY_UPDATE_CAMP, 1, false, true);
}

void InventoryController::LoadedFlower() {
    // With three flowers the first two calls return and the third raises the event. Once it has
    // been raised, flowers added later no longer count.
    if (_loadedEnd || ++_loadedCountFlower < _listFlower.size()) return;
    _loadedEnd = true;
    OnFlowerLoaded.Raise();
}

void InventoryController::AddItem(const Item& product) {
    // Such an item takes effect at once through a temporary clone, and this path adds no record,
    // raises no event and saves nothing.
    if (Is<ItemActivate>(product) && product.Settings()->activateByBuy) {
        static_cast<ItemActivate&>(*ProductConfig::Clone(product.Settings())).ActivateProduct();
        return;
    }

    if (const auto* flower = dynamic_cast<const ItemFlower*>(&product)) {
        AddFlower(*flower);
    } else if (const auto held = RecordOf(product.Id()); held != _listBuyingItems.end() && Stacks(product)) {
        // Holding 3 and gaining 5 gives 8; the strength left in the current unit stays as it is.
        held->count = AddUpToLimit(held->count, product.CountForOneBuy());
    } else {
        // Reached by the first gain of a stacking item and by every gain of one that does not
        // stack, so one id can have several records.
        AddRecord(
            {.id = product.Id(),
             .count = product.CountForOneBuy(),
             .isNewItem = !IsHidden(product),
             .inventoryItemType = Is<ItemConsumable>(product) ? InventoryItemType::Strength : InventoryItemType::None,
             .strength = product.Settings()->strength},
            product);
    }
    // Raised before the save, so that a change which a handler makes to the records is stored with
    // it.
    OnAddItem.Raise();
    Save();
}

// Makes the live object that belongs to a record. A flower gets only its record here, because Load
// and AddFlower build the flower object themselves.
void InventoryController::AddRecord(InventoryItem record, const Item& product) {
    if (Is<ItemLook>(product)) {
        _listLook.push_back(ProductConfig::Clone(product.Settings()));
        _listLook.back()->isNewItem = record.isNewItem;
    } else if (!Is<ItemFlower>(product)) {
        std::unique_ptr<Item>& copy = _stacks[record.id];
        // A copy left from an earlier holding is used again, so references to it still point to
        // the right item.
        if (!copy) copy = ProductConfig::Clone(product.Settings());
        copy->isNewItem = record.isNewItem;
    }
    // Moved last, since the id and the new mark are read above.
    _listBuyingItems.push_back(std::move(record));
}

void InventoryController::AddFlower(const ItemFlower& product) {
    // The flower takes the old value as its index and the next one is reserved at once: from 2,
    // this flower gets 2 and the counter becomes 3.
    const int index = std::exchange(_countFlower, AddUpToLimit(_countFlower, 1));
    // Comes before the grants below, because each of them can save and the stored list must
    // already name the flower.
    _listBuyingItems.push_back({.id = product.Id(), .count = index, .isFlower = true});
    if (product.Id() != FREE_FLOWER) MarketController::Grant(FLOWER_BONUS);
    // Granted first, so that the flower wears the owned copy and the wardrobe shows it as worn.
    MarketController::Grant(ItemFlowerStyle::DefaultId(product.FlowerSettings().flowerType));
    for (const std::string& id : product.AdditionalItems()) {
        // Extras already held are not given again when another flower brings the same ones.
        if (!ContainsItem(id)) MarketController::Grant(id);
    }

    FlowerObject& flower = *_listFlower.emplace_back(std::make_unique<FlowerObject>());
    flower.InitSettings(product.FlowerSettings(), index);
    MarkFirstFlower(flower);
    OnAddFlower.Raise();
}

void InventoryController::MarkFirstFlower(FlowerObject& flower) {
    // Both loading and buying come through here, so only the first flower since creation is
    // selected.
    if (!std::exchange(_isFirstFlower, true)) flower.SetIsSelectFlower(true);
}

bool InventoryController::UseItem(std::string_view id, int count, int strength) {
    const auto record = RecordOf(id);
    if (record == _listBuyingItems.end() || record->count <= 0) return false;

    // Whole units are taken when asked for or when the item has no strength. The request is
    // refused, with nothing changed, if it exceeds the units held.
    if (strength == InventoryItem::FULL_STRENGTH || record->inventoryItemType != InventoryItemType::Strength) {
        if (count > record->count) return false;
        record->count -= count;
    } else if (record->strength -= strength; record->strength <= 0) {
        // With 5 left, a use of 8 gives -3: one unit goes and the next starts at full strength.
        // The missing 3 are not taken from it.
        --record->count;
        record->strength = ProductConfig::Instance().GetProduct(id)->Settings()->strength;
    }
    // Erasing ends the iterator's validity, so nothing may touch the record after this.
    if (record->count == 0) _listBuyingItems.erase(record);
    OnAddItem.Raise();
    return true;
}

void InventoryController::RemoveItem(const Item& product) {
    const auto record = RecordOf(product.Id());
    if (record == _listBuyingItems.end()) return;
    // Only the record goes. The live copy stays in its list, which keeps references to it valid,
    // and the getters stop listing it.
    _listBuyingItems.erase(record);
    OnAddItem.Raise();
}

void InventoryController::RemoveNew(std::string_view id) {
    // Looks for a record that is still new, not just the first of the id: two new copies of a look
    // take two calls.
    const auto record = std::ranges::find_if(
        _listBuyingItems, [id](const InventoryItem& each) { return each.isNewItem && each.id == id; });
    if (record != _listBuyingItems.end()) record->isNewItem = false;
}

std::vector<InventoryItem>::iterator InventoryController::RecordOf(std::string_view id) {
    // Unreadable records have an empty id, so an empty search must not find them.
    return id.empty() ? _listBuyingItems.end() : std::ranges::find(_listBuyingItems, id, &InventoryItem::id);
}

const InventoryItem* InventoryController::FindItem(std::string_view id) const {
    const auto record = std::ranges::find(_listBuyingItems, id, &InventoryItem::id);
    return id.empty() || record == _listBuyingItems.end() ? nullptr : &*record;
}

int InventoryController::CountOf(std::string_view id) const {
    int count = 0;
    for (const InventoryItem& record : _listBuyingItems) {
        // A flower's count is its save index, so the sum is a number of units only for other
        // items.
        if (record.id == id) count += record.count;
    }
    return count;
}

bool InventoryController::ContainsFlower(FlowerType type) const {
    return std::ranges::count(_listFlower, type, &FlowerObject::Type) > 0;
}

bool InventoryController::ContainsNewItem() const {
    return std::ranges::any_of(_listBuyingItems,
                               [](const InventoryItem& record) { return record.isNewItem && !record.isFlower; });
}

Ref<Item> InventoryController::GetFreeLook(std::string_view id) const {
    for (const Ref<Item>& look : GetListLooks()) {
        if (look->Id() == id && !IsEquipedProduct(look)) return look;
    }
    return {};
}

const FlowerObject* InventoryController::WearerOf(const Item* product) const {
    for (const auto& flower : _listFlower) {
        // Compares addresses, not ids, so of two copies of one look only the copy actually worn
        // matches.
        if (std::ranges::count(flower->ListEquipedProduct(), product) > 0) return flower.get();
    }
    return nullptr;
}

Ref<Sprite> InventoryController::IsEquppedFlower(const Item* product) const {
    const FlowerObject* wearer = WearerOf(product);
    return wearer ? wearer->FlowerSettings().imageLittleFlower : Ref<Sprite>();
}

void InventoryController::UnequipItem(Item* product, LooksType lookType) {
    for (const Ref<FlowerObject>& flower : GetFlowers()) flower->UnequipItem(product, lookType);
}

std::vector<Ref<FlowerObject>> InventoryController::GetFlowers() const {
    std::vector<Ref<FlowerObject>> flowers;
    for (const auto& flower : _listFlower) flowers.emplace_back(flower.get());
    return flowers;
}

std::vector<Ref<Item>> InventoryController::GetListLooks() const {
    std::map<std::string_view, int> records;
    for (const InventoryItem& record : _listBuyingItems) ++records[record.id];
    std::vector<Ref<Item>> looks;
    for (const auto& look : _listLook) {
        // Each record admits one copy. With one record left for two copies of a look, the first
        // sees 1 and is listed, and the second sees 0 and is left out.
        if (records[look->Id()]-- > 0) looks.emplace_back(look.get());
    }
    return looks;
}

std::vector<Ref<Item>> InventoryController::HeldStacks() const {
    std::vector<Ref<Item>> items;
    for (const InventoryItem& record : _listBuyingItems) {
        const auto stack = _stacks.find(record.id);
        // Only the first record of an id passes, so an item with several records is listed once.
        if (stack != _stacks.end() && FindItem(record.id) == &record) items.emplace_back(stack->second.get());
    }
    return items;
}

std::vector<Ref<ItemGrowUp>> InventoryController::GetListGrowUpElixir() const {
    std::vector<Ref<ItemGrowUp>> elixirs;
    for (const Ref<Item>& item : HeldStacks()) {
        if (const Ref<ItemGrowUp> elixir = item.As<ItemGrowUp>()) elixirs.push_back(elixir);
    }
    return elixirs;
}

std::vector<Ref<Item>> InventoryController::GetItems() const {
    std::vector<Ref<Item>> items = HeldStacks();
    std::erase_if(items, [](const Ref<Item>& item) { return IsHidden(*item); });
    return items;
}

std::vector<Ref<Item>> InventoryController::GetHiddenItems() const {
    std::vector<Ref<Item>> items = HeldStacks();
    std::erase_if(items, [](const Ref<Item>& item) { return !IsHidden(*item); });
    return items;
}

// The writing below happens only while the timer is saving, or when there is no timer; any other
// call is handed on to the timer.
void InventoryController::Save() {
    // The flowers live on game time, so they are stored only together with the stamp from which the next start
    // catches up; otherwise a kill would have them live the time since that stamp twice.
    if (TimerSystem::instance && !TimerSystem::instance->IsSaving()) return TimerSystem::instance->Save();

    std::string text;
    // An unreadable record gives back its original text, so it survives any number of saves.
    for (const InventoryItem& record : _listBuyingItems) text += record.ToText() + RECORD_END;
    Storage::Set(KEY_FOR_SAVE, text, true, true);

    // Every need schedules its reminder anew as it is saved.
    NotificationTest::ClearNotification();
    // Must follow the clearing, which would otherwise remove the reminders that these saves
    // schedule.
    for (const auto& flower : _listFlower) flower->Save();
}

void InventoryController::MergeData() const {
    if (!GoogleAuthorizationCheck::NeedMerge()) return;
    // Sends the text as it is stored, so changes made in memory since the last save are not in it.
    GooglePlayController::SaveToCloud(KEY_FOR_SAVE, Storage::Get<std::string>(KEY_FOR_SAVE));
    for (const auto& flower : _listFlower) flower->MergeData();
}

REGISTER_COMPONENT(InventoryController);
