#pragma once

#include <functional>
#include <type_traits>

#include "platform/animation/Ease.h"
#include "platform/scene/Event.h"
#include "platform/scene/SceneObject.h"

enum class LoopType { Restart, Yoyo, Incremental };

/// Carries a value from wherever it is when the delay ends to an end value, on frame time, by default with
/// `Ease::OutQuad`. A `Tween` is only a handle: it can be copied or dropped, and does nothing once its tween is over.
///
///     Tween::Scale(_badge, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Hide(); });
///
/// The first argument is the tween's subject, and also its target for `Tween::Kill` until `SetTarget` names another.
/// A tween goes on while they are inactive, and ends without any callback when either is destroyed.
class Tween {
public:
    /// An object given as a reference, a pointer or a `Ref`. An empty one throws.
    template <class T>
    struct Subject {
        Subject(T& subject) : object(&subject) {}
        Subject(T* subject) : object(&*Ref<T>(subject)) {}
        template <class U>
        Subject(const Ref<U>& subject) : object(&*subject) {}

        T* object;
    };
    using Object = Subject<SceneObject>;
    using Owner = Subject<const Tracked>;

    static constexpr int ENDLESS = -1;

    Tween() = default;

    static Tween Scale(Object object, Vec3 end, float seconds);
    static Tween Scale(Object object, float end, float seconds) { return Scale(object, Vec3(end), seconds); }
    static Tween ScaleY(Object object, float end, float seconds);
    /// To a world position.
    static Tween Move(Object object, Vec3 end, float seconds);
    static Tween MoveLocal(Object object, Vec3 end, float seconds);
    static Tween MoveLocalX(Object object, float end, float seconds);
    static Tween MoveLocalY(Object object, float end, float seconds);
    static Tween MoveAnchored(Object object, Vec2 end, float seconds);
    /// To local Euler angles, by the shortest way.
    static Tween Rotate(Object object, Vec3 degrees, float seconds);
    /// Changes nothing; it is there for its callbacks.
    static Tween Wait(Owner owner, float seconds);

    /// Anything with `Alpha` and `SetAlpha`, such as a canvas group.
    template <class T>
    static Tween Fade(const Ref<T>& subject, float alpha, float seconds) {
        return Property(subject, &T::Alpha, &T::SetAlpha, alpha, seconds);
    }

    /// A pair of accessors: `Tween::Property(_bar, &Image::FillAmount, &Image::SetFillAmount, 1, 0.2f)`.
    template <class T, class Get, class Set>
    static Tween Property(const Ref<T>& subject, Get get, Set set,
                          std::remove_cvref_t<std::invoke_result_t<Get, T*>> end, float seconds) {
        T* object = &*subject;
        return To(
            object, [=] { return std::invoke(get, object); }, [=](auto value) { std::invoke(set, object, value); }, end,
            seconds);
    }

    /// Any number, vector or colour, read by `get()` and written by `set(value)` for as long as `owner` lives.
    template <class Get, class Set>
    static Tween To(Owner owner, Get get, Set set, std::remove_cvref_t<std::invoke_result_t<Get>> end, float seconds) {
        return Start(owner, seconds, [=, start = end](float progress, bool first) mutable {
            if (first) start = get();
            set(progress == 1 ? end : start + (end - start) * progress);
        });
    }

    /// A number of the tween's own, handed to `set` at every step.
    static Tween Value(Owner owner, float start, float end, float seconds, std::function<void(float)> set);

    /// Stops every tween that has this target where it is. A component and its object are different targets.
    static void Kill(const Tracked* target);
    static void Kill(const Tracked& target) { Kill(&target); }

    Tween SetDelay(float seconds) const;
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    /// Plays `count` times in all; each way of a yoyo counts as one.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// With `nullptr`, only this handle can kill the tween.
    Tween SetTarget(const Tracked* target) const;
    Tween SetTarget(const Tracked& target) const { return SetTarget(&target); }

    /// When the delay has passed, before the start value is read.
    Tween OnStart(Action action) const;
    Tween OnComplete(Action action) const;
    /// After completing, and also on being killed.
    Tween OnEnd(Action action) const;

    bool IsActive() const;
    void Kill() const;

    /// Advances all tweens by the frame's time; the frame loop calls this. Those that it starts wait for the next.
    static void UpdateAll();

private:
    class State;
    using Step = std::function<void(float progress, bool first)>;

    static Tween Start(Owner owner, float seconds, Step step);
    template <class T>
    Tween With(T State::*setting, T value) const;

    Ref<State> _state;
};
