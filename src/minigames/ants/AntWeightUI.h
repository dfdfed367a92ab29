#pragma once

#include "ui/drag/DragObject.h"

class CanvasGroup;
class Image;
class Label;
class Sprite;

/// A drop of water that weighs 1, 2 or 5. It stretches and leans while it is dragged, and one that is let go over
/// nothing returns to its slot.
class AntWeightUI : public BaseDragObject {
public:
    static constexpr int WEIGHTS[] = {1, 2, 5};

    void Describe(Fields& fields) override;

    void InitAntWeight(int weight);
    int Weight() const { return _weight; }
    bool IsStartDrag() const { return _startDrag; }
    Ref<CanvasGroup> GetCanvasGroup() const { return _canvasGroup; }
    /// Locking the drop that is being dragged does not end its drag.
    void CanDrag(bool value);
    void ActivateShadow(bool value) { _shadow->SetActive(value); }
    /// Gives it the size and tint of its weight.
    void UpdateScale();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnStartDrag();
    void ResetQuaternion();

    Ref<Image> _image;
    Ref<Label> _count;
    std::vector<Color> _listColor;
    Ref<Sprite> _water;
    Ref<Sprite> _moveWater;
    Ref<SceneObject> _rotateHolder;
    Ref<SceneObject> _shadow;
    Ref<CanvasGroup> _canvasGroup;
    float _rotationSpeed = 20;

    int _weight = 1;
    bool _startDrag = false;
    Vec3 _lastPosition{0};
};
