/*
 * Shows or hides the rain behind the window according to the shown flower's need for a flash. Each
 * switch of flower watches that need anew and checks it at once.
 */
#include "flower/view/BlueBackGround.h"

#include "care/BaseCooldownObject.h"
#include "flower/FlowerObject.h"

REGISTER_COMPONENT(BlueBackGround);

void BlueBackGround::Describe(Fields& fields) {
    fields.Required("blueBackground", _blueBackground);
    fields.Optional("activateRain", activateRain);
}

void BlueBackGround::OnCreate() {
    instance = this;
    // This has to precede the base call, which may run Check straight away and settle the real
    // state.
    _blueBackground->SetActive(true);
    ShownFlowerView::OnCreate();
}

void BlueBackGround::OnChangeFlower(FlowerObject& newFlower) {
    BaseCooldownObject& flash = *newFlower.Need(FlowerCareType::Flash);
    Watch(flash.readyToUse, [this] { Check(); });
    Watch(flash.use, [this] { Deactivate(); });
    Check();
}

void BlueBackGround::Check() {
    _blueBackground->SetActive(CurrentFlower()->IsDue(FlowerCareType::Flash) || activateRain);
}

void BlueBackGround::Deactivate() {
    // Clearing the flag keeps a later Check from bringing the rain back unless the need is due.
    activateRain = false;
    _blueBackground->SetActive(false);
}
