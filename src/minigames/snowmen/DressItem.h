#pragma once

#include "ui/drag/DragObject.h"

class Image;

/// A hat or a scarf, and how its picture sits on a snowman.
struct SnowmanItemInfo {
    void Describe(Fields& fields);
    /// Shows the item in an image: as worn, or else upright and centred.
    void ShowIn(Image& image, bool worn) const;

    DropObjectType dropObjectType = DropObjectType::None;
    std::string id;
    Vec3 offset{0};
    Vec3 rotation{0};
    Vec3 scale{1};
};

/// A piece of clothing that is dragged between the shelves and the snowman.
class DressItem : public BaseDragObject {
public:
    void Describe(Fields& fields) override;

    void SetItem(const SnowmanItemInfo& info);
    void UseOffset(bool on) { _info.ShowIn(*_dressImage, on); }
    const std::string& IdItem() const { return _info.id; }

private:
    void OnCreate() override;

    Ref<Image> _dressImage;
    SnowmanItemInfo _info;
};
