#pragma once

#include "platform/scene/Component.h"

class Button;
class MultiTag;

/// The click bus: announces each click of a button together with the tags of its object.
class UiEvents : public Component {
public:
    static inline Event<const std::vector<std::string>&, SceneObject*> onClick;

    void Describe(Fields& fields) override;
    void OnClick();

private:
    void OnStart() override;

    Ref<Button> _button;
    /// For a button whose click changes its tags: content then binds `OnClick` ahead of the button's own action.
    bool _boundInContent = false;
};
