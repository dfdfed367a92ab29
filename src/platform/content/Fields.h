#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/EnumNames.h"
#include "platform/content/Resources.h"
#include "platform/scene/Event.h"
#include "platform/scene/Math.h"

class Fields;
struct ContentNode;

/// For each object and component of a cloned tree, its copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

/// A component's or a record's `Describe`, ready to be called.
class Describer {
public:
    template <class Record>
    explicit Describer(Record& record)
        : _record(&record),
          _describe([](void* self, Fields& fields) { static_cast<Record*>(self)->Describe(fields); }) {}

    void operator()(Fields& fields) const { _describe(_record, fields); }

private:
    void* _record;
    void (*_describe)(void*, Fields&);
};

/// What content wrote for one field: an attribute, or the child elements that have the field's name.
class FieldValue {
public:
    /// A value outside any file, such as the argument that an event passes to an action.
    explicit FieldValue(std::string_view text) : _text(text) {}

    std::string_view Text() const { return _text; }
    /// The numbers in the text, which are separated by spaces. Fails unless there are `least` to `most` of them.
    std::vector<float> Numbers(std::size_t least, std::size_t most) const;
    /// The entries of a list: the text split at commas, or one for each element.
    std::vector<FieldValue> Items() const;
    /// The object that the text names: a path in the scene, or "@" and the path of a template.
    SceneObject& Object() const;
    int Choice(std::span<const std::string_view> names) const;
    void ReadRecord(Describer record) const;
    void BindActions(EventBase& event) const;
    /// Gives up on this field with a message that names file and line.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class Fields;

    std::string_view _name;
    std::string_view _text;
    const ContentNode* _owner = nullptr;
    std::vector<const ContentNode*> _elements;
    SceneObject* _origin = nullptr;
};

// How each kind of value is read. For a further kind, declare one more overload beside its type.
void ReadField(const FieldValue& source, bool& value);
void ReadField(const FieldValue& source, int& value);
void ReadField(const FieldValue& source, std::int64_t& value);
void ReadField(const FieldValue& source, float& value);
void ReadField(const FieldValue& source, double& value);
void ReadField(const FieldValue& source, std::string& value);
/// "x y", or one number for both.
void ReadField(const FieldValue& source, Vec2& value);
/// "x y z"; "x y" leaves z as it is, and one number stands for all three.
void ReadField(const FieldValue& source, Vec3& value);
/// Four numbers; two are repeated, and one stands for all four.
void ReadField(const FieldValue& source, Vec4& value);
/// "#RRGGBB", "#RRGGBBAA" or a name from the palette, then optionally an opacity: "ink 0.5".
void ReadField(const FieldValue& source, Color& value);
/// Actions separated by ";", each "[path:]Component.Action[(argument)]" or "path:SetActive(bool)".
inline void ReadField(const FieldValue& source, EventBase& event) {
    source.BindActions(event);
}

template <class T>
concept Described = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

template <Described T>
void ReadField(const FieldValue& source, T& record) {
    source.ReadRecord(Describer(record));
}

template <class T>
requires std::is_enum_v<T>
void ReadField(const FieldValue& source, T& value) {
    value = static_cast<T>(source.Choice(enum_names::Of<T>()));
}

template <class T>
void ReadField(const FieldValue& source, Ref<T>& value) {
    if constexpr (std::derived_from<T, Asset>) {
        value = Resources::Find<T>(source.Text());
        if (!value) source.Fail("there is no such resource");
    } else if constexpr (std::same_as<T, SceneObject>) {
        value = &source.Object();
    } else {
        value = source.Object().Get<T>();
        if (!value) source.Fail("the object lacks the component that this field needs");
    }
}

template <class T>
void ReadField(const FieldValue& source, std::optional<T>& value) {
    ReadField(source, value.emplace());
}

template <class T>
void ReadField(const FieldValue& source, std::vector<T>& list) {
    const std::vector<FieldValue> items = source.Items();
    list.clear();
    list.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) ReadField(items[i], list[i]);
}

/// A named field, for saying what its text refers to. The content checker holds each use against the definitions.
class Field {
public:
    /// The text (each entry, for a list) must be a known name of this kind: "text key", "catalogue id", "tag", or the
    /// path of a "template", "picture", "sound" or "settings" file. `prefix` is put before the text first.
    const Field& Names(std::string_view kind, std::string_view prefix = {}) const;
    /// The text (each entry, for a list) is a name of this kind that other fields may use.
    const Field& Defines(std::string_view kind) const;

private:
    friend class Fields;
    Field(const Fields& fields, std::string_view name) : _fields(fields), _name(name) {}
    std::vector<FieldValue> CheckedItems() const;

