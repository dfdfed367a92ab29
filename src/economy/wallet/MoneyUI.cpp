#include "economy/wallet/MoneyUI.h"

#include "core/localization/Numbers.h"
#include "economy/wallet/MoneyController.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/widgets/TextureLoad.h"

namespace {

constexpr float FLIGHT_TIME = 1;
constexpr float PULSE_SCALE = 1.2f;

}  // namespace

void MoneyUI::Describe(Fields& fields) {
    fields.Required("type", _type);
    fields.Required("countLable", _countLable);
    fields.Optional("addedCount", _addedCount);
    fields.Optional("startPosition", _startPosition);
    fields.Optional("endPosition", _endPosition);
    fields.Optional("imageCurrency", _imageCurrency);
    fields.Check(!_addedCount || (_startPosition && _endPosition), "addedCount needs both ends of its flight");
}

void MoneyUI::OnStart() {
    if (_imageCurrency) _imageCurrency->SetSprite(TextureLoad::Instance()->GetSprite(EnumName(_type)));
    MoneyController::ChangeAmount.Add(this, &MoneyUI::SetCount);
    SetCount(_type, 0);
}

void MoneyUI::SetCount(MoneyType type, int change) {
    if (type != _type) return;
    _countLable->SetText(Numbers::Count(MoneyController::GetCountMoney(_type)));
    if (_addedCount && change > 0) ShowGain(change);
}

// A gain cut short by a hidden wallet must not hang in the air once the wallet shows again.
void MoneyUI::OnDisable() {
    Tween::Kill(this);
    if (_addedCount) _addedCount->Object().SetActive(false);
    if (_endPosition) _endPosition->SetLocalScale(1);
}

void MoneyUI::ShowGain(int gain) {
    Tween::Kill(this);
    SceneObject& flyer = _addedCount->Object();
    _addedCount->SetText("+" + Numbers::Count(gain));
    flyer.SetActive(true);
    flyer.SetPosition(_startPosition->Position());
    Tween::Move(flyer, _endPosition->Position(), FLIGHT_TIME).SetTarget(this).OnComplete([this] {
        _addedCount->Object().SetActive(false);
    });
    Tween::Scale(_endPosition, PULSE_SCALE, FLIGHT_TIME / 2).SetTarget(this).OnComplete([this] {
        Tween::Scale(_endPosition, 1.f, FLIGHT_TIME / 2).SetTarget(this);
    });
}

REGISTER_COMPONENT(MoneyUI);
