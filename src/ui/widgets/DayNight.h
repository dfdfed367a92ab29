#pragma once

#include "platform/scene/Component.h"

class Image;

/// Base of the components that follow night and day: at every change, and at once whenever they are enabled.
class NightFollower : public Component {
protected:
    void OnCreate() override;

private:
    void OnEnable() override;
    virtual void Apply(bool isNight) = 0;
};

/// Its objects are active exactly at night.
class ActivateAtNight : public NightFollower {
public:
    void Describe(Fields& fields) override;

private:
    void Apply(bool isNight) override;

    std::vector<Ref<SceneObject>> _arrayObject;
};

/// Shows one set of objects at night and another by day.
class ActivateObjectDayNight : public NightFollower {
public:
    void Describe(Fields& fields) override;

private:
    void Apply(bool isNight) override;

    std::vector<Ref<SceneObject>> _nightObjects;
    std::vector<Ref<SceneObject>> _dayObjects;
};

/// Tints an image at night. By day the image has the colour that it had when this component was created.
class ColorAtNight : public NightFollower {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Apply(bool isNight) override;

    Ref<Image> _image;
    Color _nightColor;
    Color _startColor;
};
