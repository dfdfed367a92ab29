/*
 * Keeps running tweens in one list and moves them forward once a frame. The factories reduce each
 * kind of motion to a step function, which `Start` stores in a new `State`; the setters adjust
 * that state through the handle. `UpdateAll` passes the frame time to `Advance`, which works out a
 * loop number and an eased progress for the step. Killing and completing both go through `End`,
 * which only marks the state as over; removal waits until the pass is done.
 */
#include "platform/animation/Tween.h"

#include <utility>
#include <variant>

#include "platform/scene/Guard.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Time.h"

/// A tween that is over stays in the list until the end of `UpdateAll`, so callbacks may kill whatever they like.
class Tween::State : public Tracked {
public:
    // Held by pointer, because a callback may start a tween and so make the vector move its
    // elements while a state is in the middle of `Advance`.
    static inline PerRun<std::vector<std::unique_ptr<State>>> all;

    bool IsActive() const { return !_over && subject && (!hasTarget || target); }

    void Advance(float delta) {
        _elapsed += delta;
        const double time = _elapsed - delay;
        if (time < -TOLERANCE) return;

        const bool first = !std::exchange(_started, true);
        if (first) Call(onStart);
        // `onStart` may have killed the tween or destroyed its subject, and the step must not
        // touch a dead object.
        if (!IsActive()) return;

        // A tween of no length completes at once, even an endless one. With 0.2 seconds and 3
        // loops, a time of 0.5 gives 2.5 played: loop 2, halfway. At 0.6 it is complete, and 3
        // played counts as the end of loop 2, not the start of loop 3.
        const bool complete = seconds <= 0 || (loops != ENDLESS && time + TOLERANCE >= double{seconds} * loops);
        const double played = complete ? std::max(loops, 1) : std::max(time, 0.0) / seconds;
        const double loop = complete ? played - 1 : std::floor(played);
        try {
            step(Progress(loop, static_cast<float>(played - loop)), first);
        } catch (...) {
            // It would throw again every frame.
            _over = true;
            ReportCaught(subject);
        }

        // After a throwing step the tween is already over, so this does nothing and neither
        // callback runs.
        if (complete) End(true);
    }

    void End(bool complete) {
        if (!IsActive()) return;
        // Set before the callbacks, so that one which kills this same tween does not bring on
        // `onEnd` a second time.
        _over = true;
        if (complete) Call(onComplete);
        Call(onEnd);
    }

    Ref<const Tracked> subject;
    Ref<const Tracked> target;
    // Tells a tween that was given no target from one whose target has been destroyed; `target` is
    // empty in both cases.
    bool hasTarget = true;
    Step step;
    float seconds = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::variant<Ease, Curve> ease = Ease::OutQuad;
    Action onStart, onComplete, onEnd;

private:
    // Keeps rounding in the sum of frame times from costing a whole frame.
    static constexpr double TOLERANCE = 1e-5;

    // A yoyo reverses time in odd loops before easing, so the way back retraces the way out and
    // two loops finish at the start value. An incremental tween adds the finished loops: from 0 to
    // 10, an eased 0.5 in loop 2 gives progress 2.5 and the value 25.
    float Progress(double loop, float time) const {
        if (loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1) time = 1 - time;
        const Curve* curve = std::get_if<Curve>(&ease);
        const float eased = curve ? curve->Evaluate(time) : Evaluate(std::get<Ease>(ease), time);
        return loopType == LoopType::Incremental ? static_cast<float>(loop) + eased : eased;
    }

    void Call(const Action& action) const {
        // A copy is run, so a callback that sets a new one through its handle does not destroy
        // itself midway.
        if (action) Guard(subject, Action(action));
    }

    double _elapsed = 0;
    bool _started = false;
    bool _over = false;
};

namespace {

/// Tweens one axis of a vector and leaves the others to whoever else moves them.
template <class Get, class Set>
Tween AlongAxis(SceneObject* object, Get get, Set set, int axis, float end, float seconds) {
    // Reads the vector again at each write, so `MoveLocalX` and `MoveLocalY` can run on one object
    // together.
    const auto write = [=](float value) {
        Vec3 vector = (object->*get)();
        vector[axis] = value;
        (object->*set)(vector);
    };
    return Tween::To(
        object, [=] { return (object->*get)()[axis]; }, write, end, seconds);
}

constexpr void (SceneObject::*SET_SCALE)(Vec3) = &SceneObject::SetLocalScale;

}  // namespace

