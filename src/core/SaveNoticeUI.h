#pragma once

#include "platform/scene/Component.h"

class Label;

/// Tells the player of a failed commit or a damaged store. It has a window of its own, so that it never replaces a
/// question in the message box.
class SaveNoticeUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Hide();

private:
    void OnUpdate() override;

    Ref<SceneObject> _holder;
    Ref<Label> _text;
};
