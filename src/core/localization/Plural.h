#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

enum class Language;

/// The forms that a counted word takes, after the integer rules of each language.
enum class PluralForm { One, Few, Many, Other };

/// A counted text in a cell: `{0, plural, one {# day} other {# days}}`, where `#` stands for the number. Each form
/// may hold other placeholders. A form named `=2` is for that number alone, as "twice" is, and wins over the others.
struct PluralBlock {
    std::size_t argument = 0;
    std::vector<std::pair<std::string_view, std::string_view>> forms;
    /// How much of the text the block takes, braces included.
    std::size_t length = 0;

    /// The form for `count`; one that the cell lacks falls back to `other`, and then to the last form written.
    std::string_view FormFor(Language language, long long count) const;
    /// The text of the form for a count that is not a whole number: `other`, or else the last form.
    std::string_view FormForText() const;
};

namespace Plural {

PluralForm FormOf(Language language, long long count);
/// The forms that a cell of this language must give to be correct for every whole number.
std::vector<PluralForm> NeededForms(Language language);
std::string_view Name(PluralForm form);
std::optional<PluralForm> FromName(std::string_view name);

/// The block that `text` begins with, if it begins with a well-formed one.
std::optional<PluralBlock> LeadingBlock(std::string_view text);
/// Whether `text` begins like a block (`{0,`), well-formed or not.
bool LooksLikeBlock(std::string_view text);

}  // namespace Plural
