#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A JSON value for plain records. Members keep their order, and reading what is absent gives null, never an error:
/// `record["time"].AsInt().value_or(0)`.
class Json {
public:
    Json() = default;
    Json(bool value) : _kind(Kind::Bool), _integer(value) {}
    Json(std::integral auto value) : _kind(Kind::Integer), _integer(static_cast<std::int64_t>(value)) {}
    Json(double value) : _kind(Kind::Fraction), _fraction(value) {}
    Json(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    template <class T>
    Json(const std::vector<T>& items) : _kind(Kind::Array), _items(items.begin(), items.end()) {}

    static Json Object();
    static Json Array();
    /// Nothing when the text is not JSON; `error`, when given, then says where and why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// Compact: no white space.
    std::string ToString() const;

    /// Adds or replaces a member of an object.
    Json& Set(std::string name, Json value);
    /// Appends to an array.
    Json& Add(Json item);

    const Json& operator[](std::string_view name) const;
    /// An array's items, or an object's values in the order of `Names()`.
    const std::vector<Json>& Items() const { return _items; }
    const std::vector<std::string>& Names() const { return _names; }

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsObject() const { return _kind == Kind::Object; }
    bool IsArray() const { return _kind == Kind::Array; }
    std::optional<int> AsInt() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string> AsString() const;

private:
    enum class Kind { Null, Bool, Integer, Fraction, Text, Array, Object };

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _fraction = 0;
    std::string _text;
    std::vector<std::string> _names;
    std::vector<Json> _items;
    /// Where each of an object's names stands in `_names`, so that a large object is built and read in linear time.
    std::map<std::string, std::size_t, std::less<>> _index;
};
