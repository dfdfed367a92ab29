#include "platform/device/Json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace {

using Document = nlohmann::ordered_json;

/// No record comes near this; a damaged one must not exhaust the stack.
constexpr int MAX_DEPTH = 64;

Json FromDocument(const Document& value, int depth) {
    if (depth > MAX_DEPTH) throw std::runtime_error("nested too deeply");
    if (value.is_object()) {
        Json object = Json::Object();
        for (const auto& [name, member] : value.items()) object.Set(name, FromDocument(member, depth + 1));
        return object;
    }
    if (value.is_array()) {
        Json array = Json::Array();
        for (const Document& item : value) array.Add(FromDocument(item, depth + 1));
        return array;
    }
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer() && value.get<double>() < 0x1p63) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    return {};
}

std::string Dump(const Document& scalar) {
    return scalar.dump(-1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace

Json Json::Object() {
    Json object;
    object._kind = Kind::Object;
    return object;
}

Json Json::Array() {
    return std::vector<Json>{};
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    try {
        return FromDocument(Document::parse(text), 0);
    } catch (const std::exception& failure) {
        // The library opens its messages with a bracketed code that tells a reader nothing.
        const std::string_view reason = failure.what();
        if (error) *error = reason.starts_with('[') ? reason.substr(reason.find(']') + 2) : reason;
        return std::nullopt;
    }
}

std::string Json::ToString() const {
    switch (_kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return _integer ? "true" : "false";
        case Kind::Integer: return std::to_string(_integer);
        case Kind::Fraction: return Dump(_fraction);
        case Kind::Text: return Dump(_text);
        case Kind::Array:
        case Kind::Object: break;
    }
    std::string text = IsObject() ? "{" : "[";
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (i > 0) text += ',';
        if (IsObject()) text += Dump(_names[i]) + ':';
        text += _items[i].ToString();
    }
    return text + (IsObject() ? '}' : ']');
}

Json& Json::Set(std::string name, Json value) {
    if (!IsObject()) throw std::logic_error("Only a JSON object has members");
    if (const auto found = std::ranges::find(_names, name); found != _names.end()) {
        _items[found - _names.begin()] = std::move(value);
    } else {
        _names.push_back(std::move(name));
        _items.push_back(std::move(value));
    }
    return *this;
}

Json& Json::Add(Json item) {
    if (!IsArray()) throw std::logic_error("Only a JSON array has items");
    _items.push_back(std::move(item));
    return *this;
}

const Json& Json::operator[](std::string_view name) const {
    static const Json ABSENT;
    const auto found = std::ranges::find(_names, name);
    return found == _names.end() ? ABSENT : _items[found - _names.begin()];
}

std::optional<int> Json::AsInt() const {
    if (_kind != Kind::Integer || !std::in_range<int>(_integer)) return std::nullopt;
    return static_cast<int>(_integer);
}

std::optional<double> Json::AsNumber() const {
    if (_kind == Kind::Integer) return static_cast<double>(_integer);
    return _kind == Kind::Fraction ? std::optional(_fraction) : std::nullopt;
}

std::optional<std::string> Json::AsString() const {
    return _kind == Kind::Text ? std::optional(_text) : std::nullopt;
}
