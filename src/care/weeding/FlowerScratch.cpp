/*
 * Keeps the weeds of a flower model: the marks to press, their hit points and the plants
 * themselves. A press goes from the mark through ClickScratch to the controller, which passes it
 * on as OnClickScratch. Hits come back through TryCut, and the controller counts the cut flags.
 * When the weeding is finished, pooled effects stand in for the plants until ReturnWeed brings the
 * plants back.
 */
#include "care/weeding/FlowerScratch.h"

#include "care/weeding/ScratchUI.h"
#include "platform/animation/CharacterModel.h"
#include "ui/pools/MiniPoolMono.h"
#include "ui/widgets/SmallBehaviours.h"

REGISTER_COMPONENT(FlowerScratch);
REGISTER_COMPONENT(FlowerScratchController);

namespace {

constexpr float EFFECT_SECONDS = 5;

}  // namespace

void FlowerScratch::Describe(Fields& fields) {
    fields.Optional("pathScratch", PATH_SCRATCH).Names("template");
    fields.Required("dolvoRenderer", _dolvoRenderer);
    fields.Required("tryForCut", _tryForCut);
    fields.Required("scratch", _scratch);
}

void FlowerScratch::OnCreate() {
    _scratchUI = Clone(Resources::Load<ScratchUI>(PATH_SCRATCH), _scratch);
    _scratchUI->GetColliderOnMouseDown()->OnClick.Add(this, [this] { ClickScratch.Raise(this); });
}

void FlowerScratch::OnUpdate() {
    Object().SetLocalPosition(Vec3(_dolvoRenderer->MeshBounds().Center(), 0));
}

void FlowerScratch::ActivateScratch(bool value) {
    Object().SetActive(value);
    if (!value) return;
    _isCutWeed = false;
    currentCut = _tryForCut;
    _scratchUI->SetScratchHealth(_tryForCut);
    Regrow();
}

void FlowerScratch::ChooseScratch(bool value) {
    _scratchUI->ActivateHealth(value);
}

bool FlowerScratch::TryCut(int count) {
    // The health may drop below zero: 3 points hit by 2 and 2 leave 1 and then -1, which still
    // counts as cut.
    currentCut -= count;
    _scratchUI->RemoveScratch(count);
    if (currentCut <= 0) Cut();
    return currentCut <= 0;
}

void FlowerScratch::Cut() {
    // Hiding the mark does not clear this flag, so CutCount goes on counting the weed until the
    // next weeding starts.
    _isCutWeed = true;
    ActivateScratch(false);
    _dolvoRenderer->Object().SetActive(false);
}

void FlowerScratch::Regrow() {
    _dolvoRenderer->Object().SetActive(true);
}

void FlowerScratchController::Describe(Fields& fields) {
    fields.Optional("flowerScratches", _flowerScratches);
    fields.Required("miniPoolMono", _miniPoolMono);
}

void FlowerScratchController::ActivateScratch(bool value) {
    // A repeated call must not subscribe twice or refill the hit points halfway through.
    if (std::exchange(_isActivate, value) == value) return;
    for (const Ref<FlowerScratch>& weed : _flowerScratches) {
        weed->ActivateScratch(value);
        if (value) {
            weed->ClickScratch.Add(this, &FlowerScratchController::Relay);
        } else {
            weed->ClickScratch.Remove(this, &FlowerScratchController::Relay);
            // After a finished weeding the plants stay away until the flower has left its weed mood.
            if (!_endAnimation) weed->Regrow();
        }
    }
}

int FlowerScratchController::CutCount() const {
    return static_cast<int>(std::ranges::count_if(_flowerScratches, &FlowerScratch::IsCutWeed));
}

void FlowerScratchController::ActivateWeedsAnimation() {
    for (const Ref<FlowerScratch>& weed : _flowerScratches) {
        const Ref<WeedEffect> effect = _weedEffects.emplace_back(_miniPoolMono->Get<WeedEffect>());
        effect->Object().SetActive(true);
        effect->Object().SetPosition(weed->Position());
        effect->ChangeTilling();
    }
    _endAnimation = After(EFFECT_SECONDS, [this] { ReturnWeed(); });
}

void FlowerScratchController::ReturnWeed() {
    // Stopping the timer matters when OnDisable gets here first, and emptying the list keeps an
    // effect from being returned twice.
    _endAnimation.Stop();
    _miniPoolMono->ReturnList(std::exchange(_weedEffects, {}));
    for (const Ref<FlowerScratch>& weed : _flowerScratches) weed->Regrow();
}

void FlowerScratchController::OnDisable() {
    // Without this check, disabling the model during a weeding would bring cut plants back.
    if (!_weedEffects.empty()) ReturnWeed();
}
