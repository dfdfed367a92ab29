/*
 * Holds drops of water in slots and turns the weight on a petal into its tilt. Drops enter by a
 * drag or through Take; seating or releasing one on a petal leads to ChangeWeight, which updates
 * the total and has ShowWeight pose the petal again. AntController polls IsLevel each frame, while
 * the two static events announce a change of weight and a level petal. A flower only groups its
 * two petals with the ant's stopping points and the home.
 */
#include "minigames/ants/AntFlowerUI.h"

#include "minigames/ants/AntWeightUI.h"
#include "platform/animation/CharacterModel.h"
#include "platform/animation/Tween.h"
#include "platform/graphics/ParticleSystem.h"
#include "ui/animation/ChangeDolvoParameter.h"
#include "ui/pools/MiniPoolMono.h"

REGISTER_COMPONENT(AntPetalUI);
REGISTER_COMPONENT(AntBackContainer);
REGISTER_COMPONENT(ColorDolvoModel);
REGISTER_COMPONENT(AntFlowerUI);

namespace {

/// The tilt of a petal that carries just the target weight.
constexpr float ANGLE_FOR_WEIGHT = 90;
/// However heavy, a petal must not swing round behind its stem and take its drops out of reach.
constexpr float STEEPEST_ANGLE = 150;
constexpr float TILT_SECONDS = 0.5f;

// Works only for pieces whose base object is an AntWeightUI.
AntWeightUI& DropOf(const DragObject* piece) {
    return *piece->GetBaseDragObject().As<AntWeightUI>();
}

}  // namespace

std::vector<Ref<AntWeightUI>> AntDropHolder::GetListAntWeight() const {
    std::vector<Ref<AntWeightUI>> drops;
    for (const DropObjectPoint& slot : ListPoint()) {
        if (!slot.IsFree()) drops.emplace_back(&DropOf(slot.dragObject));
    }
    return drops;
}

bool AntDropHolder::Take(AntWeightUI& drop) {
    if (!CanDrop(drop.GetDragObject())) return false;
    GetDropObject()->OnDrop(drop.GetDragObject(), false);
    return true;
}

void AntDropHolder::OnSeated(DragObject* piece) {
    DropOf(piece).UpdateScale();
}

void AntDropHolder::RemoveToPool(MiniPoolMono& pool) {
    // Listed first, because ClearPoint empties the slots; the drops go to the pool only after
    // that.
    const std::vector<Ref<AntWeightUI>> drops = GetListAntWeight();
    _inPlay = false;
    ClearPoint();
    pool.ReturnList(drops);
}

void AntPetalUI::Describe(Fields& fields) {
    AntDropHolder::Describe(fields);
    fields.Required("sideType", _sideType);
    fields.Required("changeDolvoParameter", _changeDolvoParameter);
    fields.Required("flowParameter", _flowParameter);
    fields.Required("listAntPoints", _listAntPoints);
}

void AntPetalUI::InitAntPetal(int weight, int winWeight) {
    // The braces fill startWeight, the struct's first member, and set the drops' weight back to 0,
    // which a petal reused from the pool needs.
    _antPetal = {weight};
    _winWeight = winWeight;
    ShowWeight(0);
}

void AntPetalUI::OnSeated(DragObject* piece) {
    AntDropHolder::OnSeated(piece);
    ChangeWeight(DropOf(piece).Weight());
}

void AntPetalUI::OnReleased(DragObject* piece) {
    ChangeWeight(-DropOf(piece).Weight());
}

void AntPetalUI::ChangeWeight(int change) {
    _antPetal.weight += change;
    ShowWeight(TILT_SECONDS);
    AntPetal::OnChangePetalWeight.Raise();
}

void AntPetalUI::ShowWeight(float seconds) {
    // With a target of 10, a total of 5 gives 45 degrees and 10 gives 90, while 20 gives 180,
    // which is cut to 150 below.
    const float tilt = ANGLE_FOR_WEIGHT * static_cast<float>(_antPetal.AllWeight()) / static_cast<float>(_winWeight);
    const auto pose = [this](float degrees) {
        GetDropObject()->Object().SetLocalEuler({0, 0, _sideType == SideType::Right ? -degrees : degrees});
        _changeDolvoParameter->ChangeParameter(degrees);
    };
    // Otherwise an earlier tilt that is still running would go on setting the pose against the new
    // one.
    Tween::Kill(this);
    if (seconds > 0) {
        // Starts from the value shown now, so a change in mid-tilt goes on without a jump.
        Tween::Value(this, _changeDolvoParameter->DolvoValue(), std::min(tilt, STEEPEST_ANGLE), seconds, pose);
    } else {
        pose(std::min(tilt, STEEPEST_ANGLE));
    }

    // Judged by the whole-number total and not by the pose, so the glow and the event come at
    // once, while the petal may still be turning. A petal that is 1 too heavy is not level.
    _flowParameter->Object().SetActive(IsLevel());
    if (IsLevel()) OnCorretWeigh.Raise();
}

void AntBackContainer::Describe(Fields& fields) {
    AntDropHolder::Describe(fields);
    fields.Required("backGround", _backGround);
}

void ColorDolvoModel::Describe(Fields& fields) {
    fields.Required("dolvoRenderers", _dolvoRenderers);
}

void ColorDolvoModel::SetColor(Color color) {
    for (const Ref<CharacterRenderer>& layer : _dolvoRenderers) layer->SetColor(color);
}

void AntFlowerUI::Describe(Fields& fields) {
    fields.Required("leftPental", _leftPental);
    fields.Required("rightPental", _rightPental);
    fields.Required("pointForAnt", _pointForAnt);
    fields.Required("colorModel", _colorModel);
    fields.Required("home", _home);
    fields.Required("lastPointForAnt", _lastPointForAnt);
    fields.Required("loveSystem", _loveSystem);
}

void AntFlowerUI::ClearWeight(MiniPoolMono& pool) {
    _leftPental->RemoveToPool(pool);
    _rightPental->RemoveToPool(pool);
}

void AntFlowerUI::PlayParticle() {
    _loveSystem->Play();
}
