#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// Something that a parallax effect moves. With a negative multiplier it travels along with the viewer, and so seems
/// far away.
class ParalaxItem : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("multiplerSpeed", _multiplerSpeed); }

    /// Takes the present place as the one that belongs to this offset.
    void Init(Vec3 offset) { _startPosition = Object().LocalPosition() - offset * _multiplerSpeed; }
    void SetDelta(Vec3 offset) { Object().SetLocalPosition(_startPosition + offset * _multiplerSpeed); }

private:
    void OnCreate() override { Init(Vec3(0)); }

    Vec3 _startPosition{0};
    float _multiplerSpeed = 1;
};

/// Moves its items against the travel of one object.
class ParalaxEffect : public Component {
public:
    void Describe(Fields& fields) override;

    void AddParalaxItem(Ref<ParalaxItem> item) { _paralaxItems.push_back(item); }
    void RemoveParalaxItem(Ref<ParalaxItem> item) { std::erase(_paralaxItems, item); }
    void StartMove() { _isMoving = true; }
    void StopMove() { _isMoving = false; }
    /// Counts the travel from where the object is now.
    void Reset();
    Vec3 CalculateDelta() const;
    Vec3 Delta() const { return _delta; }

    bool ignoreX = false;
    bool ignoreY = false;
    bool ignoreZ = true;

private:
    void OnCreate() override { Reset(); }
    // Late, so that the items never lag a frame behind the viewer.
    void OnLateUpdate() override;

    Ref<SceneObject> _centerTransform;
    Ref<SceneObject> _moveTransform;
    Vec3 _startSnailPosition{0};
    std::vector<Ref<ParalaxItem>> _paralaxItems;
    bool _isMoving = true;
    Vec3 _delta{0};
};
