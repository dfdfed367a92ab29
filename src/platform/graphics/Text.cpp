#include "platform/graphics/Text.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>

#include "platform/content/ContentCheck.h"
#include "platform/content/Resources.h"
#include "platform/graphics/DrawList.h"

namespace {

// In ems. The baseline lies so that capitals and kana are centred in their line.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float BASELINE = 0.97f;

/// What bold adds to either side of a stroke. The Japanese font is heavy already.
constexpr float BOLD_GROWTH = 0.024f;

constexpr float SHRINK_STEP = 0.96f;
/// Lets a text fit the very box that was measured for it.
constexpr float TOLERANCE = 0.01f;

constexpr char32_t REPLACEMENT = U'\uFFFD';
constexpr char32_t BYTE_ORDER_MARK = U'\uFEFF';
constexpr char32_t ZERO_WIDTH_SPACE = U'\u200B';
constexpr std::u32string_view NEVER_STARTS_LINE =
    U"、。，．・：；？！ー～〜…‥）」』】〕〉》］｝々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ％,.:;?!)]}%"
    U"»”";
constexpr std::u32string_view NEVER_ENDS_LINE = U"（「『【〔〈《［｛([{«“";

struct Character {
    char32_t code;
    /// Null for what takes no room.
    const Glyph* glyph;
    /// Relative to the style's size, so that tagged text shrinks with the rest.
    float scale;

    float Advance() const { return glyph ? glyph->advance * scale : 0; }
};

/// A line's characters and its measures in ems of the style's size.
struct Line {
    std::span<const Character> characters;
    float width = 0;
    float scale = 1;
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 size{0};
    bool cutsWord = false;
};

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\u3000' || code == ZERO_WIDTH_SPACE;
}

bool IsJapanese(char32_t code) {
    return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool IsDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after)) return false;
    if (IsBlank(before)) return true;
    if (NEVER_STARTS_LINE.find(after) != std::u32string_view::npos) return false;
    if (NEVER_ENDS_LINE.find(before) != std::u32string_view::npos) return false;
    // A number stays with its sign and with its Japanese counter.
    if (before == U'-') return !IsDigit(after);
    return IsJapanese(before) || (IsJapanese(after) && !IsDigit(before));
}

/// Takes one UTF-8 character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead > 0xF4) return REPLACEMENT;
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & (0x3F >> following);
    for (; following > 0; --following) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

bool TakesRoom(char32_t code) {
    return code >= U' ' && code != ZERO_WIDTH_SPACE && code != BYTE_ORDER_MARK;
}

/// Takes `<size=N>` off the front of `text` and returns N.
std::optional<int> TakeSizeTag(std::string_view& text) {
    constexpr std::string_view OPENING = "<size=";
    if (!text.starts_with(OPENING)) return std::nullopt;
    int size = 0;
    const char* end = text.data() + text.size();
    const char* next = std::from_chars(text.data() + OPENING.size(), end, size).ptr;
    if (size <= 0 || next == end || *next != '>') return std::nullopt;
    text = {next + 1, end};
    return size;
}

std::vector<Character> Parse(std::string_view text, const TextStyle& style, bool& lacksGlyph) {
    constexpr std::string_view CLOSING = "</size>";
    std::vector<Character> characters;
    std::vector<float> scales{1};
    while (!text.empty()) {
        if (const auto size = style.richText ? TakeSizeTag(text) : std::nullopt) {
            scales.push_back(*size / style.size);
        } else if (scales.size() > 1 && text.starts_with(CLOSING)) {
            text.remove_prefix(CLOSING.size());
            scales.pop_back();
        } else {
            char32_t code = TakeCharacter(text);
            if (code == U'\t') code = U' ';
            const Glyph* glyph = nullptr;
            if (TakesRoom(code)) {
                glyph = Glyph::Find(code, style.font);
                lacksGlyph |= !glyph;
                if (!glyph) glyph = Glyph::Find(U'?', style.font);
            }
            characters.push_back({code, glyph, scales.back()});
        }
    }
    return characters;
}

Line Measure(std::span<const Character> characters) {
    Line line{characters, 0, characters.empty() ? 1.0f : 0.0f};
    float pen = 0;
    for (const Character& character : characters) {
        pen += character.Advance();
        if (!IsBlank(character.code)) line.width = pen;
        line.scale = std::max(line.scale, character.scale);
    }
    return line;
}

