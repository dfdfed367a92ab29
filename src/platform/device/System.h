#pragma once

#include <string>

/// Small things the operating system knows or does.
class System {
public:
    /// The user's language as a lower-case code without a region: "en", "ru", "ja", "es", "pt" or any other.
    static std::string Language();
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    /// The functions that led to this call, innermost first, one a line.
    static std::string CallStack();
};
