/*
 * Keeps a queue of scene objects under each string key and lends them from the front. `Store` is
 * the one way into a queue, for new copies and returned ones alike, so what goes out has been
 * reset and switched off. The component at the end sends its object home by name, through the
 * static `instance`, so a manager must have been created before.
 */
#include "ui/pools/PoolManager.h"

#include "core/ExtensionMethods.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Canvas.h"

REGISTER_COMPONENT(PoolManager);
REGISTER_COMPONENT(ReturnToPool);

void PoolManager::PoolSetting::Describe(Fields& fields) {
    fields.Required("key", key).Defines("pool key");
    fields.Required("template", original);
    fields.Optional("countObjects", countObjects);
}

void PoolManager::OnCreate() {
    instance = this;
    for (const PoolSetting& setting : listStandartSettings) CreateItemInPool(setting);
}

void PoolManager::CreateItemInPool(const PoolSetting& setting) {
    // `try_emplace` leaves an existing pool alone, so of two settings with one key the first wins
    // and the second adds no copies.
    if (!dictionaryPoolObjects.try_emplace(setting.key, PoolObjects{setting.original, {}}).second) {
        return Log::Error("Key Contains In Dictionary");
    }
    for (int i = 0; i < setting.countObjects; ++i) CreateSingleObjectByKey(setting.key);
}

void PoolManager::CreateSingleObjectByKey(std::string_view key) {
    if (PoolObjects* pool = FindPool(key)) Store(*pool, pool->standartTemplate->Clone(&Object()));
}

Ref<SceneObject> PoolManager::Get(std::string_view key) {
    PoolObjects* pool = FindPool(key);
    if (!pool) return {};
    if (pool->listObjects.empty()) CreateSingleObjectByKey(key);
    const Ref<SceneObject> object = pool->listObjects.front();
    pool->listObjects.pop_front();
    return object;
}

void PoolManager::ReturnToPool(std::string_view key, SceneObject* object) {
    if (PoolObjects* pool = FindPool(key)) Store(*pool, object);
}

PoolManager::PoolObjects* PoolManager::FindPool(std::string_view key) {
    const auto pool = dictionaryPoolObjects.find(key);
    // Adding other keys to a `std::map` does not move its elements, so this pointer stays valid
    // meanwhile.
    if (pool != dictionaryPoolObjects.end()) return &pool->second;
    Log::Error("Key Not Contains In Dictionary");
    return nullptr;
}

void PoolManager::Store(PoolObjects& pool, Ref<SceneObject> object) {
    // An object given back twice must not be handed to two takers.
    if (std::ranges::find(pool.listObjects, object.Get()) == pool.listObjects.end()) pool.listObjects.push_back(object);
    object->SetParent(&Object());
    object->SetPosition(Vec3(0));
    object->SetLocalScale(1);
    object->SetActive(false);
}

void ReturnToPool::Describe(Fields& fields) {
    fields.Required("time", _time);
    fields.Optional("listObjectForReset", listObjectForReset);
    fields.Optional("canvasGroup", _canvasGroup);
    fields.Action("Return", &ReturnToPool::Return);
}

void ReturnToPool::OnUpdate() {
    _currentTime += Time::Delta();
    // The time must be exceeded, not just reached: with `_time` 2 and frames of 0.5, the fifth
    // update returns the object.
    if (_currentTime > _time) Return();
}

void ReturnToPool::Return() {
    _currentTime = 0;
    Reset();
    // `Reset` has just used the world's origin; this puts the listed objects at their parents'
    // origin instead.
    for (const Ref<SceneObject>& object : listObjectForReset) object->SetLocalPosition(Vec3(0));
    // An object named "Leaf(Clone)" goes back under the key "Leaf".
    PoolManager::instance->ReturnToPool(ExtensionMethods::Replace(Object().Name(), "(Clone)", ""), &Object());
}

void ReturnToPool::Reset() {
    for (const Ref<SceneObject>& object : listObjectForReset) {
        object->SetPosition(Vec3(0));
        object->SetLocalScale(1);
    }
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
}
