#include "flower/view/BlueBackGround.h"

#include "care/BaseCooldownObject.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"

REGISTER_COMPONENT(BlueBackGround);

void BlueBackGround::Describe(Fields& fields) {
    fields.Required("blueBackground", _blueBackground);
    fields.Optional("activateRain", activateRain);
}

void BlueBackGround::OnCreate() {
    instance = this;
    _blueBackground->SetActive(true);
    FlowerController::OnChangeFlower.Add(this,
                                         [this](FlowerObject* newFlower, FlowerObject*) { OnChangeFlower(newFlower); });
    if (FlowerObject* shown = FlowerController::Shown()) OnChangeFlower(shown);
}

void BlueBackGround::OnChangeFlower(FlowerObject* newFlower) {
    if (_flashNeed) {
        _flashNeed->readyToUse.RemoveAll(this);
        _flashNeed->use.RemoveAll(this);
    }
    _flashNeed = newFlower->Need(FlowerCareType::Flash);
    if (!_flashNeed) return;
    _flashNeed->readyToUse.Add(this, &BlueBackGround::Check);
    _flashNeed->use.Add(this, &BlueBackGround::Deactivate);
    Check(_flashNeed);
}

void BlueBackGround::Check(BaseCooldownObject* need) {
    _blueBackground->SetActive(need->IsDue() || activateRain);
}

void BlueBackGround::Deactivate() {
    activateRain = false;
    _blueBackground->SetActive(false);
}
