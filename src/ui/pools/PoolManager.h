#pragma once

#include <deque>
#include <map>

#include "platform/scene/Component.h"

class CanvasGroup;

/// Named pools of scene objects, filled when the scene starts. A pool hands its objects out in turn, inactive and
/// still under this object, and grows by one copy when it is empty.
class PoolManager : public Component {
public:
    struct PoolSetting {
        void Describe(Fields& fields);

        std::string key;
        Ref<SceneObject> original;
        int countObjects = 0;
    };

    static inline Ref<PoolManager> instance;

    void Describe(Fields& fields) override { fields.Optional("listStandartSettings", listStandartSettings); }

    Ref<SceneObject> Get(std::string_view key);
    template <class T>
    Ref<T> Get(std::string_view key) {
        const Ref<SceneObject> object = Get(key);
        return object ? object->Get<T>() : Ref<T>();
    }
    void ReturnToPool(std::string_view key, SceneObject* object);
    void CreateItemInPool(const PoolSetting& setting);
    void CreateSingleObjectByKey(std::string_view key);

private:
    struct PoolObjects {
        Ref<SceneObject> standartTemplate;
        std::deque<Ref<SceneObject>> listObjects;
    };

    void OnCreate() override;
    PoolObjects* FindPool(std::string_view key);
    void Store(PoolObjects& pool, Ref<SceneObject> object);

    std::vector<PoolSetting> listStandartSettings;
    std::map<std::string, PoolObjects, std::less<>> dictionaryPoolObjects;
};

/// Gives its object back to the `PoolManager` after a time. The pool's key must be the name of the template.
class ReturnToPool : public Component {
public:
    void Describe(Fields& fields) override;
    void Return();
    /// Puts the listed objects at the world's origin and hides the group, for a copy that was just handed out.
    void Reset();

private:
    void OnUpdate() override;

    float _time = 0;
    float _currentTime = 0;
    std::vector<Ref<SceneObject>> listObjectForReset;
    Ref<CanvasGroup> _canvasGroup;
};
