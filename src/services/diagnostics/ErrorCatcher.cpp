/*
 * Records log messages in a bounded list, each with its call stack, and raises AddLog when the
 * list changes. The stored switch is read once, when the component is created, and the log is
 * subscribed to only if it is on, so a run that starts with it off captures nothing.
 */
#include "services/diagnostics/ErrorCatcher.h"

#include <ranges>

#include "core/Storage.h"
#include "platform/device/System.h"

namespace {

/// The calls outside the log's own delivery, which is the same for every message.
std::vector<std::string> CallsThatLogged() {
    const Record lines(System::CallStack(), "\n", Record::Empty::Drop);
    std::vector<std::string> calls;
    for (const std::string& call : lines) {
        // The stack lists the innermost call first, so clearing at each logging frame drops
        // everything up to the outermost of them. From ErrorCatcher::Capture, Log::Info, A, B only
        // A and B remain.
        if (call.starts_with("Log::") || call.starts_with("void Log::")) {
            calls.clear();
        } else {
            calls.push_back(call);
        }
    }
    return calls;
}

}  // namespace

REGISTER_COMPONENT(ErrorCatcher);
REGISTER_COMPONENT(ErrorActivateButton);

void ErrorCatcher::ActivateConsole(bool activate) {
    Storage::Set(SAVE_ACTIVATE_CONSOLE, activate ? 1 : 0, true, false);
}

void ErrorCatcher::ClearLogs() {
    if (!Instance) return;
    Instance->_listErrorInfo.clear();
    AddLog.Raise();
}

void ErrorCatcher::OnCreate() {
    Instance = this;
    _isActivate = Storage::Get<int>(SAVE_ACTIVATE_CONSOLE) == 1;
    if (!_isActivate) return;
    Object().KeepAcrossScenes();
    Log::OnMessage.Add(this, &ErrorCatcher::Capture);
}

void ErrorCatcher::Capture(LogLevel level, const std::string& message) {
    if (message.starts_with("!!!") || message.starts_with("***")) return;
    // With 200 messages held, the oldest leaves before the new one enters, so the list never
    // outgrows the limit.
    if (_listErrorInfo.size() == MAX_MESSAGES) _listErrorInfo.pop_front();
    const std::vector<std::string> calls = CallsThatLogged();
    _listErrorInfo.push_back(
        {message, Record::JoinList("\n", calls), Record::JoinList("\n", calls | std::views::take(3)), level});
    AddLog.Raise();
}

void ErrorActivateButton::Describe(Fields& fields) {
    fields.Required("activateObject", _activateObject);
}

void ErrorActivateButton::OnStart() {
    if (ErrorCatcher::IsActivate()) _activateObject->SetActive(true);
}
