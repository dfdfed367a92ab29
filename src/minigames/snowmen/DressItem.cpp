/*
 * Draws a piece of clothing in one of two looks, worn or upright, and switches between them when a
 * drop lands on a target with points; a flag of that target picks the look.
 */
#include "minigames/snowmen/DressItem.h"

#include "economy/catalogue/ProductConfig.h"
#include "platform/widgets/Image.h"
#include "ui/drag/DropObject.h"

REGISTER_COMPONENT(DressItem);

void SnowmanItemInfo::Describe(Fields& fields) {
    fields.Required("dropObjectType", dropObjectType);
    fields.Required("id", id).Names("catalogue id");
    fields.Optional("offset", offset);
    fields.Optional("rotation", rotation);
    fields.Optional("scale", scale);
}

void SnowmanItemInfo::ShowIn(Image& image, bool worn) const {
    image.SetSprite(ProductConfig::Instance().GetProduct(id)->ProductSprite());
    image.Object().SetLocalPosition(worn ? offset : Vec3(0));
    image.Object().SetLocalScale(worn ? scale : Vec3(1));
    image.Object().SetEuler(worn ? rotation : Vec3(0));
}

void DressItem::Describe(Fields& fields) {
    BaseDragObject::Describe(fields);
    fields.Required("dressImage", _dressImage);
}

void DressItem::OnCreate() {
    BaseDragObject::OnCreate();
    GetDragObject()->OnDropDragObject.Add(this, [this](DragObject*, DropObject* target) {
        // A drag that ends on no target, or on one of another kind, keeps the look it had.
        if (!target) return;
        if (const auto slots = target->GetBaseDropObject().As<DropObjectWithPoint>()) UseOffset(slots->UseOffset());
    });
}

void DressItem::SetItem(const SnowmanItemInfo& info) {
    _info = info;
    Object().SetName(info.id);
    GetDragObject()->SetDragType(info.dropObjectType);
    // A pooled piece may still look worn from its last use, so it starts upright.
    UseOffset(false);
}
