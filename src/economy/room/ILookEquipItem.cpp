/*
 * Ties objects in the room to the looks a flower wears. Equip events reach each component, which
 * compares the id with its own and ignores the rest; on a match the objects are shown or hidden
 * with their reactions, or a decoration is moved to suit its slot and pot. Since an object may
 * start after its look was put on, both components subscribe first and then ask the shown flower
 * what it is wearing.
 */
#include "economy/room/ILookEquipItem.h"

#include "economy/catalogue/Item.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "flower/Pot.h"
#include "ui/widgets/ScreenFit.h"

void SubscribeEquipUnequipBackground::Describe(Fields& fields) {
    fields.Required("idItem", _idItem);
    fields.Optional("holder", _holder);
    fields.Optional("look", _look);
    fields.Optional("listLook", _listLook);
    fields.Optional("updateLocalPosition", _updateLocalPosition);
}

void SubscribeEquipUnequipBackground::OnStart() {
    // This event also passes the slot, which `EquipProduct` does not take, so the lambda drops it.
    FlowerObject::EquipDecoration.Add(
        this, [this](const std::string& id, bool equip, LooksType) { EquipProduct(id, equip); });
    FlowerObject::EquipOutfit.Add(this, &SubscribeEquipUnequipBackground::EquipProduct);
    FlowerObject::UnquipDecoration.Add(this, &SubscribeEquipUnequipBackground::UnequipProduct);
    FlowerObject::UnequipOutfit.Add(this, &SubscribeEquipUnequipBackground::UnequipProduct);
    CheckProuduct();
}

void SubscribeEquipUnequipBackground::CheckProuduct() {
    const Ref<FlowerObject> flower = FlowerController::Shown();
    if (!flower) return;
    std::vector<std::string> worn = flower->WornEffects();
    for (const Ref<Item>& item : flower->ListEquipedProduct()) worn.push_back(item->Id());
    // Effects and products come from separate lists and an id may stand in both, but the reactions
    // are started only once. Passing true runs `_look` as well.
    if (std::ranges::count(worn, _idItem) > 0) EquipProduct(_idItem, true);
}

void SubscribeEquipUnequipBackground::EquipProduct(const std::string& id, bool equip) {
    if (id != _idItem) return;
    // The holder is shown before the reactions run, so they work on an active object. The flag
    // decides only about `_look`; the holder and `_listLook` follow every matching event.
    if (_holder) _holder->SetActive(true);
    for (const Ref<ILookEquipItem>& reaction : _listLook) reaction->Equip();
    if (_updateLocalPosition) Object().SetAnchoredPosition(Vec2(0));
    if (equip && _look) _look->Equip();
}

void SubscribeEquipUnequipBackground::UnequipProduct(const std::string& id, bool unEquip) {
    if (id != _idItem) return;
    if (_holder) _holder->SetActive(false);
    if (unEquip && _look) _look->UnEquip();
    for (const Ref<ILookEquipItem>& reaction : _listLook) reaction->UnEquip();
}

/// Stands a decoration where its slot and the shown pot's size say. Its object is named by the decoration's id.
class PotPositionSettings : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("point", _point);
        fields.Required("listPointSide", _listPointSide);
        fields.Optional("position", _position);
        fields.Optional("scale", _scale);
    }

private:
    struct PointPotSettings {
        void Describe(Fields& fields) {
            fields.Required("sizePot", sizePot);
            fields.Required("position", position);
            fields.Optional("isMirror", isMirror);
        }

        SizePot sizePot = SizePot::None;
        Vec2 position{0};
        bool isMirror = false;
    };
    struct PointSide {
        void Describe(Fields& fields) {
            fields.Required("looksType", looksType);
            fields.Required("pointPotSettings", pointPotSettings);
        }

        LooksType looksType = LooksType::None;
        std::vector<PointPotSettings> pointPotSettings;
    };

    void OnStart() override {
        FlowerObject::EquipDecoration.Add(this, &PotPositionSettings::EquipProduct);
        if (const Ref<FlowerObject> flower = FlowerController::Shown()) {
            // `ItemStyleContainer` names each copy after its id, so the object's own name serves
            // to look up the slot. The flag is not used by the handler.
            EquipProduct(Object().Name(), false, flower->GetPointDecoration(Object().Name()));
        }
    }

    void EquipProduct(const std::string& id, bool /*equip*/, LooksType slot) {
        if (id != Object().Name()) return;
        for (const PointSide& side : _listPointSide) {
            if (side.looksType != slot) continue;
            for (const PointPotSettings& place : side.pointPotSettings) {
                // If no entry fits the slot and the pot, the decoration stays where it is. If
                // several fit, the last one counts.
                if (place.sizePot == Pot::instance->CurrentChoosePot()) UpdateParametrs(place);
            }
        }
    }

    void UpdateParametrs(const PointPotSettings& place) {
        const float screenFactor = ScaleSize::ScaleDifference().y;
        _point->SetAnchoredPosition(place.position);
        // The position was set afresh on the line above, so this division can run on every call
        // without building up.
        if (_position) _point->SetLocalPosition(_point->LocalPosition() / screenFactor);

        Vec3 scale = _point->LocalScale();
        // The scale is read back from the object, so it may be divided only once. With a factor of
        // 0.8 a scale of 1 becomes 1.25, and a second division would make it 1.5625.
        if (_scale && !std::exchange(_initScale, true)) scale /= screenFactor;
        // The sign is set from the magnitude and not flipped, so going from a mirrored slot to a
        // plain one turns -1.25 into 1.25, and repeating a slot changes nothing.
        scale.x = place.isMirror ? -std::abs(scale.x) : std::abs(scale.x);
        _point->SetLocalScale(scale);
    }

    Ref<SceneObject> _point;
    std::vector<PointSide> _listPointSide;
    // Whether the place and the size grow with a taller screen.
    bool _position = false;
    bool _scale = false;
    bool _initScale = false;
};

REGISTER_COMPONENT(SubscribeEquipUnequipBackground);
REGISTER_COMPONENT(PotPositionSettings);
