#pragma once

#include "platform/scene/Component.h"

class Button;
class ChangeDolvoParameter;
class Image;
class RunnerFlowerAnimation;

enum class MoleType { None, Mole, Flower };

/// The place to tap a riser. While it cannot be hit, fingers pass through to the box's other riser.
class WhackAMole : public Component {
public:
    /// With the point of the world where the blow lands.
    Event<Vec3> OnHit;

    void Describe(Fields& fields) override;

    void Hit();
    bool CanHit() const { return _canHit; }
    void SetCanHit(bool canHit);

private:
    Ref<Button> _button;
    /// Unseen; it is what stops a finger.
    Ref<Image> _image;
    bool _canHit = false;
};

/// Opens a box and lifts what is inside, waits, and lowers it again. Lid and riser always have the same value.
class MoveFromBox : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(float waitTime) { _waitTime = waitTime; }
    /// Both run `callback`, which may be empty, once the riser is down again.
    void MoveOutMole(Action callback);
    void MoveInMole(Action callback);
    void Reset();

private:
    void OnCreate() override;
    void MoveTo(float value, Action arrived);
    void ShowFigure(bool shown);

    Ref<ChangeDolvoParameter> _boxCover, _objectInside;
    /// A riser that is a model of its own sleeps while it is in the box.
    Ref<SceneObject> _figure;
    float _waitTime = 1;
    RoutineHandle _wait;
};

/// One riser, a mole or the decoy flower. It can be hit once, from the start of its rise to the end of its sinking.
class MoleInfo : public Component {
public:
    Event<MoleType, Vec3> OnHit;

    void Describe(Fields& fields) override;

    void Init(float waitTime) { _moveFromBox->Init(waitTime); }
    void MoveOut();
    void MoveIn();
    void Reset();

private:
    void OnCreate() override { _whackAMole->OnHit.Add(this, &MoleInfo::Hit); }
    void Hit(Vec3 position);
    void CantHit() { _whackAMole->SetCanHit(false); }

    MoleType _moleType = MoleType::None;
    Ref<WhackAMole> _whackAMole;
    Ref<MoveFromBox> _moveFromBox;
};

/// A box of the field, with a mole and a flower in it.
class SurpriseBoxMole : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<MoleInfo> Flower() const { return _flower; }
    Ref<MoleInfo> Mole() const { return _mole; }
    void Init(float waitTime);
    void ShowMole(MoleType type);

private:
    Ref<MoleInfo> _flower, _mole;
};

/// Makes the decoy flower wince when it is hit.
class WhackFlowerAnimation : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { _info->OnHit.Add(this, &WhackFlowerAnimation::Hit); }
    void Hit();

    Ref<MoleInfo> _info;
    Ref<RunnerFlowerAnimation> _runnerFlowerAnimation;
};
