#pragma once

/// A rectangle of the screen in pixels, measured from its bottom left corner.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The size of the window in pixels. It may change between any two frames.
class Screen {
public:
    static int Width();
    static int Height();
    /// The part that no notch or system bar covers.
    static ScreenArea SafeArea();
};
