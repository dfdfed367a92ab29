/*
 * Collects keys and text between frames: Press and Type add to shared state, game code reads it as
 * often as it likes, and EndFrame empties both but leaves the text entry flag alone.
 */
#include "platform/device/Keyboard.h"

#include <algorithm>
#include <vector>

#include "platform/scene/PerRun.h"

namespace {

struct KeyboardState {
    std::vector<Key> pressed;
    std::string typed;
    bool textEntry = false;
};

PerRun<KeyboardState> state;

}  // namespace

bool Keyboard::WasPressed(Key key) {
    return std::ranges::find(state->pressed, key) != state->pressed.end();
}
const std::string& Keyboard::TypedText() {
    return state->typed;
}
void Keyboard::SetTextEntry(bool active) {
    state->textEntry = active;
}
bool Keyboard::IsTextEntry() {
    return state->textEntry;
}

void Keyboard::Press(Key key) {
    // Dropped on arrival, so the letter counts only as text given to Type.
    if (state->textEntry && (key == Key::F || key == Key::V)) return;
    state->pressed.push_back(key);
}

void Keyboard::Type(const std::string& text) {
    state->typed += text;
}

void Keyboard::EndFrame() {
    state->pressed.clear();
    state->typed.clear();
}
