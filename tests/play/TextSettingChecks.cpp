#include "tests/play/TextSettingChecks.h"

#include <algorithm>

#include "platform/widgets/Label.h"
#include "platform/widgets/TouchMap.h"

namespace {

/// Kept apart from the wrapper's own rules, so that a gap in those shows here.
constexpr std::u32string_view MAY_NOT_BEGIN =
    U"、。，．・：；？！ー～…）」』】〕〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view MAY_NOT_END = U"（「『【〔〈《";
constexpr std::u32string_view JAPANESE_PUNCTUATION = U"、。！？…・「」『』（）～";
/// What a Russian word keeps after its hyphen.
constexpr std::u32string_view RUSSIAN_PARTICLES[] = {U"то", U"либо", U"нибудь", U"ка", U"таки", U"де"};

bool IsKatakana(char32_t code) {
    return (code >= U'ァ' && code <= U'ヺ') || code == U'ー';
}

bool IsKana(char32_t code) {
    return (code >= U'ぁ' && code <= U'ゖ') || IsKatakana(code);
}

bool IsGap(char32_t code) {
    return code == U' ' || code == U'\u3000' || code == U'\u200B';
}

std::u32string Trimmed(std::u32string_view text) {
    const auto first = std::ranges::find_if_not(text, IsGap);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsGap).base();
    return first < last ? std::u32string(first, last) : std::u32string();
}

bool HasGap(std::u32string_view text) {
    return std::ranges::any_of(Trimmed(text), IsGap);
}

std::string Utf8(std::u32string_view text) {
    std::string out;
    for (const char32_t code : text) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | code >> 6);
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | code >> 12);
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | code >> 18);
            out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

bool IsLetter(char32_t code) {
    return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z') || (code >= U'À' && code <= U'ɏ') ||
           (code >= U'Ѐ' && code <= U'ӿ');
}

std::u32string LastWord(std::u32string_view line) {
    const std::size_t gap = line.find_last_of(U" \u3000");
    return std::u32string(gap == std::u32string_view::npos ? line : line.substr(gap + 1));
}

/// Whether a line that ends in a number had a word before it, which the number could have left for its unit.
bool EndsInLoneNumber(std::u32string_view line) {
    const std::u32string word = LastWord(line);
    if (word.size() == line.size() || word.empty() || word.back() < U'0' || word.back() > U'9') return false;
    return std::ranges::all_of(word, [](char32_t code) {
        return (code >= U'0' && code <= U'9') ||
               std::u32string_view(U",.:\u00A0+-").find(code) != std::u32string_view::npos;
    });
}

/// Whether a line ends in a word of one letter, or in a short one after an inverted mark that opens a sentence.
bool EndsInStrandedWord(std::u32string_view line) {
    std::u32string word = LastWord(line);
    if (word.size() == line.size()) return false;
    const bool opened = !word.empty() && (word.front() == U'¡' || word.front() == U'¿');
    if (opened) word.erase(0, 1);
    return !word.empty() && std::ranges::all_of(word, IsLetter) && word.size() <= (opened ? 3u : 1u);
}

/// Whether the language forbids a line to end at this word's hyphen: Spanish and Portuguese at any, Russian before a
/// particle or beside a part of one or two letters. `end` ends in the hyphen and `start` begins with the rest.
bool PartsHyphenatedWord(std::u32string_view end, std::u32string_view start, std::string_view language) {
    if (end.size() < 2 || end.back() != U'-' || !IsLetter(end[end.size() - 2]) || !IsLetter(start.front()))
        return false;
    if (language == "es" || language == "pt") return true;
    if (language != "ru") return false;
    const std::u32string before = LastWord(end.substr(0, end.size() - 1));
    std::u32string after;
    for (const char32_t code : start) {
        if (!IsLetter(code)) break;
        after.push_back(code >= U'А' && code <= U'Я' ? code + 0x20 : code);
    }
    return before.size() <= 2 || after.size() <= 2 ||
           std::ranges::find(RUSSIAN_PARTICLES, after) != std::end(RUSSIAN_PARTICLES);
}

