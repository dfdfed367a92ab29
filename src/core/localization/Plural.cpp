/*
 * Picks the form of a counted word and parses the blocks in which a text lists such forms.
 * `LeadingBlock` moves a view forward through the text with the small `Take` helpers and collects
 * pairs of name and form. `FormFor` then chooses among those pairs, with `FormOf` giving the
 * language's rule and `Name` its spelling in the block. The pairs are views into the parsed text
 * and not copies, so that text must outlive the block.
 */
#include "core/localization/Plural.h"

#include <array>
#include <cctype>
#include <string>

#include "core/localization/LocalizationManager.h"

namespace {

void SkipSpaces(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

// Moves `text` past the word only on a match, but leading spaces are gone either way. Callers can
// therefore try one word after another without skipping spaces themselves.
bool Take(std::string_view& text, std::string_view word) {
    SkipSpaces(text);
    if (!text.starts_with(word)) return false;
    text.remove_prefix(word.size());
    return true;
}

/// A form's name: a word, or `=` and the one number it is for.
std::string_view TakeName(std::string_view& text) {
    SkipSpaces(text);
    const bool exact = text.starts_with('=');
    const auto inName = [&](char c) {
        return exact ? std::isdigit(static_cast<unsigned char>(c)) : std::isalpha(static_cast<unsigned char>(c));
    };
    // The `=` counts as part of the name, so "=12 {" yields "=12", the same spelling that
    // `FormFor` builds from a count.
    std::size_t size = exact ? 1 : 0;
    while (size < text.size() && inName(text[size])) ++size;
    // A lone `=` names no number. It becomes an empty name, which `LeadingBlock` refuses.
    if (exact && size == 1) size = 0;
    const std::string_view word = text.substr(0, size);
    text.remove_prefix(size);
    return word;
}

/// The inside of a braced text that `text` begins with; nested braces are kept.
std::optional<std::string_view> TakeBraced(std::string_view& text) {
    if (!Take(text, "{")) return std::nullopt;
    // The opening brace is already taken, so the depth starts at one. In "{a {0} b}" the brace
    // after 0 brings it from two back to one, and only the last one ends the text. If the braces
    // never balance, the result is nothing.
    int depth = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) {
            const std::string_view inside = text.substr(0, i);
            text.remove_prefix(i + 1);
            return inside;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view PluralBlock::FormFor(Language language, long long count) const {
    // Exact forms get a pass of their own before the language's rule, so `=2` wins for 2 even when
    // it is written after `few` or `other`.
    const std::string exact = "=" + std::to_string(count);
    for (const auto& [name, form] : forms) {
        if (name == exact) return form;
    }
    const std::string_view wanted = Plural::Name(Plural::FormOf(language, count));
    for (const auto& [name, form] : forms) {
        if (name == wanted) return form;
    }
    return FormForText();
}

std::string_view PluralBlock::FormForText() const {
    for (const auto& [name, form] : forms) {
        if (name == "other") return form;
    }
    // `LeadingBlock` never returns a block without forms, but one built by hand can be empty, and
    // `back` must not be called on it.
    return forms.empty() ? std::string_view() : forms.back().second;
}

PluralForm Plural::FormOf(Language language, long long count) {
    const long long n = count < 0 ? -count : count;
    switch (language) {
        case Language::Russian:
            // The last digit decides, except in the teens: 21 is `One` and 22 is `Few`, while 11
            // and 12 are both `Many`, as are 5 and 20.
            if (n % 10 == 1 && n % 100 != 11) return PluralForm::One;
            if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return PluralForm::Few;
            return PluralForm::Many;
        case Language::Japanese: return PluralForm::Other;
        case Language::Spanish:
        case Language::Portuguese:
            // Brazilian Portuguese counts nothing as it counts one: "0 dia". Whole millions take "de" in both
            // languages ("1 millón de veces"), which is the form `many`.
            if (n == 1 || (n == 0 && language == Language::Portuguese)) return PluralForm::One;
            if (n != 0 && n % 1000000 == 0) return PluralForm::Many;
            return PluralForm::Other;
        default: return n == 1 ? PluralForm::One : PluralForm::Other;
    }
}

std::vector<PluralForm> Plural::NeededForms(Language language) {
    switch (language) {
        case Language::Russian: return {PluralForm::One, PluralForm::Few, PluralForm::Many};
        case Language::Japanese: return {PluralForm::Other};
        // A million of anything is far past what the game counts, so `many` falls back to `other` when it is not given.
        default: return {PluralForm::One, PluralForm::Other};
    }
}

std::string_view Plural::Name(PluralForm form) {
    // Indexed by the enum's value, so the order must follow the declaration of `PluralForm`.
    static constexpr std::array<std::string_view, 4> NAMES{"one", "few", "many", "other"};
    return NAMES[static_cast<std::size_t>(form)];
}

std::optional<PluralForm> Plural::FromName(std::string_view name) {
    for (const PluralForm form : {PluralForm::One, PluralForm::Few, PluralForm::Many, PluralForm::Other}) {
        if (Name(form) == name) return form;
    }
    return std::nullopt;
}

bool Plural::LooksLikeBlock(std::string_view text) {
    // The argument is a single digit, so a block can refer to arguments 0 to 9. "{10," does not
    // count as a block, and neither does a plain placeholder such as "{0}".
    return text.size() >= 3 && text[0] == '{' && text[1] >= '0' && text[1] <= '9' && text[2] == ',';
}

std::optional<PluralBlock> Plural::LeadingBlock(std::string_view text) {
    if (!LooksLikeBlock(text)) return std::nullopt;
    // `text` shrinks as it is parsed, so the full size is kept to work out the block's length at
    // the end.
    const std::size_t size = text.size();
    PluralBlock block;
    block.argument = static_cast<std::size_t>(text[1] - '0');
    text.remove_prefix(3);
    if (!Take(text, "plural") || !Take(text, ",")) return std::nullopt;
    while (true) {
        // The closing brace is tried before a name, as it may follow any form. A block with no
        // forms leaves the loop here and is refused below.
        if (Take(text, "}")) break;
        const std::string_view name = TakeName(text);
        const std::optional<std::string_view> form = TakeBraced(text);
        // This also ends the loop when the text runs out before the closing brace, since no name
        // or braced form can then be taken.
        if (name.empty() || !form) return std::nullopt;
        block.forms.emplace_back(name, *form);
    }
    if (block.forms.empty()) return std::nullopt;
    // What was consumed is the length. For "{0, plural, one {# day} other {# days}}" followed by
    // more text it is 39, so the caller can go on right after the block.
    block.length = size - text.size();
    return block;
}
