/*
 * Drives the boxes of the mole game, from a tap to the sinking of what was hit. A tap passes from
 * WhackAMole to its MoleInfo, which shuts off further hits, tells its listeners and lowers the
 * riser through MoveFromBox. A riser that nobody hits waits and goes down by itself. In both cases
 * the callback given to MoveFromBox ends the time in which it can be hit.
 */
#include "minigames/moles/SurpriseBoxMole.h"

#include "minigames/runner/RunnerFlowerAnimation.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "ui/animation/ChangeDolvoParameter.h"

REGISTER_COMPONENT(WhackAMole);
REGISTER_COMPONENT(MoveFromBox);
REGISTER_COMPONENT(MoleInfo);
REGISTER_COMPONENT(SurpriseBoxMole);
REGISTER_COMPONENT(WhackFlowerAnimation);

namespace {

constexpr float MOVE_SECONDS = 0.3f;
/// From the tap target's pivot to the riser's head, in world units.
constexpr Vec3 TO_HEAD{0, 10, 0};

}  // namespace

void WhackAMole::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("image", _image);
    fields.Action("Hit", &WhackAMole::Hit);
}

void WhackAMole::Hit() {
    // The flag is tested here too, since Hit is an action that can be called without regard to the
    // button's state.
    if (_canHit) OnHit.Raise(Object().Position() + TO_HEAD);
}

void WhackAMole::SetCanHit(bool canHit) {
    _canHit = canHit;
    _button->SetInteractable(canHit);
    _image->SetTouch(canHit);
}

void MoveFromBox::Describe(Fields& fields) {
    fields.Required("boxCover", _boxCover);
    fields.Required("objectInside", _objectInside);
    fields.Optional("figure", _figure);
}

void MoveFromBox::OnCreate() {
    // Woken once with the field, the figure builds its model now and not at its first rise in some later game.
    ShowFigure(true);
    ShowFigure(false);
}

void MoveFromBox::MoveOutMole(Action callback) {
    ShowFigure(true);
    // With a wait of 1 second, an unhit riser takes 0.3 up, 1 at the top and 0.3 down, 1.6 seconds
    // in all.
    MoveTo(_boxCover->MaxValue(), [this, callback] {
        _wait.Stop();
        _wait = After(_waitTime, [this, callback] { MoveInMole(callback); });
    });
}

void MoveFromBox::MoveInMole(Action callback) {
    // A hit at the top comes during the wait, which would otherwise lower the riser a second time.
    _wait.Stop();
    MoveTo(_boxCover->MinValue(), [this, callback] {
        ShowFigure(false);
        if (callback) callback();
    });
}

void MoveFromBox::MoveTo(float value, Action arrived) {
    // The running move is dropped first, so that two never pull at the same lid. The new one
    // starts from the present value: a riser hit halfway up sinks from there, still in 0.3
    // seconds.
    Tween::Kill(this);
    Tween::Value(this, _boxCover->DolvoValue(), value, MOVE_SECONDS, [this](float step) {
        _boxCover->ChangeParameter(step);
        _objectInside->ChangeParameter(step);
    }).OnComplete(std::move(arrived));
}

void MoveFromBox::Reset() {
    // Puts the box back at once, without a move and without running a callback.
    Tween::Kill(this);
    _wait.Stop();
    _boxCover->Reset();
    _objectInside->Reset();
    ShowFigure(false);
}

void MoveFromBox::ShowFigure(bool shown) {
    if (_figure) _figure->SetActive(shown);
}

void MoleInfo::Describe(Fields& fields) {
    fields.Required("moleType", _moleType);
    fields.Required("whackAMole", _whackAMole);
    fields.Required("moveFromBox", _moveFromBox);
    fields.Optional("onHit", OnHit);
}

void MoleInfo::MoveOut() {
    _whackAMole->SetCanHit(true);
    _moveFromBox->MoveOutMole([this] { CantHit(); });
}

void MoleInfo::MoveIn() {
    _moveFromBox->MoveInMole([this] { CantHit(); });
}

void MoleInfo::Hit(Vec3 position) {
    // Shut off before the listeners run, so that one rise cannot score twice.
    CantHit();
    OnHit.Raise(_moleType, position);
    MoveIn();
}

void MoleInfo::Reset() {
    _moveFromBox->Reset();
    // MoveFromBox runs no callback on a reset, so hits must be shut off here.
    CantHit();
}

void SurpriseBoxMole::Describe(Fields& fields) {
    fields.Required("flower", _flower);
    fields.Required("mole", _mole);
}

void SurpriseBoxMole::Init(float waitTime) {
    _flower->Init(waitTime);
    _mole->Init(waitTime);
}

void SurpriseBoxMole::ShowMole(MoleType type) {
    // None matches neither test and leaves the box closed.
    if (type == MoleType::Mole) _mole->MoveOut();
    if (type == MoleType::Flower) _flower->MoveOut();
}

void WhackFlowerAnimation::Describe(Fields& fields) {
    fields.Required("info", _info);
    fields.Required("runnerFlowerAnimation", _runnerFlowerAnimation);
}

void WhackFlowerAnimation::Hit() {
    _runnerFlowerAnimation->Hit();
}
