#pragma once

#include <deque>
#include <string>

#include "platform/device/Log.h"
#include "platform/scene/Component.h"

/// One captured message.
struct LogErrorInfo {
    std::string condition;
    std::string stackTrace;
    /// Only the innermost calls.
    std::string simpleStackTrace;
    LogLevel logType = LogLevel::Info;
};

/// Keeps the latest log messages for the in-game console, in a run that started with the console switched on.
class ErrorCatcher : public Component {
public:
    static constexpr const char* SAVE_ACTIVATE_CONSOLE = "SAVE_ACTIVATE_CONSOLE";
    static constexpr std::size_t MAX_MESSAGES = 200;

    static inline Ref<ErrorCatcher> Instance;
    /// Raised after every change of the list.
    static inline Event<> AddLog;

    /// Takes effect at the next start.
    static void ActivateConsole(bool activate);
    static bool IsActivate() { return Instance && Instance->_isActivate; }
    static void ClearLogs();

    /// Oldest first.
    const std::deque<LogErrorInfo>& LogErrorInfos() const { return _listErrorInfo; }

private:
    void OnCreate() override;
    void Capture(LogLevel level, const std::string& message);

    std::deque<LogErrorInfo> _listErrorInfo;
    bool _isActivate = false;
};

/// Shows the console's button, or any other tester's object, while the console is on.
class ErrorActivateButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<SceneObject> _activateObject;
};
