#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Record.h"
#include "core/localization/Numbers.h"
#include "platform/scene/Event.h"

/// The member names are the column headers of the text tables.
enum class Language { Non, English, Russian, Japanese, Spanish, Portuguese };

/// The texts of the game in the player's language. There is no fallback: a missing text is a fault, and empty.
class LocalizationManager {
public:
    static inline Event<> onLanguageChenged;

    /// The text as it stands in the table, where "/n" marks a line break.
    static std::string Get(const std::string& key);
    static std::string Get(const std::string& key, Language language);

    /// The text with {0}, {1} and so on replaced by the arguments. A whole number is a count, grouped as the language
    /// writes it; pass a number that is not a count as text. A counted text, `{0, plural, one {# day} other {# days}}`,
    /// takes the form that the language gives the number.
    template <class... T>
    static std::string Format(const std::string& key, const T&... arguments) {
        return FillIn(Get(key), {Argument(arguments)...}, CurrentLanguage());
    }
    static std::string FillIn(std::string_view text, const std::vector<std::string>& arguments, Language language);
    /// Turns each "/n" into a line break, for a text that goes straight into a label.
    static std::string WithLineBreaks(std::string_view text);

    /// The stored choice; at the first start, the system's language if the game speaks it, or else English.
    static Language CurrentLanguage();
    /// The same choice for the game saved in `dataFolder`, read without starting it, on a system that speaks
    /// `systemLanguage`.
    static Language ChoiceIn(const std::filesystem::path& dataFolder, std::string_view systemLanguage);
    static void SetCurrentLanguage(Language language);

private:
    template <class T>
    static std::string Argument(const T& value) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            return Numbers::Count(value);
        } else {
            return Record::ToText(value);
        }
    }
};
