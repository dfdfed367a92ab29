/*
 * Replaces the hyphens inside words at which a language forbids a break. The text is decoded into
 * characters that remember their byte offsets, each hyphen between two letters is judged by the
 * letters on either side, and the result is pieced together from stretches of the original bytes
 * and no-break hyphens. Text in other languages is returned as it came.
 */
#include "core/localization/Hyphens.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/localization/LocalizationManager.h"

namespace {

constexpr std::string_view NO_BREAK_HYPHEN = "\u2011";

/// What a Russian word may not be parted from: the particles after the hyphen, the prefixes before it. A part of one or
/// two letters («по-», «из-за», «в-третьих») never stands alone either.
constexpr std::array<std::u32string_view, 6> RUSSIAN_PARTICLES{U"то", U"либо", U"нибудь", U"ка", U"таки", U"де"};
constexpr std::array<std::u32string_view, 2> RUSSIAN_PREFIXES{U"кое", U"кой"};
constexpr std::size_t SHORT_PART = 2;

/// A character of the text and where its bytes begin.
struct Character {
    char32_t code;
    std::size_t at;
};

std::vector<Character> Decode(std::string_view text) {
    std::vector<Character> characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // A stray continuation byte counts as a character of its own, so the loop moves on through
        // malformed text too.
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07. For «т», the
        // bytes D1 82 give 0x11 << 6 | 0x02, which is U+0442.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length && at + i < text.size(); ++i) code = code << 6 | (text[at + i] & 0x3F);
        characters.push_back({code, at});
        at += length;
    }
    return characters;
}

bool IsLetter(char32_t code) {
    return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z') ||
           (code >= U'À' && code <= U'ɏ' && code != U'×' && code != U'÷') || (code >= U'Ѐ' && code <= U'ӿ');
}

char32_t Lower(char32_t code) {
    if ((code >= U'A' && code <= U'Z') || (code >= U'А' && code <= U'Я')) return code + 0x20;
    // «Ё» (U+0401) lies outside the range from «А» to «Я», where the small letter is 0x20 further
    // on.
    if (code == U'Ё') return U'ё';
    return code;
}

bool Among(const auto& words, std::span<const Character> word) {
    std::u32string lower;
    for (const Character& character : word) lower.push_back(Lower(character.code));
    return std::ranges::find(words, lower) != words.end();
}

}  // namespace

std::string Hyphens::Bind(std::string_view text, Language language) {
    const bool everywhere = language == Language::Spanish || language == Language::Portuguese;
    if (!everywhere && language != Language::Russian) return std::string(text);
    const std::vector<Character> characters = Decode(text);
    std::string bound;
    std::size_t copied = 0;
    for (std::size_t i = 1; i + 1 < characters.size(); ++i) {
        if (characters[i].code != U'-' || !IsLetter(characters[i - 1].code) || !IsLetter(characters[i + 1].code))
            continue;
        std::size_t first = i, last = i + 1;
        while (first > 0 && IsLetter(characters[first - 1].code)) --first;
        while (last < characters.size() && IsLetter(characters[last].code)) ++last;
        const std::span<const Character> all(characters), before = all.subspan(first, i - first),
                                                          after = all.subspan(i + 1, last - i - 1);
        // In «кто-нибудь» the part after the hyphen is a listed particle, so the hyphen is bound;
        // «мини-игры» has four letters on each side and no listed part, so in Russian it may
        // break.
        if (everywhere || before.size() <= SHORT_PART || after.size() <= SHORT_PART ||
            Among(RUSSIAN_PARTICLES, after) || Among(RUSSIAN_PREFIXES, before)) {
            bound += text.substr(copied, characters[i].at - copied);
            bound += NO_BREAK_HYPHEN;
            // The ASCII hyphen is one byte long, so copying resumes one byte after it.
            copied = characters[i].at + 1;
        }
    }
    return bound + std::string(text.substr(copied));
}
