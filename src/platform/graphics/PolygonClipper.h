#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "platform/scene/Math.h"

/// Cuts triangles down to what lies within an upright rectangle, one side after another, and keeps its working space
/// from one triangle to the next. `Corner` says which coordinates of its `Corner::Vertex` are cut, `Corner::At`, and
/// which come second in ordering corners, `Corner::Beside`; how two corners mix, `Corner::Mix`; and whether a corner
/// cut at a side is put exactly on it, `Corner::Place`.
///
/// Two triangles that share an edge cut it at exactly the same point, found from its ends in the same order whichever
/// way round each runs, so that no seam opens between them.
template <typename Corner>
class PolygonClipper {
public:
    using Vertex = typename Corner::Vertex;

    /// The polygon of what lies within `bounds`, valid until the next call; fewer than three corners when nothing does.
    std::span<const Vertex> Clip(const Vertex& a, const Vertex& b, const Vertex& c, const Rect& bounds) {
        _polygon = {a, b, c};
        for (const auto& [axis, bound, below] : {std::tuple{0, bounds.min.x, false},
                                                 {0, bounds.max.x, true},
                                                 {1, bounds.min.y, false},
                                                 {1, bounds.max.y, true}}) {
            KeepSide(axis, bound, below);
            if (_polygon.size() < 3) break;
        }
        return _polygon;
    }

private:
    void KeepSide(int axis, float bound, bool below) {
        const auto isInside = [&](const Vertex& vertex) {
            return below ? Corner::At(vertex)[axis] <= bound : Corner::At(vertex)[axis] >= bound;
        };
        const auto precedes = [](const Vertex& one, const Vertex& other) {
            const Vec2 at = Corner::At(one), beside = Corner::Beside(one);
            const Vec2 otherAt = Corner::At(other), otherBeside = Corner::Beside(other);
            return std::tie(at.x, at.y, beside.x, beside.y) <
                   std::tie(otherAt.x, otherAt.y, otherBeside.x, otherBeside.y);
        };
        _kept.clear();
        for (std::size_t i = 0; i < _polygon.size(); ++i) {
            const Vertex &from = _polygon[i], &to = _polygon[(i + 1) % _polygon.size()];
            if (isInside(from)) _kept.push_back(from);
            if (isInside(from) == isInside(to)) continue;
            const bool forwards = precedes(from, to);
            const Vertex &start = forwards ? from : to, &finish = forwards ? to : from;
            const float share =
                (bound - Corner::At(start)[axis]) / (Corner::At(finish)[axis] - Corner::At(start)[axis]);
            _kept.push_back(Corner::Mix(start, finish, share));
            Corner::Place(_kept.back(), axis, bound);
        }
        std::swap(_polygon, _kept);
    }

    std::vector<Vertex> _polygon, _kept;
};
