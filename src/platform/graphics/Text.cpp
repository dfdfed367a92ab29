#include "platform/graphics/Text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <tuple>

#include "platform/content/ContentCheck.h"
#include "platform/content/Resources.h"
#include "platform/graphics/DrawList.h"

namespace {

// In ems. The baseline lies so that capitals and kana are centred in their line.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float BASELINE = 0.97f;

/// What bold adds to either side of a stroke.
constexpr float BOLD_GROWTH = 0.024f;

constexpr float SHRINK_STEP = 0.96f;
/// A paragraph's last line of one word that is narrower than this share of the line above stands out alone.
constexpr float SHORT_LAST_LINE = 0.6f;
/// Lets a text fit the very box that was measured for it.
constexpr float TOLERANCE = 0.01f;

constexpr char32_t REPLACEMENT = U'\uFFFD';
constexpr char32_t BYTE_ORDER_MARK = U'\uFEFF';
constexpr char32_t ZERO_WIDTH_SPACE = U'\u200B';
/// A hyphen that the text's language forbids a line to break at; it looks like any other.
constexpr char32_t NO_BREAK_HYPHEN = U'\u2011';
constexpr std::u32string_view NEVER_STARTS_LINE =
    U"、。，．・：；？！ー～〜…‥）」』】〕〉》］｝々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ％,.:;?!)]}%"
    U"»”";
constexpr std::u32string_view NEVER_ENDS_LINE = U"（「『【〔〈《［｛([{«“";
constexpr std::u32string_view SENTENCE_ENDS = U".?!…";
/// A dash that follows a space stays with the words before it.
constexpr std::u32string_view DASHES = U"—–";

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
    /// Ended where the text was wrapped, not at a line break or at its end.
    bool wrapped = false;
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 size{0};
    bool cutsWord = false;
    int wraps = 0;
};

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\u3000' || code == ZERO_WIDTH_SPACE;
}

