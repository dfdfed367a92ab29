/*
 * Splits a text into owned fields and converts single values between text and type. Both number
 * parsers go through ParseNumber, which takes the whole trimmed text or nothing; ParseFloat first
 * turns a decimal comma into a point. A value that fails comes back as nullopt, so the caller
 * decides what to keep.
 */
#include "core/Record.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/ExtensionMethods.h"
#include "platform/content/ContentNode.h"

namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so it is dropped here; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace

Record::Record(std::string_view text, std::string_view separator, Empty empty) {
    while (true) {
        const std::size_t end = text.find(separator);
        const std::string_view field = text.substr(0, end);
        // With Keep, "a**" split at "**" gives "a" and an empty field, so later fields hold their
        // index.
        if (empty == Empty::Keep || !field.empty()) _fields.emplace_back(field);
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + separator.size());
    }
}

const std::string& Record::operator[](std::size_t index) const {
    static const std::string MISSING;
    return index < _fields.size() ? _fields[index] : MISSING;
}

std::optional<bool> Record::ParseBool(std::string_view text) {
    const std::string word = ExtensionMethods::ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::optional<int> Record::ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> Record::ParseFloat(std::string_view text) {
    std::string withPoint(text);
    std::ranges::replace(withPoint, ',', '.');
    const std::optional<float> value = ParseNumber<float>(withPoint);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string Record::FloatText(float value) {
    return fmt::format("{:.7G}", value);
}
