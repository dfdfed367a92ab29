#include "platform/device/Log.h"

void Log::Write(LogLevel level, const std::string& message) {
    // A listener may log in turn; one that does so for every message must not recurse without end.
    constexpr int MAX_DEPTH = 3;
    static int depth = 0;
    if (depth >= MAX_DEPTH) return;
    ++depth;
    OnMessage.Raise(level, message);
    --depth;
}
