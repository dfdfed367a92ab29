#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"

/// The names of the layers that a ray can hit; with none, it hits all. Describe one with `.Names("layer")`.
using LayerMask = std::vector<std::string>;

struct RayHit {
    Ref<Collider> collider;
    Vec2 point{0};
    float distance = 0;
};

/// Asks questions of the running colliders. Nothing here moves anything.
class Physics {
public:
    /// The nearest collider that the ray enters. It passes through triggers and out of colliders that it starts in.
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, const LayerMask& layers = {});

    /// Presses the collider at this point that has press listeners; of several, the one whose centre is nearest.
    /// The pointer dispatch calls this for a finger that no interface covers.
    static void Press(Vec2 worldPoint);
    /// The collider that a press at this point would reach, or null.
    static Collider* PressableAt(Vec2 worldPoint);

    /// Raises the trigger contacts that began or ended since the last call; the frame loop calls this.
    static void Update();

private:
    friend class Collider;

    static void Add(Collider* collider);
    static void Remove(Collider* collider);
};
