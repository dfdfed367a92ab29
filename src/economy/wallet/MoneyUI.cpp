#include "economy/wallet/MoneyUI.h"

#include <utility>
#include <vector>

#include "core/localization/Numbers.h"
#include "economy/wallet/MoneyController.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Pointer.h"
#include "ui/widgets/SceneReferences.h"
#include "ui/widgets/TextureLoad.h"

namespace {

constexpr float FLIGHT_TIME = 1;
constexpr float PULSE_SCALE = 1.2f;

/// The sorting order that the nearest canvas gives the object's tree.
int OrderOf(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetInParents<Canvas>();
    return canvas ? canvas->SortingOrder() : 0;
}

/// Whether `a` is drawn after `b`, over it: at a higher order, or at the same one later in the hierarchy.
bool IsDrawnAfter(const SceneObject& a, const SceneObject& b) {
    if (OrderOf(a) != OrderOf(b)) return OrderOf(a) > OrderOf(b);
    const auto path = [](const SceneObject& object) {
        std::vector<const SceneObject*> up;
        for (const SceneObject* at = &object; at; at = at->Parent().Get()) up.insert(up.begin(), at);
        return up;
    };
    const std::vector<const SceneObject*> mine = path(a), theirs = path(b);
    std::size_t shared = 0;
    while (shared < mine.size() && shared < theirs.size() && mine[shared] == theirs[shared]) ++shared;
    // Within the other's tree, or holding it: a child is drawn after its parent.
    if (shared == mine.size() || shared == theirs.size()) return mine.size() > theirs.size();
    return mine[shared]->SiblingIndex() > theirs[shared]->SiblingIndex();
}

}  // namespace

void MoneyUI::Describe(Fields& fields) {
    fields.Required("type", _type);
    fields.Required("countLable", _countLable);
    fields.Optional("addedCount", _addedCount);
    fields.Optional("flyer", _flyer);
    fields.Optional("startPosition", _startPosition);
    fields.Optional("endPosition", _endPosition);
    fields.Optional("imageCurrency", _imageCurrency);
    fields.Check(!_addedCount || (_startPosition && _endPosition), "addedCount needs both ends of its flight");
    fields.Check(!_flyer || _addedCount, "flyer needs addedCount");
}

bool MoneyUI::IsFlyer(const SceneObject& object) const {
    return _addedCount && object.IsWithin(&Flyer());
}

SceneObject& MoneyUI::Flyer() const {
    return _flyer ? *_flyer : _addedCount->Object();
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
    _waitingGain = 0;
    Land();
}

void MoneyUI::Land() {
    _flyingGain = 0;
    Tween::Kill(this);
    if (_addedCount) Flyer().SetActive(false);
    if (_flyer) _countLable->SetAlpha(1);
    if (_endPosition) _endPosition->SetLocalScale(1);
}

// A window that comes over the label in mid-flight, as a prize's card does, sends the gain back to wait for it.
void MoneyUI::OnUpdate() {
    if (_waitingGain == 0 && _flyingGain == 0) return;
    if (!IsInSight()) {
        _waitingGain += std::exchange(_flyingGain, 0);
        Land();
    } else if (_waitingGain > 0) {
        ShowGain(std::exchange(_waitingGain, 0));
    }
}

bool MoneyUI::IsInSight() const {
    const Canvas* canvas = CanvasReference::MainCanvas.Get();
    if (!canvas) return true;
    const Ref<SceneObject> over = Pointers::ObjectAt(canvas->WorldToScreen(_countLable->Object().Position()));
    if (!over || over->IsWithin(&Object())) return true;
    // What a finger would reach there lies under the wallet, as a page does, or over it, as a window's dim does.
    return !IsDrawnAfter(*over, Object());
}

void MoneyUI::ShowGain(int gain) {
    if (!IsInSight()) {
        _waitingGain += gain;
        return;
    }
    const int flying = _flyingGain + gain;
    Land();
    _flyingGain = flying;
    SceneObject& flyer = Flyer();
    _addedCount->SetText("+" + Numbers::Count(flying));
    flyer.SetActive(true);
    flyer.SetPosition(_startPosition->Position());
    // A plate lands on the amount, so the amount gives way to it until the new one shows.
    if (_flyer) _countLable->SetAlpha(0);
    Tween::Move(flyer, _endPosition->Position(), FLIGHT_TIME).SetTarget(this).OnComplete([this] { Land(); });
    Tween::Scale(_endPosition, PULSE_SCALE, FLIGHT_TIME / 2).SetTarget(this).OnComplete([this] {
        Tween::Scale(_endPosition, 1.f, FLIGHT_TIME / 2).SetTarget(this);
    });
}

REGISTER_COMPONENT(MoneyUI);
