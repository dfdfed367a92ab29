#include "flower/InitFlowerObject.h"

#include "flower/FlowerObject.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"

void InitFlowerObject::Describe(Fields& fields) {
    fields.Required("toggle", _toggle);
    fields.Required("flowerImage", _flowerImage);
    fields.Action("NotifyFlower", &InitFlowerObject::NotifyFlower);
}

void InitFlowerObject::SetFlowerImage(FlowerObject* flower) {
    _flowerObject = flower;
    _flowerImage->SetSprite(_flowerObject->FlowerSettings().imageLittleFlower);
    _toggle->SetOnWithoutNotify(_flowerObject->ShowNotify());
}

void InitFlowerObject::NotifyFlower() {
    if (_flowerObject) _flowerObject->SetShowNotify(_toggle->IsOn());
}

REGISTER_COMPONENT(InitFlowerObject);