bool IsJapanese(char32_t code) {
    return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

/// With the prolonged sound mark, which belongs to the word it lengthens; the middle dot parts words.
bool IsKatakana(char32_t code) {
    return (code >= U'ァ' && code <= U'ヺ') || code == U'ー' || (code >= U'ｦ' && code <= U'ﾟ');
}

bool IsHiragana(char32_t code) {
    return code >= U'ぁ' && code <= U'ゖ';
}

bool IsKanji(char32_t code) {
    return (code >= 0x4E00 && code <= 0x9FFF) || code == U'々';
}

/// A letter of the alphabets that write words with spaces between them.
bool IsLetter(char32_t code) {
    return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z') ||
           (code >= U'À' && code <= U'ɏ' && code != U'×' && code != U'÷') || (code >= U'Ѐ' && code <= U'ӿ');
}

bool IsDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

/// Whether the word that ends just before `end`, past any blanks, is a number, which stays with the unit after it:
/// digits with their group marks, and a sign in front.
bool EndsInNumber(std::span<const Character> characters, std::size_t end) {
    constexpr std::u32string_view MARKS = U",.:\u00A0", SIGNS = U"+-−×";
    while (end > 0 && IsBlank(characters[end - 1].code)) --end;
    if (end == 0 || !IsDigit(characters[end - 1].code)) return false;
    std::size_t first = end;
    while (first > 0 && !IsBlank(characters[first - 1].code)) --first;
    for (std::size_t i = first; i < end; ++i) {
        const char32_t code = characters[i].code;
        const bool sign = i == first && SIGNS.find(code) != std::u32string_view::npos;
        if (!IsDigit(code) && !sign && MARKS.find(code) == std::u32string_view::npos) return false;
    }
    return true;
}

/// Whether the word that ends just before `end`, past any blanks, is one letter («в», «y», "a"), or opens an
/// exclamation or a question with a short word («¡No»): either leans so hard on the next that it never ends a line.
bool EndsInShortWord(std::span<const Character> characters, std::size_t end) {
    constexpr std::size_t SHORT_OPENING = 3;
    while (end > 0 && IsBlank(characters[end - 1].code)) --end;
    std::size_t first = end;
    while (first > 0 && !IsBlank(characters[first - 1].code)) --first;
    const bool opened = first < end && (characters[first].code == U'¡' || characters[first].code == U'¿');
    const std::size_t letters = end - first - opened;
    const auto isLetter = [](const Character& c) { return IsLetter(c.code); };
    if (letters == 0 || !std::all_of(characters.begin() + first + opened, characters.begin() + end, isLetter))
        return false;
    return letters == 1 || (opened && letters <= SHORT_OPENING);
}

bool NeverStartsLine(char32_t code) {
    return NEVER_STARTS_LINE.find(code) != std::u32string_view::npos;
}

bool NeverEndsLine(char32_t code) {
    return NEVER_ENDS_LINE.find(code) != std::u32string_view::npos;
}

/// Whether a line may begin at each character, one flag for each. Japanese writes no spaces, so a text whose phrases
/// are marked with zero-width spaces breaks only there; one without marks may break between Japanese characters, but
/// never inside a katakana word nor before the kana that follow a word. Either way a closing mark or a small kana never
/// begins a line, nor does an opening one end it, nor does a number end one apart from its unit, nor a word of one
/// letter.
std::vector<char> FindBreakPoints(std::span<const Character> characters) {
    const bool marked = std::ranges::any_of(characters, [](const Character& c) { return c.code == ZERO_WIDTH_SPACE; });
    std::vector<char> points(characters.size(), 0);
    std::optional<char32_t> lastSeen;
    bool afterMark = false;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t after = characters[i].code;
        if (after == ZERO_WIDTH_SPACE) {
            afterMark = true;
            continue;
        }
        if (lastSeen && !IsBlank(after)) {
            const char32_t before = *lastSeen;
            if (before == U' ' || before == U'\u3000') {
                points[i] = DASHES.find(after) == std::u32string_view::npos && !EndsInNumber(characters, i) &&
                            !EndsInShortWord(characters, i);
            } else if (NeverStartsLine(after) || NeverEndsLine(before)) {
                points[i] = false;
            } else if (afterMark) {
                points[i] = true;
            } else if (before == U'-') {
                // A number stays with its sign.
                points[i] = !IsDigit(after);
            } else if (!marked) {
                // A number stays with its Japanese counter, and a word with the kana that end it or follow it.
                const bool word = IsKatakana(before) || IsKanji(before);
                points[i] = !(IsKatakana(before) && IsKatakana(after)) && !(word && IsHiragana(after)) &&
                            (IsJapanese(before) || (IsJapanese(after) && !IsDigit(before)));
            }
        }
        lastSeen = after;
        afterMark = false;
    }
    return points;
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
                glyph = Glyph::Find(code == NO_BREAK_HYPHEN ? U'-' : code, style.font);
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

/// Measures the lines.
void Sum(Paragraph& paragraph, const TextStyle& style) {
    paragraph.size = Vec2(0);
    paragraph.wraps = 0;
    for (std::size_t i = 0; i < paragraph.lines.size(); ++i) {
        const Line& line = paragraph.lines[i];
        paragraph.size.x = std::max(paragraph.size.x, line.width);
        paragraph.size.y += line.scale * LINE_HEIGHT * (i == 0 ? 1 : style.lineSpacing);
        paragraph.wraps += line.wrapped;
    }
}

/// `width` is in ems of the style's size.
Paragraph BreakLines(std::span<const Character> characters, std::span<const char> points, const TextStyle& style,
                     float width) {
    Paragraph paragraph;
    std::size_t start = 0, lastBreak = 0;
    float pen = 0;
    const auto endLine = [&](std::size_t end, std::size_t next, bool wrapped) {
        Line line = Measure(characters.subspan(start, end - start));
        line.wrapped = wrapped;
        paragraph.lines.push_back(line);
        start = lastBreak = next;
        pen = 0;
    };
    for (std::size_t i = 0; i < characters.size();) {
        const Character& character = characters[i];
        if (i > start && points[i]) lastBreak = i;
        pen += character.Advance();
        if (character.code == U'\n') {
            endLine(i, i + 1, false);
            i = start;
        } else if (style.wrap && pen > width && i > start && !IsBlank(character.code)) {
            paragraph.cutsWord |= lastBreak == start;
            if (lastBreak > start) i = lastBreak;
            endLine(i, i, true);
        } else {
            ++i;
        }
    }
    endLine(characters.size(), characters.size(), false);
    Sum(paragraph, style);
    return paragraph;
}

/// Sets the text on the narrowest measure that keeps its number of lines, which makes them even.
Paragraph Even(std::span<const Character> characters, std::span<const char> points, const TextStyle& style,
               Paragraph filled) {
    constexpr int SEARCH_STEPS = 12;
    const auto sameLines = [&](const Paragraph& other) {
        return !other.cutsWord && other.lines.size() == filled.lines.size();
    };
    float tooNarrow = 0, wideEnough = filled.size.x;
    for (int step = 0; step < SEARCH_STEPS; ++step) {
        const float width = (tooNarrow + wideEnough) / 2;
        (sameLines(BreakLines(characters, points, style, width)) ? wideEnough : tooNarrow) = width;
    }
    Paragraph even = BreakLines(characters, points, style, wideEnough);
    return sameLines(even) ? even : filled;
}

/// Whether a word leans on the one after it, as an article, a preposition or a conjunction does: a word of one letter,
/// or a short one of those in the game's languages.
bool Leans(std::span<const Character> word) {
    static const std::set<std::u32string, std::less<>> LEANING{
        // English
        U"an", U"the", U"to", U"of", U"in", U"on", U"at", U"by", U"for", U"and", U"or", U"if", U"my",
        // Spanish and Portuguese
        U"el", U"la", U"los", U"las", U"un", U"una", U"de", U"del", U"al", U"en", U"con", U"sin", U"que", U"no", U"se",
        U"le", U"les", U"lo", U"me", U"te", U"mi", U"tu", U"su", U"mis", U"tus", U"sus", U"um", U"uma", U"os", U"as",
        U"da", U"das", U"do", U"dos", U"na", U"nas", U"em", U"com", U"sem", U"ao", U"às",
        // Russian
        U"во", U"со", U"ко", U"об", U"от", U"до", U"по", U"за", U"на", U"из", U"не", U"но", U"ни", U"для", U"без",
        U"под", U"над", U"при", U"про"};
    // An opening mark belongs to the word it opens: «¡No» leans as «no» does.
    constexpr std::u32string_view OPENING = U"¡¿«“„\"'(";
    while (!word.empty() && OPENING.find(word.front().code) != std::u32string_view::npos) word = word.subspan(1);
    std::u32string lower;
    for (const Character& character : word) {
        char32_t code = character.code;
        const bool capital = (code >= U'A' && code <= U'Z') || (code >= U'À' && code <= U'Þ' && code != U'×') ||
                             (code >= U'А' && code <= U'Я');
        if (capital) code += 0x20;
        if (code == U'Ё') code = U'ё';
        lower.push_back(code);
    }
    const auto letter = [](char32_t code) {
        return (code >= U'a' && code <= U'z') || (code >= U'à' && code <= U'ÿ' && code != U'÷') ||
               (code >= U'а' && code <= U'я') || code == U'ё';
    };
    return (lower.size() == 1 && letter(lower[0])) || LEANING.contains(lower);
}

/// What ending a line at `end` costs besides its slack, in shares of the measure squared. A line that ends on a word
/// that leans on the next, or on the first words of a sentence, reads as if they belonged to it, as does one that
/// leaves the last words of a sentence to the next; a line of one word stands out in the middle of a paragraph, where
/// `follows` another line. Only a space counts: Japanese breaks
/// between phrases.
float BreakCost(std::span<const Character> characters, std::size_t start, std::size_t end, bool lone, bool follows,
                float target) {
    constexpr float LONE_LINE = 0.5f, LEANING_WORD = 0.3f, OPENING_WORDS = 1.5f;
    /// The beginning of a sentence at the end of a line costs the more the narrower it is than this share of the
    /// measure.
    constexpr float OPENING_SHARE = 0.5f;
    if (lone) return follows ? LONE_LINE : 0;
    if (characters[end - 1].code != U' ') return 0;
    std::size_t last = end;
    while (last > start && IsBlank(characters[last - 1].code)) --last;
    std::size_t first = last;
    while (first > start && !IsBlank(characters[first - 1].code)) --first;
    float opening = 0, tail = 0;
    for (std::size_t i = last; i-- > start + 1;) {
        tail += characters[i].Advance();
        if (IsBlank(characters[i].code) && SENTENCE_ENDS.find(characters[i - 1].code) != std::u32string_view::npos) {
            opening = OPENING_WORDS * std::max(0.0f, 1 - tail / (OPENING_SHARE * target));
            break;
        }
    }
    if (SENTENCE_ENDS.find(characters[last - 1].code) != std::u32string_view::npos) opening = 0;
    // Likewise the last words of a sentence at the start of the next line, "with." or "a point!".
    float closing = 0, head = 0;
    for (std::size_t i = end; i <= characters.size(); ++i) {
        const bool over = i == characters.size() || characters[i].code == U'\n' || IsBlank(characters[i].code);
        if (over && i > end && SENTENCE_ENDS.find(characters[i - 1].code) != std::u32string_view::npos) {
            closing = OPENING_WORDS * std::max(0.0f, 1 - head / (OPENING_SHARE * target));
            break;
        }
        if (i == characters.size() || characters[i].code == U'\n' || head > OPENING_SHARE * target) break;
        head += characters[i].Advance();
    }
    return std::max({opening, closing, Leans(characters.subspan(first, last - first)) ? LEANING_WORD : 0});
}

/// Chooses where a text breaks: on as few lines as fit `limit`, each as near `target` wide as it can be, with no
/// paragraph ending in a short word alone and as few lines ending badly as another choice allows. The last line of a
/// paragraph may be as short as it likes unless `evenLast`. Widths are in ems of the style's size.
Paragraph Arrange(std::span<const Character> characters, std::span<const char> points, const TextStyle& style,
                  float limit, float target, bool evenLast) {
    /// The best way found to set all that comes before a line that starts at some character, and that line's start.
    struct Way {
        int lines = std::numeric_limits<int>::max();
        float cost = 0;
        std::size_t from = 0, end = 0;
        bool wrapped = false;

        bool operator<(const Way& other) const { return std::tie(lines, cost) < std::tie(other.lines, other.cost); }
    };
    const std::size_t count = characters.size(), finished = count + 1;
    std::vector<Way> ways(count + 2);
    ways[0].lines = 0;
    for (std::size_t start = 0; start <= count; ++start) {
        if (ways[start].lines == std::numeric_limits<int>::max()) continue;
        const bool continues = start > 0 && characters[start - 1].code != U'\n';
        float pen = 0, width = 0;
        bool lone = true;
        for (std::size_t end = start; end <= count; ++end) {
            const bool last = end == count, hard = !last && characters[end].code == U'\n';
            const bool soft = !last && !hard && end > start && points[end];
            if (last || hard || soft) {
                const float slack = soft || evenLast ? target - width : 0;
                const float penalty =
                    soft ? BreakCost(characters, start, end, lone, continues, target) * target * target : 0;
                Way way{ways[start].lines + 1, ways[start].cost + slack * slack + penalty, start, end, soft};
                if (!soft && continues && lone && width < SHORT_LAST_LINE * target) way.cost += target * target;
                Way& to = ways[last ? finished : hard ? end + 1 : end];
                // Of two as good, the one that fills the lines above wins.
                if (!(to < way)) to = way;
            }
            if (last || hard) break;
            lone &= !soft;
            pen += characters[end].Advance();
            if (!IsBlank(characters[end].code)) width = pen;
            if (width > limit) break;
        }
    }
    Paragraph arranged;
    for (std::size_t at = finished; at != 0;) {
        const Way& way = ways[at];
        if (way.lines == std::numeric_limits<int>::max()) return {};
        Line line = Measure(characters.subspan(way.from, way.end - way.from));
        line.wrapped = way.wrapped;
        arranged.lines.insert(arranged.lines.begin(), line);
        at = way.from;
    }
    Sum(arranged, style);
    return arranged;
}

/// Filling each line as far as it goes can leave one word alone at the end, or a line ending on a word that belongs to
/// the next. A short text is evened out as a whole; a longer one keeps the measure that filling found.
Paragraph Balance(std::span<const Character> characters, std::span<const char> points, const TextStyle& style,
                  float limit, Paragraph filled) {
    constexpr std::size_t SHORT_TEXT_LINES = 3;
    if (!style.wrap || filled.cutsWord || filled.wraps == 0) return filled;
    const bool even = filled.lines.size() <= SHORT_TEXT_LINES;
    const float target = even ? Even(characters, points, style, filled).size.x : filled.size.x;
    Paragraph arranged = Arrange(characters, points, style, limit, target, even);
    return arranged.lines.size() == filled.lines.size() ? arranged : filled;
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
    const std::vector<char> points = FindBreakPoints(characters);

    // The whole text shrinks by one size, so that all its lines keep the same.
    Paragraph paragraph;
    while (true) {
        const Vec2 room = (box + TOLERANCE) / _fontSize;
        paragraph = BreakLines(characters, points, style, room.x);
        // The leading above the first line and below the last holds no ink and may stick out.
        _fits = characters.empty() ||
                (!paragraph.cutsWord && paragraph.size.x <= room.x && paragraph.size.y - (LINE_HEIGHT - 1) <= room.y);
        if (_fits || style.minSize <= 0 || _fontSize <= style.minSize) break;
        _fontSize = std::max(_fontSize * SHRINK_STEP, style.minSize);
    }
    _fits &= !lacksGlyph;
    paragraph = Balance(characters, points, style, (box.x + TOLERANCE) / _fontSize, std::move(paragraph));
    _size = paragraph.size * _fontSize;

    float bottom = -(box.y - _size.y) * Lead(style.verticalAlign);
    int number = 0;
    for (const Line& line : paragraph.lines) {
        const float em = line.scale * _fontSize;
        bottom -= em * LINE_HEIGHT * (number == 0 ? 1 : style.lineSpacing);
        Vec2 pen{(box.x - line.width * _fontSize) * Lead(style.align), bottom + em * (LINE_HEIGHT - BASELINE)};
        LineText& written = _lines.emplace_back(LineText{{}, line.wrapped});
        for (const Character& character : line.characters) {
            if (character.code != U'\n') written.text.push_back(character.code);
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
            const float growth = bold ? BOLD_GROWTH * placed.size : 0;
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
