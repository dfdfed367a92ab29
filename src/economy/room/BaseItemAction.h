#pragma once

#include "economy/catalogue/ItemTypes.h"
#include "platform/scene/Component.h"

/// What a room object does when a scripted action asks for it.
class BaseItemAction : public Component {
public:
    Event<> OnAction;

    virtual void Action(const ItemActionSettings& /*settings*/) { OnAction.Raise(); }
};
