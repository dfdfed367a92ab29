/*
 * Drives the scene through its frames and loads. `Update` and `LateUpdate` first start the
 * components that `Enlist` queued, then walk the per-frame lists. `Doom` and `Load` only note a
 * request, which `EndFrame` carries out once the frame's callbacks are over. The lists hold
 * `Ref`s, so an entry whose object is gone reads as empty and is skipped.
 */
#include "platform/scene/Scene.h"

#include <optional>

#include "platform/content/ContentNode.h"
#include "platform/content/SceneBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Guard.h"
#include "platform/scene/PerRun.h"

namespace {

using ComponentList = std::vector<Ref<Component>>;

struct SceneState {
    SceneObject root{""};
    std::string name;
    std::optional<std::string> requested;
    ComponentList starting;
    ComponentList updating;
    ComponentList lateUpdating;
    std::vector<Ref<SceneObject>> doomed;
};

PerRun<SceneState> state;
// Kept outside the per-run state, so the number goes on rising from one run to the next.
std::uint64_t revision = 0;

/// Calls the listed components that are running, and drops the others so that they cost nothing from then on.
template <class Listing>
void CallListed(ComponentList& list, Listing Component::*listing, void (Component::*callback)()) {
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->IsRunning()) Guard(component, [&] { (component->*callback)(); });
    }
    std::erase_if(list, [&](Component* component) {
        if (!component) return true;
        Listing& entry = component->*listing;
        // The base callback clears `wanted`, so a component without an override is called once and
        // then dropped. One that merely stopped running gets `listed` false, so `Enlist` can add
        // it again.
        entry.listed = entry.wanted && component->IsRunning();
        return !entry.listed;
    });
}

}  // namespace

SceneObject& Scene::Root() {
    SceneObject& root = state->root;
    root._activeInHierarchy = true;
    return root;
}

const std::string& Scene::Name() {
    return state->name;
}

void Scene::Load(std::string name) {
    state->requested = std::move(name);
}

std::uint64_t Scene::Revision() {
    return revision;
}

void Scene::Touch() {
    ++revision;
}

void Scene::LoadNow(const std::string& name) {
    LoadNow(name, ContentNode::Load("Scenes/" + name));
}

void Scene::LoadNow(const std::string& name, const ContentNode& scene) {
    for (const auto& object : Root().ChildList()) {
        if (!object->_keptAcrossScenes) Doom(*object);
    }
    DestroyDoomed();
    // Changed only now, so the old scene's last callbacks still read its name.
    state->name = name;

    std::vector<Ref<Component>> waking;
    for (SceneObject* object : SceneBuilder::BuildScene(scene)) object->SpreadActivity(waking);
    Touch();
    // Components wake only after activity has spread through the whole new scene, so an `OnCreate`
    // can already find the other objects.
    for (const Ref<Component>& component : waking) component->ApplyActivity();
}

void Scene::Enlist(Component& component) {
    if (!component._started) {
        state->starting.emplace_back(&component);
        return;
    }
    const auto enlist = [&](Component::Listing& listing, ComponentList& list) {
        if (listing.wanted && !std::exchange(listing.listed, true)) list.emplace_back(&component);
    };
    enlist(component._update, state->updating);
    enlist(component._lateUpdate, state->lateUpdating);
}

void Scene::StartNewComponents() {
    // By index, because a start may enable further components.
    ComponentList& starting = state->starting;
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i];
        // Toggling before the start can queue a component twice; `_started` skips the repeat. One
        // that is disabled by now is dropped and queued again when enabled.
        if (!component || !component->_running || component->_started) continue;
        component->_started = true;
        Enlist(*component);
        Guard(component, [&] { component->OnStart(); });
    }
    starting.clear();
}

void Scene::Update() {
    StartNewComponents();
    CallListed(state->updating, &Component::_update, &Component::OnUpdate);
    Routines::Update();
}

void Scene::LateUpdate() {
    StartNewComponents();
    CallListed(state->lateUpdating, &Component::_lateUpdate, &Component::OnLateUpdate);
}

void Scene::EndFrame() {
    DestroyDoomed();
    // The request is cleared before the load, so a `Load` made by a waking component is kept for
    // the next `EndFrame`.
    if (const auto name = std::exchange(state->requested, std::nullopt)) LoadNow(*name);
}

void Scene::Doom(SceneObject& object) {
    state->doomed.emplace_back(&object);
}

void Scene::DestroyDoomed() {
    // Everything hears of its end before anything is freed, so these callbacks can still reach each other.
    auto& doomed = state->doomed;
    // By index, because these callbacks may doom further objects, which this same loop then takes.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        SceneObject* object = doomed[i];
        if (!object) continue;
        object->SetActive(false);
        for (Component* component : object->ComponentsInTree()) {
            // Clearing `_created` gives a component one `OnDestroy`, even when its object is
            // doomed twice or along with its parent.
            if (std::exchange(component->_created, false)) Guard(component, [&] { component->OnDestroy(); });
        }
    }
    // `EndFrame` comes here even with nothing doomed, so finished routines are freed then too.
    Routines::Sweep();
    for (const Ref<SceneObject>& object : std::exchange(doomed, {})) {
        if (object) object->Detach();
    }
}

template <class Callback>
void Scene::NotifyRunning(Callback callback) {
    for (Component* component : Root().ComponentsInTree()) {
        // Checked just before the call, so a component that an earlier callback disabled is left
        // out.
        if (component->_running) Guard(component, [&] { callback(*component); });
    }
}

void Scene::NotifyPause(bool paused) {
    NotifyRunning([&](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    NotifyRunning([&](Component& component) { component.OnFocus(focused); });
}

void Scene::NotifyQuit() {
    NotifyRunning([](Component& component) { component.OnQuit(); });
}

void Scene::Clear() {
    // Again and again, since a last callback may create a service on first use.
    while (Root().ChildCount() > 0) {
        // Objects kept across scenes go as well, unlike in `LoadNow`.
        for (const auto& object : Root().ChildList()) Doom(*object);
        DestroyDoomed();
    }
}
