#pragma once

#include <optional>

#include "platform/device/Preferences.h"
#include "platform/scene/Component.h"

class Label;

/// Tells the player of trouble with the saved game. It has a window of its own, so that it never replaces a question
/// in the message box, and a failure to save closes by itself once saving works again.
class SaveNoticeUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Hide();

private:
    void OnUpdate() override;

    Ref<SceneObject> _holder;
    Ref<Label> _text;
    std::optional<SaveNotice> _shown;
};
