#pragma once

#include <string>

#include "platform/scene/Component.h"

class Label;

/// Tells the player how long game time stands still after the device's clock was set back. Its object starts hidden.
class CheaterPanel : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsVisible() const { return Object().ActiveSelf(); }
    void Activate(bool isVisible);
    void SetText(const std::string& time);

private:
    /// The countdown, wherever the panel shows it.
    std::vector<Ref<Label>> _time;
};
