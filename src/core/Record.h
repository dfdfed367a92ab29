#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// A stored text made of fields joined by a separator, and the text form of the values inside it.
/// Each field is parsed on its own, so one damaged field never costs the others.
class Record {
public:
    enum class Empty { Keep, Drop };

    Record(std::string_view text, std::string_view separator, Empty empty = Empty::Keep);

    std::size_t Count() const { return _fields.size(); }
    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

    /// The field's text; empty when the record is too short.
    const std::string& operator[](std::size_t index) const;

    /// The field as a T; nothing when it is missing or does not parse.
    template <class T>
    std::optional<T> Get(std::size_t index) const {
        return index < _fields.size() ? Parse<T>(_fields[index]) : std::nullopt;
    }

    /// Reads the fields in order into `values`. One that is missing or does not parse keeps its value, and makes the
    /// answer false.
    template <class... T>
    bool Read(T&... values) const {
        std::size_t index = 0;
        bool whole = true;
        const auto readNext = [&]<class Value>(Value& value) {
            const std::optional<Value> field = Get<Value>(index++);
            if (field) value = *field;
            whole = whole && field;
        };
        (readNext(values), ...);
        return whole;
    }

    template <class... T>
    static std::string Join(std::string_view separator, const T&... values) {
        return JoinList(separator, std::vector<std::string>{ToText(values)...});
    }

    template <class Range>
    static std::string JoinList(std::string_view separator, const Range& values) {
        std::string text;
        std::string_view lead;
        for (const auto& value : values) {
            text.append(lead).append(ToText(value));
            lead = separator;
        }
        return text;
    }

    /// Reads a text, a bool ("True" or "False" in any case), an integer, an enumeration's number or a finite float
    /// written with "." or ",". White space around a number or a bool is ignored.
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text);
        } else if constexpr (std::is_same_v<T, bool>) {
            return ParseBool(text);
        } else if constexpr (std::is_same_v<T, float>) {
            return ParseFloat(text);
        } else {
            static_assert(std::is_same_v<T, int> || std::is_enum_v<T>);
            const std::optional<int> number = ParseInt(text);
            return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
        }
    }

    /// The inverse of Parse. Floats keep seven significant digits.
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
            return FloatText(static_cast<float>(value));
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return std::to_string(static_cast<long long>(value));
        } else {
            return std::string(value);
        }
    }

private:
    static std::optional<bool> ParseBool(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::string FloatText(float value);

    std::vector<std::string> _fields;
};
