#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Collider;
class DestroyEffectPool;
class RunnerController;
class SpriteRenderer;

/// The value is the index of the barrier's pool.
enum class RunnerBarrierType { None = -1, Small, Big };

/// Something in the flower's way. Its trigger hurts the flower and then tells the platform that it was hit.
class RunnerBarrier : public Component {
public:
    Event<RunnerBarrier*> OnCollisiontWithFlower;

    void Describe(Fields& fields) override;

    /// Where in the world its pieces fly from when it breaks.
    std::vector<Vec3> ListPoints() const;
    ::RunnerBarrierType RunnerBarrierType() const { return _runnerBarrierType; }

private:
    void OnCreate() override;
    void OnTouch(Collider& other);

    std::vector<Ref<SceneObject>> _listTransformPoint;
    ::RunnerBarrierType _runnerBarrierType = ::RunnerBarrierType::None;
};

/// A pickup on the course. During Halloween it looks like what that event pays.
class RunnerBonus : public Component {
public:
    static inline Event<> OnGetBonus;
    Event<RunnerBonus*> OnCollisiontWithFlower;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnTouch(Collider& other);

    Ref<SpriteRenderer> _spriteRenderer;
};

/// One stretch of the course. It looks after whatever is placed on it until that is back in its pool.
class RunnerPlatform : public Component {
public:
    void Describe(Fields& fields) override;

    void SetRunnerController(Ref<RunnerController> controller) { _runnerController = controller; }
    /// Deals the decorations out over their places anew.
    void RandomCliff();
    /// Does nothing for a slot that the platform lacks.
    void AddBarrierObject(Ref<RunnerBarrier> barrier, int slot);
    void AddBonusObject(Ref<RunnerBonus> bonus);
    /// Gives the barriers, the pickups and the running effects back to their pools.
    void ClearAllPlacedObject();

    Vec3 EndPosition() const { return _endPosition->Position(); }
    const std::vector<Ref<RunnerBarrier>>& GetPlaceObjects() const { return _spawnedObject; }

private:
    void SubscribeOnDestroyObject(RunnerBarrier* barrier);
    void SubscribeOnDestroyBonus(RunnerBonus* bonus);
    void OnReturnToPoolDestroyObject(DestroyEffectPool* effect);
    void ReturnBarrier(RunnerBarrier* barrier);

    Ref<RunnerController> _runnerController;
    Ref<SceneObject> _endPosition;
    std::vector<Ref<SceneObject>> _spawnPoints;
    std::vector<Ref<RunnerBarrier>> _spawnedObject;
    std::vector<Ref<RunnerBonus>> _spawnedBonus;
    std::vector<Ref<SceneObject>> _listCliffs;
    std::vector<Ref<SceneObject>> _listCliffsPoint;
    std::vector<Ref<DestroyEffectPool>> _destroyEffectPools;
    std::vector<Ref<SceneObject>> _pointForSpawnBonus;
};
