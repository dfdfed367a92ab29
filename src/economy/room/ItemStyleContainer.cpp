/*
 * Loads the room object of each look on first demand and stands it at the point of the scene that
 * suits the look. Equip events and a change of flower ask for an id; the first request starts the
 * loading, and the finished copy is named, stored, placed and announced. The table of ids is
 * shared by all these steps: an empty entry marks an object still on its way.
 */
#include "economy/room/ItemStyleContainer.h"

#include "core/startup/LoadingManage.h"
#include "economy/catalogue/ProductConfig.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"

namespace {

bool IsMadeForWaterPots(const ItemLook& look) {
    // The order of the sizes does not matter, but the set must be exact: a background for just one
    // of the two, or for a third size as well, does not match.
    return dynamic_cast<const ItemLookBackground*>(&look) &&
           std::ranges::is_permutation(look.ListSizePots(), std::array{SizePot::Water, SizePot::BigWater});
}

}  // namespace

TypePoint ItemStyleContainer::GetTypePointByTypeLook(const ItemLook& look) {
    // Has to come before the switch, which would send a look of type `BackGround` to the back.
    if (IsMadeForWaterPots(look)) return TypePoint::WaterPot;
    switch (look.LookType()) {
        case LooksType::Hat:
        case LooksType::Mouth:
        case LooksType::Neck: return TypePoint::AdditionalEffect;
        case LooksType::BackGround: return TypePoint::Back;
        case LooksType::Pot: return TypePoint::Pot;
        case LooksType::LeftPot:
        case LooksType::RightPot:
        case LooksType::PotDecaration: return TypePoint::Ground;
        case LooksType::Body: return TypePoint::FlowerDecoration;
        case LooksType::BackLeft:
        case LooksType::BackRight:
        case LooksType::BackDecoration: return TypePoint::BackgroundLeftRight;
        default: return TypePoint::None;
    }
}

void ItemStyleContainer::PointSetting::Describe(Fields& fields) {
    fields.Required("parent", parent);
    fields.Required("typePoint", typePoint);
}

void ItemStyleContainer::OnCreate() {
    Instance = this;
    // The two events pass different arguments after the id, and the parameter pack lets one
    // handler serve both.
    const auto request = [this](const std::string& id, auto...) { AddItemStyle(id); };
    FlowerObject::EquipDecoration.Add(this, request);
    FlowerObject::EquipOutfit.Add(this, request);
    FlowerController::OnChangeFlower.Add(this, [this](FlowerObject* next, FlowerObject*) { CheckProuduct(next); });
}

void ItemStyleContainer::CheckProuduct(const FlowerObject* flower) {
    if (!flower) return;
    for (const std::string& effect : flower->WornEffects()) AddItemStyle(effect);
}

void ItemStyleContainer::AddItemStyle(const std::string& id) {
    // The empty entry is made before loading starts, so a repeated request stops here, whether the
    // object is still loading or already placed.
    if (!_dictionaryLoadedObject.try_emplace(id).second) return;
    LoadingManage::Instance()->AddLoading<SceneObject>(PATH_LOAD_STYLE_ITEM + id,
                                                       [self = Ref(this), id](const Ref<SceneObject>& original) {
                                                           // Loading may end after the container is gone, and
                                                           // then nothing is placed.
                                                           if (self) self->Place(id, *original);
                                                       });
}

void ItemStyleContainer::Place(const std::string& id, const SceneObject& original) {
    const Ref<SceneObject> copy = original.Clone();
    copy->SetName(id);
    // Stored before `OnLoadItem` is raised, so that a listener can already get the object from
    // `TryGetItem`.
    _dictionaryLoadedObject[id] = copy;
    if (const auto look = ProductConfig::Instance().GetProduct(id).As<ItemLook>()) {
        SetGOByPoint(*copy, GetTypePointByTypeLook(*look));
    }
    OnLoadItem.Raise();
}

Ref<SceneObject> ItemStyleContainer::TryGetItem(const std::string& id) const {
    // Uses `find` because an entry added by a mere question would make `AddItemStyle` take the
    // object for requested.
    const auto entry = _dictionaryLoadedObject.find(id);
    return entry == _dictionaryLoadedObject.end() ? Ref<SceneObject>() : entry->second;
}

void ItemStyleContainer::SetGOByPoint(SceneObject& object, TypePoint typePoint) const {
    if (const Ref<SceneObject> parent = GetParent(typePoint)) Attach(object, parent);
}

Ref<SceneObject> ItemStyleContainer::GetParent(TypePoint typePoint) const {
    const auto point = std::ranges::find(_listPointSettings, typePoint, &PointSetting::typePoint);
    return point == _listPointSettings.end() ? Ref<SceneObject>() : point->parent;
}

void ItemStyleContainer::Attach(SceneObject& object, SceneObject* parent) {
    object.SetParent(parent);
    // Set after the change of parent, as both values are relative to it. The rotation is left
    // alone.
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(1);
}

REGISTER_COMPONENT(ItemStyleContainer);
