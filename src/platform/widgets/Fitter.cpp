/*
 * Keeps one list of fitters and refits the running ones in passes, until a pass changes nothing or
 * MAX_PASSES is reached. StartFitting adds an entry; SettleAll first drops those that have
 * stopped, while Rebuild passes over them and over whatever lies outside its tree.
 */
#include "platform/widgets/Fitter.h"

#include "platform/scene/Component.h"
#include "platform/scene/Guard.h"
#include "platform/scene/PerRun.h"

namespace {

// Content whose sizes chase each other would never come to rest.
constexpr int MAX_PASSES = 8;

struct Entry {
    Ref<Component> component;
    Fitter* fitter;
};

PerRun<std::vector<Entry>> entries;

}  // namespace

void Fitter::SettleAll() {
    std::erase_if(*entries, [](const Entry& entry) {
        if (!entry.component) return true;
        // Clearing `_listed` together with the entry lets StartFitting list the component again
        // later. `fitter` is a raw pointer, so it may be followed only after the Ref has shown the
        // component to exist.
        entry.fitter->_listed = entry.component->IsRunning();
        return !entry.fitter->_listed;
    });
    Settle(nullptr);
}

void Fitter::Rebuild(const SceneObject& root) {
    Settle(&root);
}

void Fitter::StartFitting(Component& self) {
    if (!std::exchange(_listed, true)) entries->push_back({&self, this});
}

bool Fitter::Resize(SceneObject& object, Vec2 size) {
    if (glm::distance(object.Size(), size) < 0.01f) return false;
    object.SetSize(size);
    return true;
}

void Fitter::Settle(const SceneObject* root) {
    bool changed = true;
    for (int pass = 0; changed && pass < MAX_PASSES; ++pass) {
        changed = false;
        for (const Entry& entry : *entries) {
            const Component* component = entry.component;
            if (!component || !component->IsRunning()) continue;
            if (root && !component->Object().IsWithin(root)) continue;
            Guard(component, [&] { changed |= entry.fitter->Refit(); });
        }
    }
}
