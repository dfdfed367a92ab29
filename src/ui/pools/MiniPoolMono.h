#pragma once

#include <deque>

#include "platform/scene/Component.h"

class UIAnimator;

/// The pool of one list or game: copies of an example object, made on demand and handed out in turn. A new copy is as
/// active as the example; one that came back is inactive.
class MiniPoolMono : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("example", _example); }

    /// Puts one more copy into the pool.
    void Create();
    /// The `T` of the next copy.
    template <class T>
    Ref<T> Get() {
        return Take()->Get<T>();
    }
    void Return(Ref<Component> copy) { ReturnObject(&copy->Object()); }
    void ReturnObject(Ref<SceneObject> copy);
    template <class List>
    void ReturnList(const List& copies) {
        for (const auto& copy : copies) Return(copy);
    }
    /// Replaces the copies in `shown` with `count` active ones, standing in order, each set up by `fill(copy, index)`.
    template <class T, class Fill>
    void Refill(std::vector<Ref<T>>& shown, std::size_t count, Fill fill) {
        ReturnList(shown);
        shown.clear();
        for (std::size_t index = 0; index < count; ++index) {
            T& copy = *shown.emplace_back(Get<T>());
            fill(copy, index);
            copy.Object().SetAsLastSibling();
            copy.Object().SetActive(true);
        }
    }

private:
    Ref<SceneObject> Take();

    Ref<SceneObject> _example;
    std::deque<Ref<SceneObject>> _listMonoObjects;
};

/// Gives a copy back to its pool once it has been active for a time.
class ReturnToMonoPool : public Component {
public:
    Event<> OnReturnToPool;

    void Describe(Fields& fields) override;
    void Reset() { _currentTime = 0; }

private:
    void OnUpdate() override;

    Ref<SceneObject> _returnObject;
    Ref<MiniPoolMono> _miniPoolMono;
    float _timeToReturn = 0;
    float _currentTime = 0;
};

/// A pooled effect that is placed, animated, and given back after a time. Disabling it cancels the return.
class DestroyEffectPool : public Component {
public:
    /// Raised by the timed return only.
    Event<DestroyEffectPool*> OnReturnPool;

    void Describe(Fields& fields) override;

    void SetToTransform(SceneObject* parent, Vec3 position);
    void StartAnimation();
    /// Returns the effect now, if its return is pending.
    void ForceReturn();

private:
    void OnDisable() override { _coroutine.Stop(); }

    Ref<MiniPoolMono> _miniPoolMono;
    std::vector<Ref<UIAnimator>> _uiAnimators;
    float _timeToReturn = 0;
    RoutineHandle _coroutine;
};
