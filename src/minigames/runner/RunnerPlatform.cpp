/*
 * Runs the obstacles, pickups and decorations on a stretch of the course. The platform takes over
 * a barrier or bonus, subscribes to its collision event and places it on a point. When the flower
 * touches it, the object raises that event, and the platform drops it from its list, unsubscribes
 * and returns it to the controller's pool. A broken barrier also leaves effects, which the
 * platform tracks until they return. The controller must be set before anything is hit or cleared.
 */
#include "minigames/runner/RunnerPlatform.h"

#include "core/ExtensionMethods.h"
#include "events/EventController.h"
#include "minigames/runner/RunnerController.h"
#include "minigames/runner/RunnerFlower.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collider.h"
#include "ui/pools/MiniPoolMono.h"
#include "ui/widgets/TextureLoad.h"

REGISTER_COMPONENT(RunnerBarrier);
REGISTER_COMPONENT(RunnerBonus);
REGISTER_COMPONENT(RunnerPlatform);

namespace {

void PlaceOn(SceneObject& object, SceneObject* point) {
    // The parent comes first because the position and scale that follow are relative to it. They
    // wipe out whatever offset the object had in its last place.
    object.SetParent(point);
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(1);
    object.SetActive(true);
}

}  // namespace

void RunnerBarrier::Describe(Fields& fields) {
    fields.Required("listTransformPoint", _listTransformPoint);
    fields.Required("runnerBarrierType", _runnerBarrierType);
    // None is -1 and the type serves as a pool index, so it could not lead the barrier back to a
    // pool.
    fields.Check(_runnerBarrierType != ::RunnerBarrierType::None, "a barrier needs the type of its pool");
}

std::vector<Vec3> RunnerBarrier::ListPoints() const {
    std::vector<Vec3> points;
    for (const Ref<SceneObject>& point : _listTransformPoint) points.push_back(point->Position());
    return points;
}

void RunnerBarrier::OnCreate() {
    Object().Get<Collider>()->onTriggerEnter.Add(this, &RunnerBarrier::OnTouch);
}

void RunnerBarrier::OnTouch(Collider& other) {
    const Ref<RunnerFlower> flower = other.Object().Get<RunnerFlower>();
    if (!flower) return;
    // Damage comes before the event, because the platform's handler sends this barrier back to its
    // pool.
    flower->DamageFlower();
    OnCollisiontWithFlower.Raise(this);
}

void RunnerBonus::Describe(Fields& fields) {
    fields.Required("spriteRenderer", _spriteRenderer);
}

void RunnerBonus::OnCreate() {
    Object().Get<Collider>()->onTriggerEnter.Add(this, &RunnerBonus::OnTouch);
    // The look is chosen once, at creation. A bonus that is reused from the pool keeps it, even if
    // the event starts or ends in between.
    const EventSettings* event = EventController::Active(EventController::HALLOWEEN);
    if (!event) return;
    const std::string_view key =
        event->eventCurrency == MoneyType::None ? "MushroomGame" : EnumName(event->eventCurrency);
    if (const Ref<Sprite> sprite = TextureLoad::Instance()->GetSprite(key)) _spriteRenderer->SetSprite(sprite);
}

void RunnerBonus::OnTouch(Collider& other) {
    if (!other.Object().Get<RunnerFlower>()) return;
    OnGetBonus.Raise();
    OnCollisiontWithFlower.Raise(this);
}

void RunnerPlatform::Describe(Fields& fields) {
    fields.Required("endPosition", _endPosition);
    fields.Required("spawnPoints", _spawnPoints);
    fields.Optional("listCliffs", _listCliffs);
    fields.Optional("listCliffsPoint", _listCliffsPoint);
    fields.Required("pointForSpawnBonus", _pointForSpawnBonus);
    fields.Check(std::ssize(_spawnPoints) == RunnerController::MAX_COUNT_POINT, "a platform has three barrier slots");
    fields.Check(_listCliffsPoint.size() >= _listCliffs.size(), "every decoration needs a place");
}

void RunnerPlatform::RandomCliff() {
    // Shuffling the places rather than the decorations gives each decoration a place of its own.
    // With two decorations and five places, the first two places after the shuffle are filled and
    // three stay empty.
    ExtensionMethods::Shuffle(_listCliffsPoint);
    for (std::size_t i = 0; i < _listCliffs.size(); ++i) PlaceOn(*_listCliffs[i], _listCliffsPoint[i]);
}

void RunnerPlatform::AddBarrierObject(Ref<RunnerBarrier> barrier, int slot) {
    if (slot >= std::ssize(_spawnPoints)) return;
    _spawnedObject.push_back(barrier);
    barrier->OnCollisiontWithFlower.Add(this, &RunnerPlatform::SubscribeOnDestroyObject);
    PlaceOn(barrier->Object(), _spawnPoints[slot]);
}

void RunnerPlatform::AddBonusObject(Ref<RunnerBonus> bonus) {
    _spawnedBonus.push_back(bonus);
    bonus->OnCollisiontWithFlower.Add(this, &RunnerPlatform::SubscribeOnDestroyBonus);
    PlaceOn(bonus->Object(), Random::Pick(_pointForSpawnBonus));
}

void RunnerPlatform::ClearAllPlacedObject() {
    while (!_spawnedObject.empty()) ReturnBarrier(_spawnedObject.front());
    while (!_spawnedBonus.empty()) SubscribeOnDestroyBonus(_spawnedBonus.front());
    while (!_destroyEffectPools.empty()) {
        DestroyEffectPool* effect = _destroyEffectPools.front();
        effect->ForceReturn();
        // Called directly so that the list shrinks whether or not the forced return raised the
        // event; a second call for the same effect changes nothing.
        OnReturnToPoolDestroyObject(effect);
    }
}

void RunnerPlatform::SubscribeOnDestroyObject(RunnerBarrier* barrier) {
    _runnerController->ResetSpeed();
    for (const Vec3& point : barrier->ListPoints()) {
        const auto effect = _runnerController->MiniPoolDestroyBarrier().Get<DestroyEffectPool>();
        // The parent is the spawn point the barrier stands on, so it is read before ReturnBarrier
        // gives the barrier away.
        effect->SetToTransform(barrier->Object().Parent(), point);
        effect->StartAnimation();
        effect->OnReturnPool.Add(this, &RunnerPlatform::OnReturnToPoolDestroyObject);
        _destroyEffectPools.push_back(effect);
    }
    ReturnBarrier(barrier);
}

void RunnerPlatform::SubscribeOnDestroyBonus(RunnerBonus* bonus) {
    std::erase(_spawnedBonus, bonus);
    // The pool may hand this bonus to another platform next, and this one must no longer react to
    // its hits.
    bonus->OnCollisiontWithFlower.RemoveAll(this);
    _runnerController->PoolBonus().Return(bonus);
}

void RunnerPlatform::OnReturnToPoolDestroyObject(DestroyEffectPool* effect) {
    std::erase(_destroyEffectPools, effect);
    effect->OnReturnPool.RemoveAll(this);
}

void RunnerPlatform::ReturnBarrier(RunnerBarrier* barrier) {
    std::erase(_spawnedObject, barrier);
    barrier->OnCollisiontWithFlower.RemoveAll(this);
    // Small is 0 and Big is 1, so the order of the enumerators has to match the controller's order
    // of pools.
    const auto pool = _runnerController->GetPoolObjectByIndex(static_cast<int>(barrier->RunnerBarrierType()));
    if (pool) pool->Return(barrier);
}
