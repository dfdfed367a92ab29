/*
 * Small components for debugging, several of which write to the log or show it. MyLog listens
 * while it is enabled and redraws its label from a queue of formatted lines at every message.
 */
#include "services/diagnostics/Tracing.h"

#include "core/Record.h"
#include "platform/widgets/Label.h"

namespace {

constexpr std::size_t OVERLAY_MESSAGES = 40;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Fault: return "Exception";
        default: return "Log";
    }
}

}  // namespace

REGISTER_COMPONENT(MyLog);
REGISTER_COMPONENT(LogStartAwake);
REGISTER_COMPONENT(LogDisableEnable);
REGISTER_COMPONENT(SendDebug);
REGISTER_COMPONENT(DevDebug);
REGISTER_COMPONENT(DeactivateObjectOnAndroid);

void MyLog::Describe(Fields& fields) {
    fields.Required("label", _label);
}

void MyLog::OnStart() {
    for (int number = 1; number <= 4; ++number) Log::Info("Log{}", number);
}

void MyLog::Append(LogLevel level, const std::string& message) {
    // The oldest line goes before a forty-first would come in.
    if (_queue.size() == OVERLAY_MESSAGES) _queue.pop_front();
    _queue.push_back(fmt::format("\n [{}] : {}", LevelName(level), message));
    // Each line brings its own leading line break, so nothing is put between them.
    _label->SetText(Record::JoinList("", _queue));
}

void LogStartAwake::Trace(std::string_view moment) const {
    // At the error level the line can also appear in the console's window, which skips plain
    // information.
    Log::Error("{} {}", moment, Object().Name());
}

void SendDebug::Describe(Fields& fields) {
    fields.Required("message", _message);
    fields.Action("SendLog", &SendDebug::SendLog);
}

void SendDebug::SendLog() {
    // Passed as an argument, the text may contain braces without their being read as placeholders.
    Log::Error("{}", _message);
}
