/*
 * Keeps requested loads in a queue that a single routine empties in order, pausing some frames
 * before each one. `AddLoading` starts the routine if none is held in `_loading`; a running one
 * picks up new entries by itself.
 */
#include "core/startup/LoadingManage.h"

#include "platform/device/Log.h"
#include "platform/scene/Guard.h"

namespace {

constexpr int FRAMES_BETWEEN_LOADS = 5;

}  // namespace

Ref<LoadingManage> LoadingManage::Instance() {
    if (!_instance) _instance = SceneObject::Create("LoadingManage")->Add<LoadingManage>();
    return _instance;
}

void LoadingManage::AddLoading(LoadingSettings settings) {
    _listLoadingSettings.push_back(std::move(settings));
    if (!_loading) _loading = StartRoutine(LoadQueued());
}

Routine LoadingManage::LoadQueued() {
    while (!_listLoadingSettings.empty()) {
        co_await Frames(FRAMES_BETWEEN_LOADS);
        // The entry leaves the queue before its callback runs, so a callback may queue further
        // loads without disturbing the one in hand.
        const LoadingSettings settings = std::move(_listLoadingSettings.front());
        _listLoadingSettings.pop_front();
        Guard(this, [&settings] {
            if (settings.deliver(settings.path)) return;
            Log::Fault("По такому пути нет файла {}", settings.path);
            if (settings.onMissing) settings.onMissing();
        });
    }
}
