/*
 * Keeps the windows in the order they registered; a press of the back key takes off the last one
 * and runs its action.
 */
#include "ui/EscapeController.h"

#include "platform/device/Keyboard.h"

REGISTER_COMPONENT(EscapeController);

void EscapeController::RegisterOnEscape(Tracked* obj, Action action) {
    if (std::ranges::find(_listSequences, obj, &ObjectAction::monoObject) != _listSequences.end()) return;
    _listSequences.push_back({obj, std::move(action)});
}

void EscapeController::UnregisterOnEscape(const Tracked* obj) {
    std::erase_if(_listSequences, [obj](const ObjectAction& entry) { return entry.monoObject.Get() == obj; });
}

void EscapeController::OnUpdate() {
    if (_locked || !Keyboard::WasPressed(Key::Back)) return;
    // A window destroyed without unregistering leaves an empty reference, which would otherwise
    // use up a press.
    std::erase_if(_listSequences, [](const ObjectAction& entry) { return !entry.monoObject; });
    if (_listSequences.empty() || !_listSequences.back().action) return;

    // Moved out before the call, since the action may register or unregister windows and so change
    // the vector that held it.
    const Action action = std::move(_listSequences.back().action);
    _listSequences.pop_back();
    action();
}
