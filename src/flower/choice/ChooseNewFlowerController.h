#pragma once

#include "platform/scene/Component.h"

class Image;
class Label;

/// The first-flower screen: the player picks a flower and plants it by holding a control.
class ChooseNewFlowerController : public Component {
public:
    static inline Event<> OnPlantFlower;

    void Describe(Fields& fields) override;

    void SetNewFlower(const std::string& id);
    void OnPointerDown() { _onPress = true; }
    void OnPointerUp();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Plant();

    Ref<SceneObject> _container;
    Ref<Label> _flowerName;
    Ref<Label> _description;
    Ref<Image> _progress;
    std::string _choosenFlowerId;
    bool _onPress = false;
    float _currentTime = 0;
    float _waitTime = 1;
};
