#pragma once

#include <optional>

#include "platform/graphics/DrawList.h"
#include "platform/scene/Component.h"

class Camera;

/// What an object inherits from its ancestors when it is drawn.
struct DrawState {
    Mat4 worldToScreen{1};
    /// In window pixels.
    Rect clip;
    /// At 0 the object and everything under it is skipped.
    float alpha = 1;
    /// In window pixels, like the clip.
    Fades fades;
    /// Set by a canvas: everything under it takes this sorting order, and so is drawn in hierarchy order.
    std::optional<int> order;
};

/// A component that draws, or changes how its object's tree is drawn. In the world it is seen by the main camera and
/// placed by its sorting order among the canvases; under a canvas it is drawn in hierarchy order.
class Drawable : public Component {
public:
    void Describe(Fields& fields) override;

    /// Changes the state for this object and all under it, before any of them draws: canvases, masks, groups.
    virtual void Enclose(DrawState&) {}
    /// Adds this component's meshes. `toScreen` takes the object's local units (y up) to window pixels; the list
    /// applies the inherited clip, alpha and order by itself.
    virtual void Draw(DrawList&, const Mat4& /*toScreen*/) {}

    int SortingOrder() const { return _sortingOrder; }

private:
    int _sortingOrder = 0;
};

/// Refills `list` with the frame that the active objects show now. Rasterises nothing.
void ListFrame(DrawList& list);
