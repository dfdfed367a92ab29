#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Font.h"
#include "platform/scene/Math.h"

class DrawList;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// All that decides where a text's glyphs go.
struct TextStyle {
    /// The font tried first; the other one supplies the glyphs it lacks.
    Typeface font = Typeface::Rounded;
    float size = 32;
    /// The text shrinks as far as this to fit its box; 0 never shrinks.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Whether `<size=N>...</size>` is a tag or plain text.
    bool richText = true;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// How laid-out text is coloured. An outline needs a width and a shadow an offset to be drawn.
struct TextPaint {
    Color color{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
    Color shadowColor{0, 0, 0, 0.25f};
    Vec2 shadowOffset{0};
    /// Thickens the strokes without moving the glyphs. Outlined text always is, or its outline would swallow it.
    bool bold = false;
};

/// UTF-8 text broken into lines and placed in a box. Make one when the text, style or box changes, and keep it.
class TextLayout {
public:
    /// A box side that sets no limit, for measuring.
    static constexpr float UNBOUNDED = 1e6f;

    /// `origin` is on the baseline, from the top left of the box, y up.
    struct Placed {
        const Glyph* glyph;
        Vec2 origin;
        float size;
        int line;
    };

    /// A line's characters, and whether it ends where the text was wrapped rather than at a line break or its end.
    struct LineText {
        std::u32string text;
        bool wrapped;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    /// Draws the text with its box at `box`, which has the size it was laid out for.
    void Draw(DrawList& list, const Rect& box, const Mat4& toScreen, const TextPaint& paint) const;

    /// False when the text overflows its box, had to be cut inside a word, or has a character that no font holds.
    bool Fits() const { return _fits; }
    /// The width of the longest line and the height of all lines.
    Vec2 Size() const { return _size; }
    /// The style's size after shrinking.
    float FontSize() const { return _fontSize; }
    /// Where a caret after the last character has its middle, from the top left of the box, y up.
    Vec2 End() const { return _end; }
    const std::vector<Placed>& Glyphs() const { return _glyphs; }
    const std::vector<LineText>& Lines() const { return _lines; }

private:
    std::vector<Placed> _glyphs;
    std::vector<LineText> _lines;
    Vec2 _size{0};
    Vec2 _end{0};
    float _fontSize = 0;
    bool _fits = true;
};
