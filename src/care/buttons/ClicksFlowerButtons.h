#pragma once

#include "platform/scene/Component.h"

/// The two areas of the interface that take taps and strokes for the shown flower's body and head.
class ClicksFlowerButtons : public Component {
public:
    static inline Ref<ClicksFlowerButtons> instance;

    void Describe(Fields& fields) override;

    // `position` becomes the area's centre, and its size reaches from there to `rightTopPosition`.
    void SetBodyCollider(Vec3 position, Vec3 rightTopPosition) { Place(*_bodyButton, position, rightTopPosition); }
    void SetHeadCollider(Vec3 position, Vec3 rightTopPosition) { Place(*_headButton, position, rightTopPosition); }

private:
    void OnCreate() override { instance = this; }
    static void Place(SceneObject& area, Vec3 position, Vec3 rightTopPosition);

    Ref<SceneObject> _bodyButton;
    Ref<SceneObject> _headButton;
};
