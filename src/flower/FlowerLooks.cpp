// What a FlowerObject wears, and the models that show it.

#include "core/startup/LoadingManage.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "flower/Pot.h"
#include "flower/view/FlowerAnimation.h"
#include "platform/graphics/Screen.h"

namespace {

// The dictionary key for a flower whose style does not bring its own model.
constexpr const char* KEY_MODEL_DEFAULT = "Default";
/// Models that are not on show keep running, far from the camera.
constexpr Vec3 OFF_STAGE{1000, 1000, 1000};

// On a tall screen a sprout is shown smaller, and lower so that it still stands in its pot.
constexpr float TALL_SCREEN = 1.9f;
constexpr float TALL_SCREEN_SCALE = 0.8f;
constexpr float TALL_SCREEN_DROP = 0.11f;

// Each of these slots holds one item in _outfit. The style lives there too but is handled apart,
// since it can change the whole model; the other slots are decorations.
bool IsOutfit(LooksType slot) {
    return slot == LooksType::Hat || slot == LooksType::Mouth || slot == LooksType::Neck;
}

// The cast gives null for an empty slot as well as for an item that is not a look, so both pass
// silently. The flag is true for a real change of clothes; selecting and unselecting a flower
// raise the same events with false.
void AnnounceEffect(const Event<const std::string&, bool>& event, const Item* item) {
    const auto* look = dynamic_cast<const ItemLook*>(item);
    if (look && !look->AdditionalEffect().empty()) event.Raise(look->AdditionalEffect(), true);
}

// A style of another type counts as none here, so it leaves the default model in place.
Ref<ItemFlowerStyle> ModelStyleOf(const FlowerObject& flower) {
    const Ref<ItemFlowerStyle> style = flower.Worn(LooksType::Style).As<ItemFlowerStyle>();
    return style && style->StyleType() == FlowerStyleType::Model ? style : Ref<ItemFlowerStyle>();
}

void PutAway(FlowerAnimation& model) {
    model.Object().SetPosition(OFF_STAGE);
    model.Mute(true);
}

void ShowInPot(FlowerObject& flower) {
    if (Pot::instance) Pot::instance->ActivatePot(flower.SizePot());
    flower.SelectFlower();
}

}  // namespace

// Sorts the item by slot into one of two stores: _outfit for clothes and style,
// _positionDecoration for the rest. Events about effects and decorations go out only for the
// flower on show, while OnUpdateLooks is raised for each flower.
void FlowerObject::EquipItem(Item* item, LooksType slot) {
    if (IsOutfit(slot)) {
        SetOutfit(item, slot);
    } else if (slot == LooksType::Style) {
        // Stored first, because ShowWantedModel works out the model from the style that is worn.
        _outfit[slot] = item;
        ShowWantedModel();
    } else {
        // A slot holds one decoration, so the old one goes first. With a null item the slot is
        // just cleared.
        RemoveDecoration(Worn(slot));
        if (item) _positionDecoration.push_back({slot, item});
        if (item && IsShown()) EquipDecoration.Raise(item->Id(), true, slot);
    }
    OnUpdateLooks.Raise(slot);
}

// Clothes and style come off only if this very item is in the slot, so a call for an item that was
// already replaced leaves its successor alone. A decoration is found by the item, not by the slot.
void FlowerObject::UnequipItem(Item* item, LooksType slot) {
    if (IsOutfit(slot)) {
        if (Worn(slot) == item) SetOutfit(nullptr, slot);
    } else if (slot == LooksType::Style) {
        if (Worn(slot) == item) _outfit.erase(slot);
    } else {
        RemoveDecoration(item);
    }
    OnUpdateLooks.Raise(slot);
}

// Prefers a free copy from the inventory and falls back on the catalogue's product. If neither has
// the id, the flower stays without a style.
void FlowerObject::WearDefaultStyle() {
    const std::string id = ItemFlowerStyle::DefaultId(Type());
    Ref<Item> style = InventoryController::instance ? InventoryController::instance->GetFreeLook(id) : Ref<Item>();
    if (!style) style = ProductConfig::Instance().GetProduct(id);
    if (style) EquipItem(style, LooksType::Style);
}

// The old effect is announced before the slot is overwritten, since Worn reads it from there.
// Taking clothes off leaves the slot in the map with a null item, which is why ListEquipedProduct
// tests for null.
void FlowerObject::SetOutfit(Item* item, LooksType slot) {
    if (IsShown()) AnnounceEffect(UnequipOutfit, Worn(slot));
    _outfit[slot] = item;
    if (IsShown()) AnnounceEffect(EquipOutfit, item);
}

