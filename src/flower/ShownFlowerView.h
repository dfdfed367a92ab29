#pragma once

#include "platform/scene/Component.h"

class FlowerObject;

/// Base of the components that follow the shown flower. What one of them watches of a flower is dropped at the next
/// switch.
class ShownFlowerView : public Component {
protected:
    void OnCreate() override;
    /// A new flower is about to be shown: the place to `Watch` its events and to show its state.
    virtual void OnChangeFlower(FlowerObject& newFlower) = 0;

    /// Empty before the first switch.
    const Ref<FlowerObject>& CurrentFlower() const { return _currentFlower; }

    /// Listens to an event of the current flower, or of one of its needs.
    template <class... Args, class Listener>
    void Watch(Event<Args...>& event, Listener listener) {
        event.Add(this, std::move(listener));
        _watched.push_back(&event);
    }

private:
    void Follow(FlowerObject* newFlower, FlowerObject* oldFlower);

    Ref<FlowerObject> _currentFlower;
    std::vector<EventBase*> _watched;
};
