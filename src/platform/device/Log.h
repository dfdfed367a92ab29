#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/scene/Event.h"

enum class LogLevel {
    Info,
    Warning,
    /// Something the game foresees and handles, such as a damaged stored value.
    Error,
    /// A mistake in code or content. The game goes on, and a test fails.
    Fault
};

/// The log stream. It keeps nothing itself: the terminal, the driver and the in-game console listen to it.
class Log {
public:
    static inline Event<LogLevel, const std::string&> OnMessage;

    static void Write(LogLevel level, const std::string& message);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Fault(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Fault, fmt::format(format, std::forward<Args>(args)...));
    }
};