void FlowerObject::RemoveDecoration(const Item* item) {
    const auto isIt = [item](const Decoration& decoration) { return decoration.item == item; };
    if (std::ranges::none_of(_positionDecoration, isIt)) return;
    // Raised before the entry is erased, so a listener can still find its slot through
    // GetPointDecoration. A null or unknown item has already returned above, so Id() is not called
    // on it.
    if (IsShown()) UnquipDecoration.Raise(item->Id(), true);
    std::erase_if(_positionDecoration, isIt);
}

Ref<Item> FlowerObject::Worn(LooksType slot) const {
    if (const auto worn = _outfit.find(slot); worn != _outfit.end()) return worn->second;
    const auto decoration = std::ranges::find(_positionDecoration, slot, &Decoration::slot);
    return decoration == _positionDecoration.end() ? Ref<Item>() : decoration->item;
}

std::vector<Ref<Item>> FlowerObject::ListEquipedProduct() const {
    std::vector<Ref<Item>> items;
    for (const auto& [slot, item] : _outfit) {
        if (item) items.push_back(item);
    }
    for (const auto& [slot, item] : _positionDecoration) items.push_back(item);
    return items;
}

std::vector<std::string> FlowerObject::WornEffects() const {
    std::vector<std::string> effects;
    for (const LooksType slot : {LooksType::Mouth, LooksType::Neck, LooksType::Hat}) {
        const Ref<ItemLook> look = Worn(slot).As<ItemLook>();
        if (look && !look->AdditionalEffect().empty()) effects.push_back(look->AdditionalEffect());
    }
    return effects;
}

LooksType FlowerObject::GetPointDecoration(std::string_view id) const {
    for (const auto& [slot, item] : _positionDecoration) {
        if (item->Id() == id) return slot;
    }
    return LooksType::None;
}

// Finds the picture of a worn garment for this type of flower and the size of the model on show.
// The size comes from the model and not from the level, because MoveToLevel changes the level
// before the new model arrives. The shared empty image lets the getters below read a field without
// a test.
const TypeFlowerImage& FlowerObject::LookImage(LooksType slot) const {
    static const TypeFlowerImage NO_IMAGE;
    const Ref<ItemLook> look = Worn(slot).As<ItemLook>();
    if (!IsOutfit(slot) || !look || !_currentFlower) return NO_IMAGE;
    for (const LooksImage& images : look->ListLooksImage()) {
        if (images.flowerType != Type()) continue;
        const auto image = std::ranges::find(images.sprite, _currentFlower->SizeFlowe(), &TypeFlowerImage::flowerType);
        if (image != images.sprite.end()) return *image;
    }
    return NO_IMAGE;
}

Ref<Sprite> FlowerObject::GetLooksSprite(LooksType slot) const {
    return LookImage(slot).sprite;
}

Vec3 FlowerObject::GetLooksPosition(LooksType slot) const {
    return LookImage(slot).position;
}

Vec3 FlowerObject::GetLooksRotation(LooksType slot) const {
    return LookImage(slot).rotation;
}

Vec3 FlowerObject::GetLooksScale(LooksType slot) const {
    return LookImage(slot).scales;
}

bool FlowerObject::IsMirrorImage(LooksType slot) const {
    return LookImage(slot).mirror;
}

void FlowerObject::SetAlphaClothes(float alpha) {
    if (_currentFlower) _currentFlower->SetAlphaClothes(alpha);
}

// Narrower than _isSelectFlower, which SelectFlower also sets for a flower that the controller
// does not hold.
bool FlowerObject::IsShown() const {
    return FlowerController::Shown() == this;
}

std::string FlowerObject::WantedModelKey() const {
    const Ref<ItemFlowerStyle> style = ModelStyleOf(*this);
    return style ? style->Id() : KEY_MODEL_DEFAULT;
}

void FlowerObject::ShowWantedModel() {
    const std::string key = WantedModelKey();
    // An empty key means that no model was requested yet. The first request will read the worn
    // style itself, so nothing needs loading here.
    if (_modelKey.empty() || key == _modelKey) return;
    if (!_dictionaryModel.contains(key)) {
        LoadNewFlower();
        return;
    }
    _modelKey = key;
    if (_isSelectFlower) ShowInPot(*this);
}

// Drops the models of the old level once the new one arrives. Unselecting clears _isSelectFlower,
// so a caller that wants the flower to stay on show has to select it again, as MoveToLevel does.
void FlowerObject::LoadFlowerByLevel() {
    UnselectFlower();
    RequestModel(true);
}

