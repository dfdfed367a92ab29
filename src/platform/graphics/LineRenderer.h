#pragma once

#include <vector>

#include "platform/graphics/Drawable.h"

/// A smooth-edged line of one colour through points in the object's local units.
class LineRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Mat4& toScreen) override;

    /// Throws `std::out_of_range` for a point that the line does not have.
    void SetPosition(int index, Vec3 position) { _positions.at(index) = position; }

private:
    std::vector<Vec3> _positions{Vec3(0), Vec3(0)};
    float _width = 1;
    Color _color;
};