Tween Tween::Scale(Object object, Vec3 end, float seconds) {
    return Property(Ref(object.object), &SceneObject::LocalScale, SET_SCALE, end, seconds);
}

Tween Tween::ScaleY(Object object, float end, float seconds) {
    return AlongAxis(object.object, &SceneObject::LocalScale, SET_SCALE, 1, end, seconds);
}

Tween Tween::Move(Object object, Vec3 end, float seconds) {
    return Property(Ref(object.object), &SceneObject::Position, &SceneObject::SetPosition, end, seconds);
}

Tween Tween::MoveLocal(Object object, Vec3 end, float seconds) {
    return Property(Ref(object.object), &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, end, seconds);
}

Tween Tween::MoveLocalX(Object object, float end, float seconds) {
    return AlongAxis(object.object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0, end, seconds);
}

Tween Tween::MoveLocalY(Object object, float end, float seconds) {
    return AlongAxis(object.object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1, end, seconds);
}

Tween Tween::MoveAnchored(Object object, Vec2 end, float seconds) {
    return Property(Ref(object.object), &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, end,
                    seconds);
}

Tween Tween::Rotate(Object object, Vec3 degrees, float seconds) {
    // The current angles, written as the ones nearest to the end.
    const auto nearest = [degrees](const SceneObject* turned) {
        Vec3 angles = turned->LocalEuler();
        // From 350 to an end of 10 the difference is 20, so the start becomes -10 and the turn is
        // 20 degrees, not 340 back.
        for (int axis = 0; axis < 3; ++axis) angles[axis] = degrees[axis] - DeltaAngle(angles[axis], degrees[axis]);
        return angles;
    };
    return Property(Ref(object.object), nearest, &SceneObject::SetLocalEuler, degrees, seconds);
}

Tween Tween::Wait(Owner owner, float seconds) {
    return Start(owner, seconds, [](float, bool) {});
}

Tween Tween::Value(Owner owner, float start, float end, float seconds, std::function<void(float)> set) {
    return To(
        owner, [start] { return start; }, std::move(set), end, seconds);
}

Tween Tween::Start(Owner owner, float seconds, Step step) {
    State& state = *State::all->emplace_back(std::make_unique<State>());
    state.subject = state.target = owner.object;
    state.seconds = seconds;
    state.step = std::move(step);
    Tween tween;
    tween._state = &state;
    return tween;
}

template <class T>
Tween Tween::With(T State::*setting, T value) const {
    if (IsActive()) (*_state).*setting = std::move(value);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    return With(&State::delay, seconds);
}

Tween Tween::SetEase(Ease ease) const {
    return With(&State::ease, {ease});
}

Tween Tween::SetEase(Curve curve) const {
    return With(&State::ease, {std::move(curve)});
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With(&State::loops, count < 0 ? ENDLESS : std::max(count, 1)).With(&State::loopType, type);
}

Tween Tween::SetTarget(const Tracked* target) const {
    if (IsActive()) {
        _state->target = target;
        _state->hasTarget = target != nullptr;
    }
    return *this;
}

Tween Tween::OnStart(Action action) const {
    return With(&State::onStart, std::move(action));
}

Tween Tween::OnComplete(Action action) const {
    return With(&State::onComplete, std::move(action));
}

Tween Tween::OnEnd(Action action) const {
    return With(&State::onEnd, std::move(action));
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

void Tween::Kill() const {
    if (_state) _state->End(false);
}

void Tween::Kill(const Tracked* target) {
    if (!target) return;
    auto& all = *State::all;
    // The count is taken first: a tween that an `onEnd` callback starts on the same target lies
    // beyond it and survives this call.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        if (all[i]->target.Get() == target) all[i]->End(false);
    }
}

void Tween::UpdateAll() {
    auto& all = *State::all;
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        if (all[i]->IsActive()) all[i]->Advance(Time::Delta());
    }
    // Also drops tweens whose subject or target was destroyed, without a call to `End`.
    std::erase_if(all, [](const auto& state) { return !state->IsActive(); });
}