    const Fields& _fields;
    std::string_view _name;
};

/// What `Describe` talks to. A field is a number, text, vector, colour, enumeration, `Ref`, `Event`, a record with a
/// `Describe` of its own, or an optional or a vector of those. A value is in place as soon as its field is named.
class Fields {
public:
    template <class T>
    Field Required(std::string_view name, T& value) {
        return Visit(name, &value, TYPE<T>, true);
    }
    /// Left as it is when content says nothing, or gives an empty text.
    template <class T>
    Field Optional(std::string_view name, T& value) {
        return Visit(name, &value, TYPE<T>, false);
    }

    /// Lets content bind a method to an event. It takes no argument, or one number, flag, text or enumeration.
    template <class Class, class Result, class... Parameter>
    void Action(std::string_view name, Result (Class::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        if (name != _wantedAction) return;
        _action =
            FoundAction{[method](Tracked& target, [[maybe_unused]] std::string_view argument) {
                            (static_cast<Class&>(target).*method)(ReadArgument<Parameter>(argument)...);
                        },
                        []([[maybe_unused]] std::string_view argument) { (ReadArgument<Parameter>(argument), ...); },
                        sizeof...(Parameter) > 0};
    }

    /// States a limit that the code relies on; content that breaks it is reported with file and line.
    void Check(bool holds, std::string_view rule) const;

    /// Fills a record from an element, and logs a fault for each thing wrong with it. Paths start from `origin`.
    static void Read(const ContentNode& node, Describer record, SceneObject* origin);
    /// Copies the fields of one record to another of the same class.
    static void Copy(Describer to, Describer from, const CloneMap& copies);

private:
    friend class Field;
    friend class FieldValue;

    struct Type {
        void (*read)(const FieldValue& source, void* value);
        void (*copy)(void* to, void* from, const CloneMap& copies);
    };
    struct FoundAction {
        BoundAction call;
        void (*checkArgument)(std::string_view);
        bool takesArgument;
    };

    template <class Parameter>
    static std::remove_cvref_t<Parameter> ReadArgument(std::string_view text) {
        std::remove_cvref_t<Parameter> value{};
        if constexpr (std::same_as<decltype(value), std::string_view>) {
            value = text;
        } else {
            ReadField(FieldValue(text), value);
        }
        return value;
    }

    static Tracked* CopyOf(Tracked* original, const CloneMap& copies);

    template <class T>
    static void CopyValue(T& to, T& from, const CloneMap& copies) {
        if constexpr (std::derived_from<T, EventBase>) {
            CopyEvent(to, from, copies);
        } else if constexpr (Described<T>) {
            Copy(Describer(to), Describer(from), copies);
        } else {
            to = from;
        }
    }
    template <class T>
    static void CopyValue(Ref<T>& to, Ref<T>& from, const CloneMap& copies) {
        to = static_cast<T*>(CopyOf(from.Get(), copies));
    }
    template <class T>
    static void CopyValue(std::optional<T>& to, std::optional<T>& from, const CloneMap& copies) {
        to.reset();
        if (from) CopyValue(to.emplace(), *from, copies);
    }
    template <class T>
    static void CopyValue(std::vector<T>& to, std::vector<T>& from, const CloneMap& copies) {
        to.clear();
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], copies);
    }
    static void CopyEvent(EventBase& to, const EventBase& from, const CloneMap& copies);

    template <class T>
    static constexpr Type TYPE{
        [](const FieldValue& source, void* value) { ReadField(source, *static_cast<T*>(value)); },
        [](void* to, void* from, const CloneMap& copies) {
            CopyValue(*static_cast<T*>(to), *static_cast<T*>(from), copies);
        }};

    Fields() = default;
    Field Visit(std::string_view name, void* value, const Type& type, bool required);
    std::optional<FieldValue> ValueOf(std::string_view name) const;

    struct Visited {
        std::string_view name;
        void* value;
        const Type* type;
    };
    std::vector<Visited> _visited;
    // Set while reading an element.
    const ContentNode* _node = nullptr;
    SceneObject* _origin = nullptr;
    // Set while looking for an action.
    std::string_view _wantedAction;
    std::optional<FoundAction> _action;
};