void FlowerObject::LoadNewFlower() {
    RequestModel(false);
}

void FlowerObject::RequestModel(bool replace) {
    // Set at the request and not on arrival, so equipping the same style again while its model is
    // on its way starts no second load.
    _modelKey = WantedModelKey();
    const Ref<ItemFlowerStyle> style = ModelStyleOf(*this);
    std::string path = style ? style->GetPathForModel(SizeFlowe()) : std::string();
    // A style without a model for this size falls back on the level's own template, but the result
    // is still filed under the style's key.
    if (path.empty()) path = Level().look;

    ++_modelsOnTheirWay;
    LoadingManage::Instance()->AddLoading<FlowerAnimation>(
        path,
        [self = Ref(this), key = _modelKey, replace](const Ref<FlowerAnimation>& original) {
            // The flower may be gone by the time the template arrives.
            if (!self) return;
            --self->_modelsOnTheirWay;
            self->PlaceModel(original, key, replace);
        },
        [self = Ref(this)] {
            if (self) --self->_modelsOnTheirWay;
            // Raised on failure too, so that whoever waits for the load can go on.
            // OnFlowerModelLoaded is left for real arrivals.
            OnLoadedFlower.Raise();
        });
}

void FlowerObject::PlaceModel(const Ref<FlowerAnimation>& original, const std::string& key, bool replace) {
    if (replace) {
        // The dictionary is emptied before the first Destroy, so nothing that runs meanwhile can
        // find a dying model in it.
        for (const auto& [oldKey, model] : std::exchange(_dictionaryModel, {})) model->Object().Destroy();
    }
    // One key can arrive twice: changing from style A to B and back to A before A has loaded
    // requests A again. The second arrival is not cloned.
    if (!_dictionaryModel.contains(key)) {
        _currentFlower = Clone(original, FlowerController::instance->GetPoint());
        _dictionaryModel[key] = _currentFlower;
        _currentFlower->Init(this);
        // A new model waits off stage; if the flower is selected, the call below brings out the
        // wanted one.
        PutAway(*_currentFlower);
    }
    OnLoadedFlower.Raise();
    OnFlowerModelLoaded.Raise();
    if (_isSelectFlower) ShowInPot(*this);

    // The style may have gone back to one of the replaced models while this one was on its way.
    if (replace && key != _modelKey) LoadNewFlower();
}

void FlowerObject::SelectFlower() {
    // Set even without a model, so that PlaceModel shows the first one as soon as it arrives.
    _isSelectFlower = true;
    if (!_currentFlower) return;

    // If the wanted model is still loading, the current one stays on show.
    if (const auto wanted = _dictionaryModel.find(WantedModelKey()); wanted != _dictionaryModel.end()) {
        _currentFlower = wanted->second;
    }
    for (const auto& [key, model] : _dictionaryModel) {
        if (model != _currentFlower) PutAway(*model);
    }

    // A screen of 1000 by 2000 has a ratio of 2 and shrinks the sprout; one of 1000 by 1500 does
    // not.
    const bool shrink = _currentFlower->SizeFlowe() == SizeFlower::Little && Type() != FlowerType::Lily &&
                        Screen::Size().y / Screen::Size().x >= TALL_SCREEN;
    _currentFlower->Object().SetPosition({0, shrink ? -TALL_SCREEN_DROP : 0, 0});
    _currentFlower->Object().SetLocalScale(shrink ? TALL_SCREEN_SCALE : 1);
    _currentFlower->Mute(false);
    _currentFlower->SelectFlower();

    if (!IsShown()) return;
    // Walks over a copy, because a listener may change the decorations while the loop runs. The
    // false marks a flower coming on show, not a new purchase being put on.
    for (const auto& [slot, item] : std::vector(_positionDecoration)) EquipDecoration.Raise(item->Id(), false, slot);
    for (const std::string& effect : WornEffects()) EquipOutfit.Raise(effect, false);
}

// The mirror of SelectFlower: it takes back the same decorations and effects, again with false,
// while the flower keeps wearing them.
void FlowerObject::UnselectFlower() {
    _isSelectFlower = false;
    if (!_currentFlower) return;

    PutAway(*_currentFlower);
    if (!IsShown()) return;
    for (const auto& [slot, item] : std::vector(_positionDecoration)) UnquipDecoration.Raise(item->Id(), false);
    for (const std::string& effect : WornEffects()) UnequipOutfit.Raise(effect, false);
}
