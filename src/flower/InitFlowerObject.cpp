#include "flower/InitFlowerObject.h"

#include "core/localization/LocalizationManager.h"
#include "flower/FlowerObject.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

void InitFlowerObject::Describe(Fields& fields) {
    fields.Required("toggle", _toggle);
    fields.Required("flowerImage", _flowerImage);
    fields.Optional("flowerName", _flowerName);
    fields.Action("NotifyFlower", &InitFlowerObject::NotifyFlower);
}

// The window holds the language buttons, so a name must follow a change made while it is open.
void InitFlowerObject::OnCreate() {
    LocalizationManager::onLanguageChenged.Add(this, &InitFlowerObject::ShowName);
}

void InitFlowerObject::SetFlowerImage(FlowerObject* flower) {
    _flowerObject = flower;
    _flowerImage->SetSprite(_flowerObject->FlowerSettings().imageLittleFlower);
    _toggle->SetOnWithoutNotify(_flowerObject->ShowNotify());
    ShowName();
}

void InitFlowerObject::ShowName() {
    // A kind's catalogue entry, and so the key of its name, is its stem.
    if (_flowerName && _flowerObject) {
        _flowerName->SetText(LocalizationManager::Get(_flowerObject->FlowerSettings().nameFlower));
    }
}

void InitFlowerObject::NotifyFlower() {
    if (_flowerObject) _flowerObject->SetShowNotify(_toggle->IsOn());
}

REGISTER_COMPONENT(InitFlowerObject);
