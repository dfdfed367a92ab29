#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/SceneObject.h"

struct ContentNode;

/// The one tree of live objects, and the steps by which the frame loop drives their components.
class Scene {
public:
    /// The nameless object that holds the top-level objects.
    static SceneObject& Root();
    static const std::string& Name();
    /// Replaces the scene with "Scenes/<name>" at the end of the frame.
    static void Load(std::string name);
    /// Objects alive, those of loaded templates included.
    static int ObjectCount();
    /// Changes whenever an object is activated, deactivated, moved in the hierarchy or gone, or a component starts
    /// or stops running. What is derived from the hierarchy stays valid while it is the same.
    static std::uint64_t Revision();

    // For the frame loop. A content file that cannot be read throws `ContentError`.

    static void LoadNow(const std::string& name);
    static void LoadNow(const std::string& name, const ContentNode& scene);
    /// Starts the new components, updates the running ones and resumes routines.
    static void Update();
    static void LateUpdate();
    /// Carries out destructions and a requested scene load.
    static void EndFrame();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    /// Destroys every object, the kept ones too. Comes before `Run::End`.
    static void Clear();

private:
    friend class Component;
    friend class SceneObject;

    static void Touch();
    static void Enlist(Component& component);
    static void Doom(SceneObject& object);
    static void StartNewComponents();
    static void DestroyDoomed();
    template <class Callback>
    static void NotifyRunning(Callback callback);
};
