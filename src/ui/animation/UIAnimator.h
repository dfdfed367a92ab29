#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Pointer.h"

enum class AnimType { Scale, Position, Rotation, Color, Alpha, SwitchObject, DolvoParams, RectSize, AnchoredPosition };

// clang-format off
enum class EaseType {
    Linear,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    AnimationCurve,
    EaseInStrong, EaseOutStrong, EaseInOutStrong,
};
// clang-format on

/// One animated property of one object. The start values are authored when `changeStartVector` is set, and are
/// otherwise taken from the target when the entry begins.
struct TweenSettings {
    void Describe(Fields& fields);

    Ref<SceneObject> target;
    float offset = 0;
    float time = 0;
    AnimType animationType = AnimType::Scale;
    EaseType easeType = EaseType::EaseInExpo;
    bool loop = false;
    LoopType loopType = LoopType::Yoyo;
    int loopsCount = Tween::ENDLESS;
    Curve curve;
    bool changeStartVector = false;
    float startFloat = 0, endFloat = 0;
    Vec3 startVector{1}, endVector{1};
    Color startColor, endColor;
    bool startBool = true, endBool = true;
    Vec2 startSize{0}, endSize{0};
    RoutineHandle switchObjectCoroutine;
};

/// Entries that start together, and the wait before the next unit starts. The wait does not depend on their times.
struct AnimatorSequenceUnit {
    void Describe(Fields& fields);

    float duration = 0;
    std::vector<TweenSettings> tweenSettings;
};

/// Plays an authored sequence of tweens. Stopping or disabling it puts every animated property back, so that a window
/// animates from the same state each time it opens. One that plays at its first frame is never stopped. One that brings
/// a window in holds the touch of its object until the window stands open: until its units have all begun and its
/// tweens that end have ended.
class UIAnimator : public Component, public TouchGate {
public:
    enum class ExecuteOn { Non, Start, OnEnable, OnClick };

    ExecuteOn executeOn = ExecuteOn::OnEnable;
    std::vector<AnimatorSequenceUnit> sequence;
    bool holdsTouch = false;

    void Describe(Fields& fields) override;
    bool HoldsTouch() const override;

    void Play();
    void Stop() { Disable(); }
    void Disable();
    static Ease ConvertEaseType(EaseType easeType);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { Disable(); }

    Routine PlaySequence();
    void Begin(TweenSettings& entry);
    void Restore(TweenSettings& entry);

    /// Set from a play until the next stop, also after the routine has ended.
    std::optional<RoutineHandle> _sequencer;
    /// The tweens of this play that come to an end; a loop without end never lets a window stand still.
    std::vector<Tween> _ending;
};

/// Replays an animator at a fixed period while it is enabled.
class UpdateUIAnimator : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { StartRoutine(Replay()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine Replay();

    Ref<UIAnimator> _animator;
    float _delay = 0;
};

/// Stops an animator elsewhere when this object is disabled.
class StopAnimatorOnDisable : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("animator", _animator); }

private:
    void OnDisable() override { _animator->Stop(); }

    Ref<UIAnimator> _animator;
};
