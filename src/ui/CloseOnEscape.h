#pragma once

#include "platform/scene/Component.h"

/// Keeps its object on the back-key stack for as long as the object is shown.
class CloseOnEscape : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("onEscape", _onEscape); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Event<> _onEscape;
};
