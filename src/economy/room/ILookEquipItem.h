#pragma once

#include "platform/scene/Component.h"

/// Something that a room object does when its look is shown or hidden. `Equip` may come twice in a row.
class ILookEquipItem : public Component {
public:
    virtual void Equip() = 0;
    virtual void UnEquip() {}
};

/// Shows the objects of one look while the shown flower wears it, and runs their reactions.
class SubscribeEquipUnequipBackground : public Component {
public:
    void Describe(Fields& fields) override;
    const std::string& GetId() const { return _idItem; }

private:
    void OnStart() override;
    void CheckProuduct();
    void EquipProduct(const std::string& id, bool equip);
    void UnequipProduct(const std::string& id, bool unEquip);

    std::string _idItem;
    Ref<SceneObject> _holder;
    /// Reacts to the player putting the look on or taking it off, but not to a change of flower.
    Ref<ILookEquipItem> _look;
    std::vector<Ref<ILookEquipItem>> _listLook;
    bool _updateLocalPosition = false;
};
