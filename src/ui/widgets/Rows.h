#pragma once

#include "platform/scene/Component.h"

class LineLayout;

/// A row of evenly spaced elements that keeps itself centred on its parent.
class GridComponent : public Component {
public:
    void Describe(Fields& fields) override;
    void AddTransformComponent(SceneObject* element);
    void RemoveLast();

private:
    void LayOut();

    float _spacing = 0;
    std::vector<Ref<SceneObject>> _listTransform;
};

/// A row of cells that slides away to the left by its own length at one click, and back at the next.
class GridMoving : public Component {
public:
    void Describe(Fields& fields) override;
    void ClickButton();

private:
    void OnCreate() override { _startPosition = _container->LocalPosition(); }

    std::vector<Ref<SceneObject>> _gridComponents;
    Ref<SceneObject> _container;
    Ref<LineLayout> _grid;
    Vec3 _startPosition{0};
    bool isMove = false;
};
