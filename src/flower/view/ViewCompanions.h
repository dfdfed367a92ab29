#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/widgets/Pointer.h"

class CharacterRenderer;
class SpriteRenderer;
class UIAnimator;

/// Passes a tap on to the shown flower.
class ClickJump : public Component {
public:
    void Describe(Fields& fields) override { fields.Action("OnClick", &ClickJump::OnClick); }
    void OnClick();
};

/// Pets the shown flower once for every stroke over its object.
class PressFlower : public Component, public DragListener {
private:
    void OnDragPossible(const PointerEvent& pointer) override { _pressedAt = pointer.position; }
    void OnDrag(const PointerEvent& pointer) override;

    /// Empty once the stroke has petted.
    std::optional<Vec2> _pressedAt;
};

/// Keeps its object, a child of a character model, on the centre of one of the model's layers.
class MoveForDolvoObject : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;

    Ref<CharacterRenderer> _dolvoRenderer;
};

/// Plays several tween sequences at a click.
class AnimationOnClick : public Component {
public:
    void Describe(Fields& fields) override;
    void OnClick();

private:
    std::vector<Ref<UIAnimator>> _listAnimations;
};

/// Fades the pictures of a decoration together.
class FlowerDecorate : public Component {
public:
    void Describe(Fields& fields) override;
    void SetAlphaClothes(float alpha);

private:
    std::vector<Ref<SpriteRenderer>> _listSprites;
};

/// Marks the comb, the one collider that curls give way to.
class CampMove : public Component {};

/// Marks the object that holds a flower's character model.
class FlowerDolvoModelController : public Component {};
