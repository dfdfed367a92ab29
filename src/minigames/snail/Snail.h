#pragma once

#include "platform/widgets/Pointer.h"

class Animator;

/// The player's snail. It crawls between two borders, grows and slows as it eats, and a knock stuns it for a moment.
/// Speeds are world units a second.
class Snail : public Component {
public:
    enum class SnailMoveType { None, Left, Right };

    /// The speed with an empty belly and with a full one.
    float minSpeed = 8;
    float maxSpeed = 6;
    /// The corners of the rectangle that catches. They must not turn with the body.
    Ref<SceneObject> leftBottom, rightTop;

    void Describe(Fields& fields) override;

    void SetMoveSnail(SnailMoveType type);
    void GrowUpSnail(float percent);
    void AnimationEat();
    /// A knock during a stun does not make the stun longer.
    void AnimationHit();
    /// Ends the stun.
    void Reset();

private:
    void OnCreate() override;
    void OnDisable() override { SetMoveSnail(SnailMoveType::None); }
    void OnUpdate() override;

    void MoveSnail();
    void Crawl(float direction, const SceneObject& border);
    void AnimationIdle();
    void AnimationWalk();

    Ref<Animator> _animator;
    /// The body, which turns to face the way it goes.
    Ref<SceneObject> _interface;
    float _angle = 180;
    Ref<SceneObject> _leftBorder, _rightBorder;
    /// The tip of the nose, which leads in both directions.
    Ref<SceneObject> _rightPoint;
    Vec3 _starScale{1};
    Vec3 _endScale{1.5f};
    float _timeStun = 1;

    float _speed = 5;
    SnailMoveType _currentMove = SnailMoveType::None;
    SnailMoveType _lastSnailMoveTime = SnailMoveType::None;
    bool _stun = false;
    float _currentTimeStun = 0;
};

/// Steers the snail for as long as a finger is on it, so that a thumb can slide from one button to the other.
class ButtonMove : public Component, public HoverListener {
public:
    static inline Event<Snail::SnailMoveType> OnStartMove;

    Snail::SnailMoveType moveType = Snail::SnailMoveType::None;

    void Describe(Fields& fields) override { fields.Required("moveType", moveType); }

private:
    void OnPointerEnter(const PointerEvent&) override { OnStartMove.Raise(moveType); }
    void OnPointerExit(const PointerEvent&) override { OnStartMove.Raise(Snail::SnailMoveType::None); }
};

/// The rectangle of a falling thing, given by two corners.
class IsInsideRect : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether it overlaps that rectangle of the world. Edges that touch count.
    bool IsInside(Vec3 leftBottom, Vec3 rightTop) const;

private:
    Ref<SceneObject> _rightTop, _leftDown;
};

/// A berry, a rock or a big apple on its way down.
class SnailBonuse : public Component {
public:
    enum class SnailBonuseType { None, Fruit, Rock, BigFruit };

    Ref<IsInsideRect> isInsideRect;
    SnailBonuseType snailBonuse = SnailBonuseType::None;

    void Describe(Fields& fields) override;
    void SetSpeed(float speed) { _speed = speed; }

private:
    void OnUpdate() override { MoveDown(); }
    void MoveDown();

    float _speed = 5;
};
