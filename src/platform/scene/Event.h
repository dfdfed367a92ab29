#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/scene/Ref.h"

/// An action that content bound to an event. It gets its target and the text of the event's first argument.
using BoundAction = std::function<void(Tracked& target, std::string_view argument)>;

/// The listener list behind every `Event`, whatever its arguments.
class EventBase {
public:
    /// Removes every listener that `owner` added.
    void RemoveAll(const Tracked* owner);
    /// Removes every listener that code added. Those bound in content stay.
    void Clear();
    bool HasListeners() const;

    void Bind(Tracked* target, BoundAction action);
    /// Takes over the actions that content bound to `source`, aimed at what `retarget` answers for their targets.
    void CopyBindings(const EventBase& source, const std::function<Tracked*(Tracked*)>& retarget);

protected:
    using Key = std::array<char, 2 * sizeof(void*)>;

    template <class Function>
    static Key KeyOf(Function function) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
            std::memcpy(key.data(), &function, sizeof function);
        }
        return key;
    }

    void AddListener(Tracked* owner, Key key, std::function<void(void*)> call);
    void RemoveListener(const Tracked* owner, Key key);
    void RaiseListeners(void* arguments, std::string (*firstAsText)(void*)) const;

private:
    struct Listener;
    using List = std::vector<std::shared_ptr<const Listener>>;

    List& Edit();

    // Copied before a change while a raise shares it, so that a raise always walks the list it began with.
    std::shared_ptr<List> _listeners;
};

/// A typed notification. A raise walks the listeners present when it began, in order, skips those whose owner is
/// gone, and turns what a listener throws into a fault. So an owner never has to unsubscribe just because it dies.
/// A listener takes either all of the arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    /// Adds a method of `owner`, or a lambda that lives as long as `owner`. Added twice, it is called twice.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        if (!owner) ThrowEmptyRef(__PRETTY_FUNCTION__);
        if constexpr (std::is_member_function_pointer_v<Function>) {
            AddListener(owner, KeyOf(function), [owner, function](void* packed) { Call(packed, function, owner); });
        } else {
            AddListener(owner, KeyOf(function), [function](void* packed) mutable { Call(packed, function); });
        }
    }
    template <class Owner, class Function>
    void Add(const Ref<Owner>& owner, Function function) {
        Add(&*owner, std::move(function));
    }

    /// Removes the latest addition of this method of `owner`, if there is one.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Tracked* owner, Method method) { RemoveListener(owner, KeyOf(method)); }

    void Raise(Args... arguments) const {
        Packed packed(arguments...);
        RaiseListeners(&packed, &FirstAsText);
    }

private:
    using Packed = std::tuple<Args&...>;

    template <class Function, class... Self>
    static void Call([[maybe_unused]] void* packed, Function& function, Self... self) {
        if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Function&, Self..., Args&...>) {
            std::apply([&](auto&... values) { std::invoke(function, self..., values...); },
                       *static_cast<Packed*>(packed));
        } else {
            std::invoke(function, self...);
        }
    }

    static std::string FirstAsText([[maybe_unused]] void* packed) {
        if constexpr (sizeof...(Args) > 0) {
            [[maybe_unused]] const auto& first = std::get<0>(*static_cast<Packed*>(packed));
            using First = std::remove_cvref_t<decltype(first)>;
            if constexpr (std::is_same_v<First, bool>) {
                return first ? "true" : "false";
            } else if constexpr (std::is_arithmetic_v<First>) {
                return std::to_string(first);
            } else if constexpr (std::is_same_v<First, std::string> || std::is_same_v<First, std::string_view>) {
                return std::string(first);
            }
        }
        return {};
    }
};

/// A completion or a button's answer, handed to an operation. It may be empty.
using Action = std::function<void()>;
