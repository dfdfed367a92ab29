/*
 * Parses, edits and writes JSON records. Parse hands a Builder to the library's event parser;
 * Builder keeps the containers still open on a stack, and a finished value goes through Put into
 * the innermost one, or becomes the root. A container enters its parent only when it closes. In a
 * Json object, _names, _items and _index must change together, which Set sees to; arrays use
 * _items alone.
 */
#include "platform/device/Json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace {

using Document = nlohmann::json;

/// No record comes near this; a damaged one must not exhaust the stack.
constexpr int MAX_DEPTH = 64;

/// Builds a Json as the parser reads, without a document in between.
class Builder {
public:
    std::optional<Json> root;
    std::string error;

    bool null() { return Put(Json()); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(std::int64_t value) { return Put(Json(value)); }
    bool number_unsigned(std::uint64_t value) {
        // From 2^63 on, a number no longer fits the signed integer and becomes a fraction:
        // AsNumber still gives it, perhaps rounded, and AsInt gives nothing.
        return value < (std::uint64_t{1} << 63) ? Put(Json(static_cast<std::int64_t>(value)))
                                                : Put(Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string& /*text*/) { return Put(Json(value)); }
    bool string(std::string& value) { return Put(Json(std::move(value))); }
    bool binary(Document::binary_t& /*value*/) { return Put(Json()); }
    bool start_object(std::size_t /*size*/) { return Open(Json::Object()); }
    bool key(std::string& name) {
        // The name waits here until its value is complete, even if that value is a whole object
        // with names of its own.
        _names.back() = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t /*size*/) { return Open(Json::Array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& failure) {
        error = failure.what();
        return false;
    }

private:
    bool Put(Json value) {
        if (_open.empty()) {
            root = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().Add(std::move(value));
        } else {
            _open.back().Set(std::move(_names.back()), std::move(value));
        }
        return true;
    }
    bool Open(Json container) {
        if (_open.size() > MAX_DEPTH) {
            error = "nested too deeply";
            return false;
        }
        _open.push_back(std::move(container));
        _names.emplace_back();
        return true;
    }
    bool Close() {
        Json done = std::move(_open.back());
        _open.pop_back();
        // The slot of the closed container goes first, so that Put finds the parent's pending name
        // at the back: in {"a":{"b":1}}, the inner object is stored under "a".
        _names.pop_back();
        return Put(std::move(done));
    }

    std::vector<Json> _open;
    std::vector<std::string> _names;
};

std::string Dump(const Document& scalar) {
    // Invalid UTF-8 becomes the replacement character instead of an exception, and an infinite or
    // NaN number is written as null.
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
    Builder builder;
    if (Document::sax_parse(text, &builder) && builder.root) return std::move(builder.root);
    // The library opens its messages with a bracketed code that tells a reader nothing.
    const std::string_view reason = builder.error;
    // Skips the bracket and the space after it. A reason without a bracket, such as the one from
    // Open, passes unchanged.
    if (error) *error = reason.starts_with('[') ? reason.substr(reason.find(']') + 2) : reason;
    return std::nullopt;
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
    if (const auto found = _index.find(name); found != _index.end()) {
        // A repeated name keeps its first place and takes the last value: {"a":1,"b":2,"a":3} is
        // written back as {"a":3,"b":2}.
        _items[found->second] = std::move(value);
    } else {
        _index.emplace(name, _names.size());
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
    // Numbers, text and arrays have an empty index, so a lookup in them ends at ABSENT too. A
    // found reference points into _items, which a later Set may move.
    const auto found = _index.find(name);
    return found == _index.end() ? ABSENT : _items[found->second];
}

std::optional<int> Json::AsInt() const {
    // Text, booleans and fractions do not convert: 2.0 gives nothing, and neither does 3000000000,
    // which int cannot hold.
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
