#pragma once

#include <string>

/// The keys the game and its text fields know. `Back` is Escape on a keyboard.
enum class Key { Back, F, V, Enter, Backspace, Delete, Left, Right, Home, End };

/// What was pressed and typed since the previous frame.
class Keyboard {
public:
    /// True for one frame. F and V are letters, not keys, while a text field has the keyboard.
    static bool WasPressed(Key key);
    /// The text typed or pasted for this frame, in UTF-8.
    static const std::string& TypedText();

    /// A text field calls this when it takes the keyboard and when it gives it back.
    static void SetTextEntry(bool active);
    static bool IsTextEntry();

    // The device's side.
    static void Press(Key key);
    static void Type(const std::string& text);
    static void EndFrame();
};
