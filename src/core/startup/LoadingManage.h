#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/scene/Component.h"

/// Loads resources one at a time, a few frames apart, so that the room stays responsive while models arrive.
class LoadingManage : public Component {
public:
    /// Made on first use, in the current scene.
    static Ref<LoadingManage> Instance();

    /// Queues a load: `AddLoading<SceneObject>(path, [](Ref<SceneObject> original) {...})`. The callbacks come frames
    /// later, so they hold their owner by `Ref`. A missing resource is a fault, and calls only `onMissing`.
    template <class T>
    void AddLoading(std::string path, std::function<void(Ref<T>)> callback, Action onMissing = {}) {
        const auto deliver = [callback](const std::string& resourcePath) {
            const Ref<T> resource = Resources::Find<T>(resourcePath);
            if (resource && callback) callback(resource);
            return resource != nullptr;
        };
        AddLoading({std::move(path), deliver, std::move(onMissing)});
    }

private:
    struct LoadingSettings {
        std::string path;
        /// Hands the resource to whoever asked for it; false when there is none.
        std::function<bool(const std::string& path)> deliver;
        Action onMissing;
    };

    void AddLoading(LoadingSettings settings);
    Routine LoadQueued();

    static inline Ref<LoadingManage> _instance;
    std::deque<LoadingSettings> _listLoadingSettings;
    RoutineHandle _loading;
};