/// The faults where a wrapped line meets the next one.
void CheckBreak(std::u32string_view above, std::u32string_view below, std::string_view language,
                std::vector<std::string>& faults) {
    const std::u32string end = Trimmed(above), start = Trimmed(below);
    if (end.empty() || start.empty()) return;
    const std::string where = Utf8(end) + " / " + Utf8(start);
    if (PartsHyphenatedWord(end, start, language)) faults.push_back("a word is parted at its hyphen: " + where);
    if (EndsInLoneNumber(end)) faults.push_back("a number is parted from its unit: " + where);
    if (EndsInStrandedWord(end)) faults.push_back("a short word is stranded at the end of a line: " + where);
    if (MAY_NOT_BEGIN.find(start.front()) != std::u32string_view::npos)
        faults.push_back("a line begins with a mark: " + where);
    if (MAY_NOT_END.find(end.back()) != std::u32string_view::npos)
        faults.push_back("a line ends with a mark: " + where);
    if (IsKatakana(end.back()) && IsKatakana(start.front())) faults.push_back("a katakana word is parted: " + where);
}

/// Whether the last line of a wrapped paragraph is a short word on its own that the line above could have shared: in
/// Japanese one or two kana, elsewhere a word at most half as long as the line above.
bool StandsAlone(std::u32string_view above, std::u32string_view last) {
    const std::u32string word = Trimmed(last);
    if (word.empty() || HasGap(last)) return false;
    std::u32string letters;
    std::ranges::copy_if(word, std::back_inserter(letters),
                         [](char32_t code) { return JAPANESE_PUNCTUATION.find(code) == std::u32string_view::npos; });
    if (!letters.empty() && letters.size() <= 2 && std::ranges::all_of(letters, IsKana)) return true;
    const std::u32string line = Trimmed(above);
    return line.find_first_of(U" \u3000") != std::u32string::npos && word.size() * 2 <= line.size();
}

}  // namespace

std::vector<std::string> BadlySetTexts(const ScreenListing& listing, std::string_view language) {
    std::vector<std::string> faults;
    for (const ScreenListing::TextEntry& entry : listing.texts) {
        Label* label = entry.object->Get<Label>();
        if (!label) continue;
        const TextLayout& layout = label->Lines();
        std::vector<std::string> found;
        const auto& lines = layout.Lines();
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (!lines[i - 1].wrapped) continue;
            CheckBreak(lines[i - 1].text, lines[i].text, language, found);
            if (!lines[i].wrapped && StandsAlone(lines[i - 1].text, lines[i].text)) {
                found.push_back("a word stands alone on the last line: " + Utf8(Trimmed(lines[i - 1].text)) + " / " +
                                Utf8(Trimmed(lines[i].text)));
            }
        }
        const auto& glyphs = layout.Glyphs();
        const bool sized = entry.text.find("<size=") != std::string::npos;
        if (!sized && std::ranges::any_of(glyphs, [&](const auto& placed) { return placed.size != glyphs[0].size; })) {
            found.push_back("its lines differ in size");
        }
        for (const std::string& fault : found) faults.push_back(entry.object->Path() + ": " + fault);
    }
    return faults;
}

std::vector<std::string> SmallTexts(const std::function<float(const SceneObject&)>& least) {
    std::vector<std::string> found;
    const TouchMap map;
    for (const TouchMap::Area& area : map.Labels()) {
        Label* label = area.object->Get<Label>();
        const auto& glyphs = label->Lines().Glyphs();
        if (glyphs.empty() || area.state.alpha < 1) continue;
        const float size = std::ranges::min(glyphs, {}, [](const auto& placed) { return placed.size; }).size;
        const float pixels = size * glm::length(Vec2(area.toScreen[1]));
        if (pixels < least(*area.object)) {
            found.push_back(fmt::format("\"{}\" in {} is {:.1f} px high", label->Text(), area.object->Path(), pixels));
        }
    }
    return found;
}
