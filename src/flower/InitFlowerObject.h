#pragma once

#include "platform/scene/Component.h"

class FlowerObject;
class Image;
class Label;
class Toggle;

/// A flower's entry in the settings window: her picture, her name in the current language and the switch for her care
/// reminders.
class InitFlowerObject : public Component {
public:
    void Describe(Fields& fields) override;

    void SetFlowerImage(FlowerObject* flower);
    void NotifyFlower();

private:
    void OnCreate() override;
    void ShowName();

    Ref<Toggle> _toggle;
    Ref<Image> _flowerImage;
    Ref<Label> _flowerName;
    Ref<FlowerObject> _flowerObject;
};