/// `width` is in ems of the style's size.
Paragraph BreakLines(std::span<const Character> characters, const TextStyle& style, float width) {
    Paragraph paragraph;
    std::size_t start = 0, lastBreak = 0;
    float pen = 0;
    const auto endLine = [&](std::size_t end, std::size_t next) {
        const Line line = Measure(characters.subspan(start, end - start));
        paragraph.size.x = std::max(paragraph.size.x, line.width);
        paragraph.size.y += line.scale * LINE_HEIGHT * (paragraph.lines.empty() ? 1 : style.lineSpacing);
        paragraph.lines.push_back(line);
        start = lastBreak = next;
        pen = 0;
    };
    for (std::size_t i = 0; i < characters.size();) {
        const Character& character = characters[i];
        if (i > start && CanBreakBetween(characters[i - 1].code, character.code)) lastBreak = i;
        pen += character.Advance();
        if (character.code == U'\n') {
            endLine(i, i + 1);
            i = start;
        } else if (style.wrap && pen > width && i > start && !IsBlank(character.code)) {
            paragraph.cutsWord |= lastBreak == start;
            if (lastBreak > start) i = lastBreak;
            endLine(i, i);
        } else {
            ++i;
        }
    }
    endLine(characters.size(), characters.size());
    return paragraph;
}

/// The share of the spare room that goes before the text: both alignments count start, middle, end.
template <class Alignment>
float Lead(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

void CheckTextTables() {
    for (const std::string& path : Resources::List("", ".tsv", true)) {
        const std::string file = path + ".tsv", table = Resources::ReadText(file).value_or("");
        int line = 1;
        for (std::string_view rest = table; !rest.empty();) {
            const char* start = rest.data();
            const char32_t code = TakeCharacter(rest);
            line += code == U'\n';
            if (TakesRoom(code) && !Glyph::Find(code, Typeface::Rounded)) {
                ContentCheck::Report(file, line, "no font has the character " + std::string(start, rest.data()));
            }
        }
    }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckTextTables);

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) : _fontSize(style.size) {
    if (style.size <= 0) return;
    bool lacksGlyph = false;
    const std::vector<Character> characters = Parse(text, style, lacksGlyph);

    Paragraph paragraph;
    while (true) {
        const Vec2 room = (box + TOLERANCE) / _fontSize;
        paragraph = BreakLines(characters, style, room.x);
        // The leading above the first line and below the last holds no ink and may stick out.
        _fits = characters.empty() ||
                (!paragraph.cutsWord && paragraph.size.x <= room.x && paragraph.size.y - (LINE_HEIGHT - 1) <= room.y);
        if (_fits || style.minSize <= 0 || _fontSize <= style.minSize) break;
        _fontSize = std::max(_fontSize * SHRINK_STEP, style.minSize);
    }
    _fits &= !lacksGlyph;
    _size = paragraph.size * _fontSize;

    float bottom = -(box.y - _size.y) * Lead(style.verticalAlign);
    int number = 0;
    for (const Line& line : paragraph.lines) {
        const float em = line.scale * _fontSize;
        bottom -= em * LINE_HEIGHT * (number == 0 ? 1 : style.lineSpacing);
        Vec2 pen{(box.x - line.width * _fontSize) * Lead(style.align), bottom + em * (LINE_HEIGHT - BASELINE)};
        for (const Character& character : line.characters) {
            if (character.glyph && character.glyph->HasInk()) {
                _glyphs.push_back({character.glyph, pen, character.scale * _fontSize, number});
            }
            pen.x += character.Advance() * _fontSize;
        }
        _end = {pen.x, bottom + em * LINE_HEIGHT / 2};
        ++number;
    }
    if (characters.empty()) _size = Vec2(0);
}

void TextLayout::Draw(DrawList& list, const Rect& box, const Mat4& toScreen, const TextPaint& paint) const {
    const bool bold = paint.bold || paint.outlineWidth > 0;
    const auto drawPass = [&](Vec2 offset, float outline, Color color) {
        const Vec2 corner = Vec2(box.min.x, box.max.y) + offset;
        for (const Placed& placed : _glyphs) {
            const float growth = bold && placed.glyph->font == Typeface::Rounded ? BOLD_GROWTH * placed.size : 0;
            list.AddGlyph(*placed.glyph, corner + placed.origin, placed.size, outline + growth, toScreen, color);
        }
    };
    const auto faded = [&](Color color) {
        color.a *= paint.color.a;
        return color;
    };
    if (paint.shadowOffset != Vec2(0)) drawPass(paint.shadowOffset, paint.outlineWidth, faded(paint.shadowColor));
    if (paint.outlineWidth > 0) drawPass({0, 0}, paint.outlineWidth, faded(paint.outlineColor));
    drawPass({0, 0}, 0, paint.color);
}
