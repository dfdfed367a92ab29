/*
 * Lends copies of one example object from the front of a queue and takes them back at its end, so
 * the copy that has waited longest goes out next. Two components bring copies home on their own,
 * one by adding up frame time, the other by a delayed callback started with its animation. Both
 * end in `ReturnObject`.
 */
#include "ui/pools/MiniPoolMono.h"

#include "platform/scene/Time.h"
#include "ui/animation/UIAnimator.h"

REGISTER_COMPONENT(MiniPoolMono);
REGISTER_COMPONENT(ReturnToMonoPool);
REGISTER_COMPONENT(DestroyEffectPool);

void MiniPoolMono::Create() {
    const Ref<SceneObject> copy = _example->Clone(&Object());
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(1);
    _listMonoObjects.push_back(copy);
}

Ref<SceneObject> MiniPoolMono::Take() {
    // `front()` needs an element, so an empty pool grows by one copy instead of failing.
    if (_listMonoObjects.empty()) Create();
    const Ref<SceneObject> copy = _listMonoObjects.front();
    _listMonoObjects.pop_front();
    return copy;
}

void MiniPoolMono::ReturnObject(Ref<SceneObject> copy) {
    copy->SetParent(&Object());
    copy->SetLocalScale(1);
    copy->SetActive(false);
    // A copy given back twice must not be handed to two takers.
    if (std::ranges::find(_listMonoObjects, copy.Get()) == _listMonoObjects.end()) _listMonoObjects.push_back(copy);
}

void ReturnToMonoPool::Describe(Fields& fields) {
    fields.Required("returnObject", _returnObject);
    fields.Required("miniPoolMono", _miniPoolMono);
    fields.Required("timeToReturn", _timeToReturn);
}

void ReturnToMonoPool::OnUpdate() {
    _currentTime += Time::Delta();
    if (_currentTime < _timeToReturn) return;
    // The copy will be used again; with the old time kept, its next use would end at the first
    // update.
    _currentTime = 0;
    OnReturnToPool.Raise();
    _miniPoolMono->ReturnObject(_returnObject);
}

void DestroyEffectPool::Describe(Fields& fields) {
    fields.Required("miniPoolMono", _miniPoolMono);
    fields.Optional("uiAnimators", _uiAnimators);
    fields.Required("timeToReturn", _timeToReturn);
}

void DestroyEffectPool::SetToTransform(SceneObject* parent, Vec3 position) {
    Object().SetActive(true);
    Object().SetParent(parent);
    Object().SetPosition(position);
    Object().SetLocalScale(1);
    Object().SetLocalEuler(Vec3(0));
}

void DestroyEffectPool::StartAnimation() {
    _coroutine = After(_timeToReturn, [this] {
        _miniPoolMono->Return(this);
        OnReturnPool.Raise(this);
    });
    for (const Ref<UIAnimator>& animator : _uiAnimators) animator->Play();
}

void DestroyEffectPool::ForceReturn() {
    // With no return pending the copy may already be in the pool, so nothing is stopped or given
    // back.
    if (!_coroutine) return;
    _coroutine.Stop();
    _miniPoolMono->Return(this);
}
