#pragma once

#include "care/weeding/Swing.h"
#include "platform/scene/Component.h"

class ColliderOnMouseDown;
class GridComponent;
class MiniPoolMono;
class SpriteRenderer;

/// One hit point of a weed, lit or dimmed.
class ScratchHP : public Component {
public:
    void Describe(Fields& fields) override;
    void ActivateHealth(bool value);
    bool IsLit() const { return _healthBar->ActiveSelf(); }

private:
    Ref<SceneObject> _healthBar;
    Ref<SceneObject> _deactivateHealthBar;
};

/// The pulsing mark that the player presses on a weed, with the weed's hit points as a row of pips.
class ScratchUI : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<ColliderOnMouseDown> GetColliderOnMouseDown() const { return _colliderOnMouseDown; }
    /// Shows or hides the pips, upright whatever the model's pose.
    void ActivateHealth(bool value);
    /// Lights every pip. The row grows to `count` and never shrinks.
    void SetScratchHealth(int count);
    /// Dims lit pips from the end of the row.
    void RemoveScratch(int count);

private:
    void OnUpdate() override;

    Ref<ColliderOnMouseDown> _colliderOnMouseDown;
    Ref<MiniPoolMono> _miniPoolMono;
    Ref<GridComponent> _gridComponent;
    Ref<SceneObject> _rotateObject;
    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<Ref<ScratchHP>> _scratchHPs;
    Color _startColor;
    Color _endColor;
    Swing _pulse;
};

/// A cut weed that tumbles away when the weeding is done.
class WeedEffect : public Component {
public:
    void Describe(Fields& fields) override;
    /// Turns it at random and picks its part of the picture.
    void ChangeTilling();

private:
    Ref<SpriteRenderer> _spriteRenderer;
    Vec2 _offset{0};
    Vec2 _size{1};
};
