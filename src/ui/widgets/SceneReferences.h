#pragma once

#include "platform/scene/Component.h"

class Camera;
class Canvas;

/// Publishes the two canvases of the main scene.
class CanvasReference : public Component {
public:
    static inline Ref<Canvas> MainCanvas;
    static inline Ref<Canvas> BackgroundCanvas;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Canvas> _mainCanvas;
    Ref<Canvas> _backgroundCanvas;
};

/// Publishes the room's camera, which is on this object, and that of the main canvas.
class MainGameCamera : public Component {
public:
    static inline Ref<Camera> mainCamera;
    static inline Ref<Camera> mainCanvasCamera;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Camera> _mainCanvasCamera;
};

/// Shows and hides the sky behind the running game.
class BackGroundSystem : public Component {
public:
    static inline Ref<BackGroundSystem> instance;

    void Describe(Fields& fields) override { fields.Required("skyBackGround", _skyBackGround); }
    void SetActiveSky(bool active) { _skyBackGround->SetActive(active); }

private:
    void OnCreate() override { instance = this; }

    Ref<SceneObject> _skyBackGround;
};
