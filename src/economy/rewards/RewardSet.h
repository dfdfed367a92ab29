#pragma once

#include <string>
#include <vector>

#include "economy/catalogue/ItemTypes.h"
#include "platform/scene/Component.h"

class Image;
class Item;

/// One member of a collection set: in colour once it is owned.
class RewardComplete : public Component {
public:
    void Describe(Fields& fields) override;

    void SetProduct(Ref<Item> item);
    void CheckBuyingItem();

private:
    Ref<Image> _mainSprite;
    Ref<Item> _item;
};

/// A collection set: a drawer in one tab of the shop that shows its members, and a reward for owning them all. Holding
/// the reward is what marks the set as paid.
class RewardSet : public Component {
public:
    void Describe(Fields& fields) override;

    /// Slides the drawer out, or back.
    void OnClick();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnOpenCategory(ShopCategory category);
    void CheckCompletion();
    /// Lifts the foot of the list above the drawer's handle, or above the whole drawer once it is out, so that no row
    /// lies hidden under it; away from the drawer's tab the list reaches down again.
    void MakeRoom(float room);

    /// The reward, whose entry lists the members.
    std::string _id;
    ShopCategory _activateOnShopCategory = ShopCategory::None;
    Ref<SceneObject> _container;
    Ref<Image> _mainSprite;
    Ref<Image> _glowBack;
    Ref<RewardComplete> _example;
    Ref<SceneObject> _grid;
    /// The shop's list, which ends above the drawer: `handleRoom` above its foot at rest, and the drawer's travel more
    /// once it is out.
    Ref<SceneObject> _list;
    float _handleRoom = 0;

    Vec3 _startPosition{0};
    float _listFoot = 0;
    bool _show = false;
};

/// The window that celebrates a completed collection set.
class SummerEventShowHide : public Component {
public:
    static inline Ref<SummerEventShowHide> instance;

    void Describe(Fields& fields) override;

    void ShowWindow();
    void HideWindow();

private:
    void OnCreate() override { instance = this; }

    Ref<SceneObject> _holder;
};
