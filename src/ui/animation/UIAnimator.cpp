/*
 * Plays units of tweens one after another and can put the animated properties back. Play starts a
 * routine that begins a unit's entries and waits the unit's duration before the next; Begin either
 * schedules the switching of an object or has StartTween build a tween. WithProperty ties an
 * animation type to a getter, a setter and the entry's start and end fields, and serves both
 * starting and restoring. Those start fields are shared state: Begin settles them and Restore
 * writes them back.
 */
#include "ui/animation/UIAnimator.h"

#include "platform/graphics/SpriteRenderer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "ui/animation/ChangeDolvoParameter.h"

REGISTER_COMPONENT(UIAnimator);
REGISTER_COMPONENT(UpdateUIAnimator);
REGISTER_COMPONENT(StopAnimatorOnDisable);

namespace {

/// Calls `use(subject, get, set, start, end)` for the entry's property, when the target has it. A colour is tried on
/// the sprite renderer first and on the image second, so `use` may be called twice.
template <class Use>
void WithProperty(TweenSettings& entry, Use use) {
    const Ref<SceneObject> target = entry.target;
    const auto offer = [&](auto subject, auto get, auto set, auto& start, const auto& end) {
        // A missing component, such as no CanvasGroup for an Alpha entry, means that no tween is
        // made and nothing is restored.
        if (subject) use(subject, get, set, start, end);
    };
    const auto setScale = [](SceneObject* object, Vec3 scale) { object->SetLocalScale(scale); };
    using Object = SceneObject;
    switch (entry.animationType) {
        case AnimType::Scale: return offer(target, &Object::LocalScale, setScale, entry.startVector, entry.endVector);
        case AnimType::Position:
            return offer(target, &Object::LocalPosition, &Object::SetLocalPosition, entry.startVector, entry.endVector);
        case AnimType::Rotation:
            return offer(target, &Object::LocalEuler, &Object::SetLocalEuler, entry.startVector, entry.endVector);
        case AnimType::Color:
            offer(target->Get<SpriteRenderer>(), &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, entry.startColor,
                  entry.endColor);
            return offer(target->Get<Image>(), &Image::GetColor, &Image::SetColor, entry.startColor, entry.endColor);
        case AnimType::Alpha:
            return offer(target->Get<CanvasGroup>(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, entry.startFloat,
                         entry.endFloat);
        case AnimType::DolvoParams:
            return offer(target->Get<ChangeDolvoParameter>(), &ChangeDolvoParameter::DolvoValue,
                         &ChangeDolvoParameter::ChangeParameter, entry.startFloat, entry.endFloat);
        case AnimType::RectSize:
            return offer(target, &Object::SizeDelta, &Object::SetSizeDelta, entry.startSize, entry.endSize);
        case AnimType::AnchoredPosition:
            return offer(target, &Object::AnchoredPosition, &Object::SetAnchoredPosition, entry.startSize,
                         entry.endSize);
        // There is no value to interpolate here, so Begin and Restore treat this type themselves.
        case AnimType::SwitchObject: return;
    }
}

/// Settles the entry's start value and makes its tween, when the target has the property.
std::optional<Tween> StartTween(TweenSettings& entry) {
    std::optional<Tween> tween;
    WithProperty(entry, [&](auto subject, auto get, auto set, auto& start, const auto& end) {
        // A colour can be offered twice. The first subject wins, so a target with both a sprite
        // renderer and an image gets its tween on the renderer.
        if (tween) return;
        // An authored start is applied at once, before the entry's offset has passed. Otherwise
        // the present value is stored, which gives Restore something to go back to.
        if (entry.changeStartVector) {
            std::invoke(set, subject.Get(), start);
        } else {
            start = std::invoke(get, subject.Get());
        }
        if (entry.animationType == AnimType::Rotation) {
            tween = Tween::Rotate(entry.target, entry.endVector, entry.time);
        } else if (entry.animationType == AnimType::Alpha) {
            // A fade runs from the value of this moment, whatever happens to the group during the delay.
            tween = Tween::To(
                subject, [start] { return start; }, [=](auto value) { std::invoke(set, subject.Get(), value); }, end,
                entry.time);
        } else {
            tween = Tween::Property(subject, get, set, end, entry.time);
        }
    });
    return tween;
}

}  // namespace

void TweenSettings::Describe(Fields& fields) {
    fields.Optional("target", target);
    fields.Optional("offset", offset);
    fields.Optional("time", time);
    fields.Optional("animationType", animationType);
    fields.Optional("easeType", easeType);
    fields.Optional("loop", loop);
    fields.Optional("loopType", loopType);
    fields.Optional("loopsCount", loopsCount);
    fields.Optional("curve", curve);
    fields.Optional("changeStartVector", changeStartVector);
    fields.Optional("startFloat", startFloat);
    fields.Optional("endFloat", endFloat);
    fields.Optional("startVector", startVector);
    fields.Optional("endVector", endVector);
    fields.Optional("startColor", startColor);
    fields.Optional("endColor", endColor);
    fields.Optional("startBool", startBool);
    fields.Optional("endBool", endBool);
    fields.Optional("startSize", startSize);
    fields.Optional("endSize", endSize);
}

void AnimatorSequenceUnit::Describe(Fields& fields) {
    fields.Optional("duration", duration);
    fields.Optional("tweenSettings", tweenSettings);
}

void UIAnimator::Describe(Fields& fields) {
    fields.Optional("executeOn", executeOn);
    fields.Optional("sequence", sequence);
    fields.Optional("holdsTouch", holdsTouch);
    fields.Action("Play", &UIAnimator::Play);
    fields.Action("Stop", &UIAnimator::Stop);
}

bool UIAnimator::HoldsTouch() const {
    // The handle is tested as well as the optional, because the optional stays filled after the
    // routine ends. Take two units of 0.2 seconds, with a tween of 0.5 in the second: the routine
    // ends at 0.4, but the tween holds the touch until 0.7.
    return holdsTouch && ((_sequencer && *_sequencer) || std::ranges::any_of(_ending, &Tween::IsActive));
}

void UIAnimator::OnEnable() {
    if (executeOn == ExecuteOn::OnEnable) Play();
}

void UIAnimator::OnStart() {
    if (executeOn == ExecuteOn::Start) Play();
}

void UIAnimator::Play() {
    // Unless executeOn is Start, this restores the properties first, so that a replay reads its
    // start values from the restored state and not from halfway through a tween.
    if (_sequencer) Disable();
    _ending.clear();
    _sequencer = StartRoutine(PlaySequence());
}

Routine UIAnimator::PlaySequence() {
    // The routine keeps references into the sequence across its waits, so the vectors must not be
    // resized while it runs.
    for (AnimatorSequenceUnit& unit : sequence) {
        for (TweenSettings& entry : unit.tweenSettings) {
            // An entry without a target is skipped, but the unit still takes its full duration.
            if (entry.target) Begin(entry);
        }
        co_await Seconds(unit.duration);
    }
}

void UIAnimator::Begin(TweenSettings& entry) {
    if (entry.animationType == AnimType::SwitchObject) {
        // The delayed call carries its own copies of the target and the state, and tests the
        // target again when it runs.
        entry.switchObjectCoroutine = After(entry.offset, [target = entry.target, active = entry.endBool] {
            if (target) target->SetActive(active);
        });
        // Overwrites the authored value with the state found now, which Restore puts back.
        entry.startBool = entry.target->ActiveSelf();
    } else if (const std::optional<Tween> tween = StartTween(entry)) {
        // The tween is tagged with the animator's own object and not with the entry's target, so
        // that Disable can end the tweens of all entries with one Kill.
        tween->SetDelay(entry.offset).SetTarget(Object());
        if (entry.loop) tween->SetLoops(entry.loopsCount, entry.loopType);
        // A loop of 3 rounds is listed, but an endless one is not: HoldsTouch would stay true
        // until the animator is stopped.
        if (!entry.loop || entry.loopsCount != Tween::ENDLESS) _ending.push_back(*tween);
        if (entry.easeType == EaseType::AnimationCurve) {
            tween->SetEase(entry.curve);
        } else {
            tween->SetEase(ConvertEaseType(entry.easeType));
        }
    }
}

void UIAnimator::Disable() {
    if (executeOn == ExecuteOn::Start) return;
    if (_sequencer) std::exchange(_sequencer, std::nullopt)->Stop();
    _ending.clear();
    // The routine and the tweens end before anything is restored, since a live tween would write
    // over the restored value.
    Tween::Kill(Object());
    for (AnimatorSequenceUnit& unit : sequence) {
        for (TweenSettings& entry : unit.tweenSettings) {
            if (entry.target) Restore(entry);
        }
    }
}

void UIAnimator::Restore(TweenSettings& entry) {
    // A switch that is still waiting for its offset must not fire after the restore.
    entry.switchObjectCoroutine.Stop();
    // The animator's own object is left out, because Disable may be running just as that object is
    // switched off, and setting its state here would work against that.
    if (entry.animationType == AnimType::SwitchObject && entry.target != &Object()) {
        entry.target->SetActive(entry.startBool);
    }
    WithProperty(entry, [](auto subject, auto, auto set, const auto& start, const auto&) {
        std::invoke(set, subject.Get(), start);
    });
}

Ease UIAnimator::ConvertEaseType(EaseType easeType) {
    // The cast below needs both enums to list the curves in the same order from Linear on. The
    // assert catches an entry added on one side, which shifts the last place, but the order in
    // between has to be kept by hand.
    static_assert(static_cast<int>(EaseType::EaseInOutBounce) == static_cast<int>(Ease::InOutBounce));
    const bool shared = easeType >= EaseType::Linear && easeType <= EaseType::EaseInOutBounce;
    // EaseInSine is 1 and becomes the Ease with value 1. AnimationCurve and the three Strong types
    // lie past the shared range and become Linear.
    return shared ? static_cast<Ease>(easeType) : Ease::Linear;
}

void UpdateUIAnimator::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("delay", _delay);
}

Routine UpdateUIAnimator::Replay() {
    // The first play comes at once, and the period runs from one Play to the next, not from the
    // end of the animation. The loop has no exit of its own; OnDisable stops the routine.
    while (true) {
        _animator->Play();
        co_await Seconds(_delay);
    }
}
