#pragma once

#include "platform/scene/Math.h"

class Component;
class SceneObject;

/// The side of a component that sizes or places rectangles from other rectangles: canvases, layouts, scroll views and
/// labels that follow their text. They depend on each other in any order, so they are refitted until all are at rest.
class Fitter {
public:
    /// Brings the whole interface to rest; the frame loop calls this before drawing.
    static void SettleAll();
    /// Brings one tree to rest at once, for code that needs its sizes and places before the frame ends.
    static void Rebuild(const SceneObject& root);

protected:
    ~Fitter() = default;

    /// Call it in `OnEnable`. The component is refitted for as long as it runs.
    void StartFitting(Component& self);
    /// Returns whether it changed the size of anything.
    virtual bool Refit() = 0;
    /// Sets the size unless it differs only by rounding, and returns whether it did.
    static bool Resize(SceneObject& object, Vec2 size);

private:
    static void Settle(const SceneObject* root);

    bool _listed = false;
};

/// The axes along which an object takes the size of what it holds.
enum class Fit { None, Width, Height, Both };

inline bool FitsAxis(Fit fit, int axis) {
    return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height);
}
