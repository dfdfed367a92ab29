#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;
class Image;
class Sprite;

/// Base of the components that act from a set date on. They decide once, when they are created.
class DateGate : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    virtual void OnDateReached() = 0;

    int _timeStamp = 0;
};

/// Gives an image another picture from a date on.
class ChangeBackgroundByTime : public DateGate {
public:
    void Describe(Fields& fields) override;

private:
    void OnDateReached() override;

    Ref<Image> _image;
    std::string PATH;
};

/// Hides its object from a date on.
class DeactivateByTime : public DateGate {
private:
    void OnDateReached() override { Object().SetActive(false); }
};

/// Activates objects on the frame after its first, when all that woke with it has started.
class ActivateAtStart : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { StartRoutine(ActivateNextFrame()); }
    Routine ActivateNextFrame();

    std::vector<Ref<SceneObject>> _listActivate;
};

/// A hint that fades in on a tap, and out again a while after the last tap.
class ActivateOnClickAlpha : public Component {
public:
    void Describe(Fields& fields) override;

    void OnClick();

private:
    void OnDisable() override;
    void FadeTo(float alpha);

    Ref<CanvasGroup> _canvasGroup;
    RoutineHandle _pendingHide;
};

/// Cycles an image through pictures, from the first one whenever it is enabled.
class SlideShow : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { _startSlide.Stop(); }
    Routine Cycle();

    std::vector<Ref<Sprite>> _listSprites;
    float _timeForChangeSlide = 1;
    Ref<Image> _imageForSlide;
    RoutineHandle _startSlide;
};
