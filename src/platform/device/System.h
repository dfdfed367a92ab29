#pragma once

#include <string>

/// A rectangle of the screen in pixels, measured from its bottom left corner.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Small things the operating system knows or does.
class System {
public:
    /// The user's language as a lower-case code without a region: "en", "ru", "ja", "es", "pt" or any other.
    static std::string Language();
    /// The part of the window that no notch or system bar covers.
    static ScreenArea SafeArea();
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    /// The functions that led to this call, innermost first, one a line.
    static std::string CallStack();
};
