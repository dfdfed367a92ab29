/*
 * Writes counts with the group marks of a language and turns such text back into numbers. The
 * two-argument `Count` takes its mark and threshold from `GroupingOf`; the short one passes it the
 * current language, and `OutOf` uses that for both sides. `Read` takes no language: it accepts the
 * marks of all of them and checks only how the digits are grouped.
 */
#include "core/localization/Numbers.h"

#include <charconv>

#include "core/localization/LocalizationManager.h"

namespace {

constexpr std::string_view NO_BREAK_SPACE = "\u00A0";

struct Grouping {
    std::string_view separator;
    /// The fewest digits that are grouped at all.
    int fromDigits = 4;
};

Grouping GroupingOf(Language language) {
    switch (language) {
        case Language::Russian: return {NO_BREAK_SPACE};
        case Language::Spanish: return {".", 5};
        case Language::Portuguese: return {"."};
        default: return {","};
    }
}

}  // namespace

std::string Numbers::Count(long long count) {
    return Count(count, LocalizationManager::CurrentLanguage());
}

std::string Numbers::Count(long long count, Language language) {
    const std::string digits = std::to_string(count);
    const std::size_t first = count < 0 ? 1 : 0;
    const Grouping grouping = GroupingOf(language);
    // The sign is not a digit, so it is left out of the comparison. In Spanish, -1200 has four
    // digits against a threshold of five and comes back as "-1200".
    if (std::ssize(digits) - static_cast<std::ptrdiff_t>(first) < grouping.fromDigits) return digits;

    std::string text = digits.substr(0, first);
    for (std::size_t at = first; at < digits.size(); ++at) {
        // The digits still to write decide where a mark goes. For 12345 a mark is due at index 2,
        // where three remain, which gives "12,345". Without `at > first`, 123456 would begin with
        // a mark.
        if (at > first && (digits.size() - at) % 3 == 0) text += grouping.separator;
        text += digits[at];
    }
    return text;
}

std::string Numbers::OutOf(long long done, long long goal) {
    return Count(done) + "/" + Count(goal);
}

std::optional<long long> Numbers::Read(std::string_view text) {
    std::string digits;
    std::size_t run = 0;
    bool grouped = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        std::size_t separator = 0;
        for (const std::string_view mark : {std::string_view(","), std::string_view("."), NO_BREAK_SPACE}) {
            if (rest.starts_with(mark)) separator = mark.size();
        }
        if (separator > 0) {
            // A group mark stands only after a first group of one to three digits, and before each three.
            if (run == 0 || run > 3 || (grouped && run != 3)) return std::nullopt;
            grouped = true;
            run = 0;
            at += separator;
            continue;
        }
        // A leading minus goes into `digits` but not into the group's length, so that "-123,456"
        // still has a first group of three.
        if (at > 0 || text[at] != '-') ++run;
        digits += text[at++];
    }
    // The loop checks a group only when a mark follows it, so the last one is checked here:
    // "12,34" is refused.
    if (grouped && run != 3) return std::nullopt;
    long long count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // Stray characters reach `digits` unchecked and are caught here, as the parse must use up the
    // whole string. Empty text and numbers too large for `long long` fail here too.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return count;
}
