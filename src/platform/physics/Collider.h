#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/scene/Component.h"

/// Where a collider is in the world's x-y plane: a box with any turn, or a circle.
struct Shape {
    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    /// How far a ray with a unit direction travels before it enters. One that starts inside never does.
    std::optional<float> Entry(Vec2 origin, Vec2 direction) const;

    Vec2 center{0};
    /// Unit vectors along the box's sides.
    std::array<Vec2, 2> axes{Vec2(1, 0), Vec2(0, 1)};
    Vec2 halfSize{0};
    /// Above 0 for a circle.
    float radius = 0;
};

/// An area that rays hit, that triggers notice and that can be pressed, for as long as it is running.
class Collider : public Component {
public:
    /// Raised on both colliders when two begin or cease to overlap and at least one of them is a trigger.
    Event<Collider&> onTriggerEnter;
    Event<Collider&> onTriggerExit;
    /// A finger came down on it, with no interface in the way.
    Event<> onPress;

    void Describe(Fields& fields) override;

    bool IsTrigger() const { return _isTrigger; }
    const std::string& Layer() const { return _layer; }
    virtual Shape WorldShape() const = 0;

protected:
    Vec2 _offset{0};

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _isTrigger = false;
    std::string _layer;
};

/// A box around its object's position. Without a size of its own it covers the object's rectangle.
class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec2 Size() const { return _size ? *_size : Object().Size(); }
    Shape WorldShape() const override;

private:
    std::optional<Vec2> _size;
};

/// A circle around its object's position, which grows with the larger of the object's scales.
class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Shape WorldShape() const override;

private:
    float _radius = 0.5f;
};
