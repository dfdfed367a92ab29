#pragma once

#include <string_view>

#include "platform/scene/Component.h"

class Image;
class Item;
class Label;
class Sprite;

/// A pooled picture of an item with a count: in the pot, in a recipe or in the forest.
class HalloweenPotItemUI : public Component {
public:
    /// The colour of a count that the inventory does not cover.
    static constexpr Color LACKING{1, 0, 0, 1};

    Event<HalloweenPotItemUI*> OnClick;

    void Describe(Fields& fields) override;

    /// Shows the view, last among its siblings, with the item's picture. The object takes the item's id as its name.
    void SetItem(Ref<::Item> item, Color tint = Color::White());
    void SetText(std::string_view text, Color color = Color::White());
    /// Also moves the view there.
    void SetPoint(Ref<SceneObject> point);
    void Click();
    /// Forgets the item, the point and whoever listened.
    void Clear(const Tracked* listener);

    const Ref<::Item>& Item() const { return _item; }
    const Ref<SceneObject>& Point() const { return _point; }

private:
    Ref<Image> _itemImage;
    Ref<Label> _count;
    Ref<::Item> _item;
    Ref<SceneObject> _point;
};
