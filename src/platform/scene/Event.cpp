/*
 * Keeps an event's listeners in a list that a raise in progress shares. Changes go through `Edit`,
 * which copies a shared list first and drops listeners whose owner is gone. Listeners added by
 * code hold a `call` and those bound in content an `action`, which is how `Clear`, `RemoveAll` and
 * a raise tell them apart.
 */
#include "platform/scene/Event.h"

#include <algorithm>

#include "platform/scene/Guard.h"

struct EventBase::Listener {
    Ref<Tracked> owner;
    Key key{};
    std::function<void(void*)> call;
    BoundAction action;

    bool IsAlive() const { return owner.Get() != nullptr; }
};

EventBase::List& EventBase::Edit() {
    if (!_listeners) {
        _listeners = std::make_shared<List>();
    } else if (_listeners.use_count() > 1) {
        _listeners = std::make_shared<List>(*_listeners);
    }
    std::erase_if(*_listeners, [](const auto& listener) { return !listener->IsAlive(); });
    return *_listeners;
}

void EventBase::AddListener(Tracked* owner, Key key, std::function<void(void*)> call) {
    Edit().push_back(std::make_shared<Listener>(Listener{owner, key, std::move(call), {}}));
}

void EventBase::Bind(Tracked* target, BoundAction action) {
    Edit().push_back(std::make_shared<Listener>(Listener{target, {}, {}, std::move(action)}));
}

void EventBase::CopyBindings(const EventBase& source, const std::function<Tracked*(Tracked*)>& retarget) {
    if (!source._listeners) return;
    for (const auto& listener : *source._listeners) {
        // When `retarget` answers null, the copy has no owner: raises skip it and the next `Edit`
        // drops it.
        if (listener->action && listener->IsAlive()) Bind(retarget(listener->owner), listener->action);
    }
}

void EventBase::RemoveListener(const Tracked* owner, Key key) {
    if (!_listeners) return;
    List& list = Edit();
    const auto latest = std::find_if(list.rbegin(), list.rend(), [&](const auto& listener) {
        return listener->owner.Get() == owner && listener->key == key;
    });
    // A reverse iterator's `base()` lies one past its element: for a match at index 2 it is 3, and
    // stepping on once gives 2, the one to erase.
    if (latest != list.rend()) list.erase(std::next(latest).base());
}

void EventBase::RemoveAll(const Tracked* owner) {
    if (!_listeners) return;
    // Actions bound in content stay, even those aimed at `owner`.
    std::erase_if(Edit(), [&](const auto& listener) { return !listener->action && listener->owner.Get() == owner; });
}

void EventBase::Clear() {
    if (_listeners) std::erase_if(Edit(), [](const auto& listener) { return !listener->action; });
}

bool EventBase::HasListeners() const {
    return _listeners && std::ranges::any_of(*_listeners, [](const auto& listener) { return listener->IsAlive(); });
}

void EventBase::RaiseListeners(void* arguments, std::string (*firstAsText)(void*)) const {
    // This copy is what makes `Edit` see a shared list. A listener removed during the raise is
    // therefore still called if its owner lives.
    const std::shared_ptr<const List> listeners = _listeners;
    if (!listeners) return;
    for (const auto& listener : *listeners) {
        if (!listener->IsAlive()) continue;
        Guard(listener->owner, [&] {
            if (listener->action) {
                listener->action(*listener->owner, firstAsText(arguments));
            } else {
                listener->call(arguments);
            }
        });
    }
}
