#pragma once

#include "platform/scene/Component.h"

class FlowerObject;
class Image;
class Toggle;

/// A row of the settings window: one flower's picture and the switch for its care reminders.
class InitFlowerObject : public Component {
public:
    void Describe(Fields& fields) override;

    void SetFlowerImage(FlowerObject* flower);
    void NotifyFlower();

private:
    Ref<Toggle> _toggle;
    Ref<Image> _flowerImage;
    Ref<FlowerObject> _flowerObject;
};
