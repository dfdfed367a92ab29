#pragma once

#include "platform/scene/Component.h"

class Image;

/// Stops every touch for a given time, while something must not be interrupted. A new show restarts the wait.
class BlockPanel : public Component {
public:
    static inline Ref<BlockPanel> instance;

    void Describe(Fields& fields) override;

    /// The loading indicator is as opaque as the tint, so a clear blocker cannot be seen at all.
    void ShowBlockPanel(float time, Color color);
    void HideBlocPanel();

private:
    void OnCreate() override { instance = this; }

    Ref<SceneObject> _blockPanel;
    Ref<Image> _image;
    Ref<Image> _loading;
    RoutineHandle _blockPanelCorotine;
};
