/*
 * Turns box and circle colliders into world shapes and does the geometry on them. `WorldShape`
 * works out a `Shape` from the object's current transform at each call, so nothing here has to be
 * kept in step with movement. Both kinds share one form: a circle is a box of no size with a
 * radius, which lets one distance test serve both. A collider is known to `Physics` only between
 * `OnEnable` and `OnDisable`.
 */
#include "platform/physics/Collider.h"

#include <limits>

#include "platform/physics/Physics.h"

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);

namespace {

Vec2 AlongAxes(const Shape& shape, Vec2 vector) {
    return {glm::dot(vector, shape.axes[0]), glm::dot(vector, shape.axes[1])};
}

/// From a point to the shape's box, which for a circle is just its centre.
float DistanceToBox(const Shape& shape, Vec2 point) {
    // Zero inside the box. For half sizes (2, 1) and a point at (5, 5) along the axes, the excess
    // is (3, 4) and the distance 5.
    return glm::length(glm::max(glm::abs(AlongAxes(shape, point - shape.center)) - shape.halfSize, 0.f));
}

// Tries only the directions of `box`'s own sides. Two turned boxes can be apart along a side of
// either, so `Overlaps` asks both ways round.
bool HasGapAlongSides(const Shape& box, const Shape& other) {
    return std::ranges::any_of(box.axes, [&](Vec2 axis) {
        // Half the length of the shape's shadow on the axis: about 1.41 for half sizes (1, 1)
        // turned by 45 degrees.
        const auto reach = [axis](const Shape& shape) {
            return glm::dot(glm::abs(AlongAxes(shape, axis)), shape.halfSize);
        };
        return std::abs(glm::dot(other.center - box.center, axis)) > reach(box) + reach(other);
    });
}

}  // namespace

bool Shape::Contains(Vec2 point) const {
    return DistanceToBox(*this, point) <= radius;
}

bool Shape::Overlaps(const Shape& other) const {
    if (other.radius > 0) return DistanceToBox(*this, other.center) <= radius + other.radius;
    // Swapped once at most, since the circle is then `other` and the line above answers.
    if (radius > 0) return other.Overlaps(*this);
    return !HasGapAlongSides(*this, other) && !HasGapAlongSides(other, *this);
}

std::optional<float> Shape::Entry(Vec2 origin, Vec2 direction) const {
    const Vec2 start = AlongAxes(*this, origin - center);
    const Vec2 heading = AlongAxes(*this, direction);
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    if (radius > 0) {
        // This is a distance along the ray only because the direction has unit length. From (-3,
        // 0) heading (1, 0) towards radius 1, `closest` is 3, the half chord 1 and the entry 2.
        const float closest = -glm::dot(start, heading);
        const Vec2 miss = start + heading * closest;
        const float halfChordSquared = radius * radius - glm::dot(miss, miss);
        if (halfChordSquared < 0) return std::nullopt;
        enter = closest - std::sqrt(halfChordSquared);
    } else {
        for (int axis = 0; axis < 2; ++axis) {
            // A ray parallel to these sides never crosses them, and dividing by 0 could give NaN.
            // It either misses or is not limited by this axis.
            if (heading[axis] == 0) {
                if (std::abs(start[axis]) > halfSize[axis]) return std::nullopt;
                continue;
            }
            // The side that the ray leaves by, whichever way it heads. With half size 1, start 3
            // and heading -1 it is -1, which gives entry at 2 and exit at 4.
            const float farSide = std::copysign(halfSize[axis], heading[axis]);
            enter = std::max(enter, (-farSide - start[axis]) / heading[axis]);
            leave = std::min(leave, (farSide - start[axis]) / heading[axis]);
        }
    }
    // A negative entry means that the ray starts inside the shape or has it behind; an entry after
    // the exit means a miss.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void Collider::Describe(Fields& fields) {
    fields.Optional("offset", _offset);
    fields.Optional("isTrigger", _isTrigger);
    fields.Optional("layer", _layer).Defines("layer");
    fields.Optional("onPress", onPress);
}

void Collider::OnEnable() {
    Physics::Add(this);
}

void Collider::OnDisable() {
    Physics::Remove(this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", _size);
    fields.Check(!_size || (_size->x >= 0 && _size->y >= 0), "size must not be negative");
}

Shape BoxCollider::WorldShape() const {
    const Mat4& world = Object().WorldMatrix();
    const Vec2 middle = _size ? _offset : _offset + Object().LocalRect().Center();
    const Vec2 scale(glm::length(Vec2(world[0])), glm::length(Vec2(world[1])));
    // An object scaled to nothing has no direction to normalise, so it gets the plain x axis
    // instead of a division by 0.
    const Vec2 across = scale.x > 0 ? Vec2(world[0]) / scale.x : Vec2(1, 0);
    return {.center = Object().ToWorld(Vec3(middle, 0)),
            .axes = {across, Vec2(-across.y, across.x)},
            .halfSize = Size() * scale / 2.f};
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius);
    // `Shape` tells a circle from a box by a radius above 0.
    fields.Check(_radius > 0, "radius must be positive");
}

Shape CircleCollider::WorldShape() const {
    // Mirrored objects may have negative scales, which must not make the radius negative.
    const Vec3 scale = glm::abs(Object().WorldScale());
    return {.center = Object().ToWorld(Vec3(_offset, 0)), .radius = _radius * std::max(scale.x, scale.y)};
}
