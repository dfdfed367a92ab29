#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class Language;

/// Counts as each language writes them: "12,345" in English and Japanese, "12 345" in Russian with a no-break space,
/// "12.345" in Spanish and Portuguese. Spanish leaves four digits together ("1200"). Every count that the player reads
/// goes through here; a number that is not a count, such as a year or a code, does not.
namespace Numbers {

std::string Count(long long count);
std::string Count(long long count, Language language);
/// Progress toward a goal: "3/5", "1,200/5,000".
std::string OutOf(long long done, long long goal);

/// The count that a text written by `Count` stands for, in any language; nothing for any other text.
std::optional<long long> Read(std::string_view text);

}  // namespace Numbers
