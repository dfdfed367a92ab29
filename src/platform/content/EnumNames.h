#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Members from 0 to one below this are known by name. Specialise it beside an enumeration with larger values.
template <class Enum>
inline constexpr int ENUM_LIMIT = 48;

namespace enum_names {

template <auto... Values>
constexpr const char* Signature() {
    return __PRETTY_FUNCTION__;
}

/// Reads the member names, by value, out of the compiler's own spelling of `Signature<0, 1, ...>`.
std::vector<std::string_view> Parse(std::string_view signature);

template <class Enum>
std::span<const std::string_view> Of() {
    static const std::vector<std::string_view> names = []<int... Index>(std::integer_sequence<int, Index...>) {
        return Parse(Signature<static_cast<Enum>(Index)...>());
    }
    (std::make_integer_sequence<int, ENUM_LIMIT<Enum>>());
    return names;
}

std::optional<int> IndexOf(std::span<const std::string_view> names, std::string_view name);

}  // namespace enum_names

/// The declared name of a member of an `enum class`; empty for a value that is no member.
template <class Enum>
requires std::is_enum_v<Enum> std::string_view EnumName(Enum value) {
    const auto names = enum_names::Of<Enum>();
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto index = enum_names::IndexOf(enum_names::Of<Enum>(), name);
    return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
}

/// Every member, by ascending value.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (int index = 0; index < ENUM_LIMIT<Enum>; ++index) {
        if (!EnumName(static_cast<Enum>(index)).empty()) values.push_back(static_cast<Enum>(index));
    }
    return values;
}
