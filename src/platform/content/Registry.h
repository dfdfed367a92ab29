#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

class Tracked;

/// The components and settings records that content can name.
class Registry {
public:
    using Factory = Tracked* (*)();

    template <class T>
    static bool Add(std::string_view name) {
        Add(name, typeid(T), []() -> Tracked* { return new T(); });
        return true;
    }

    /// A new object of the class with this name; empty when there is no such class or it is not a `Base`.
    template <class Base>
    static std::unique_ptr<Base> Make(std::string_view name) {
        std::unique_ptr<Tracked> made = MakeAny(name);
        if (!dynamic_cast<Base*>(made.get())) return nullptr;
        return std::unique_ptr<Base>(static_cast<Base*>(made.release()));
    }

    /// The registered name of an object's class, or empty.
    static std::string_view NameOf(const Tracked& object);

private:
    static void Add(std::string_view name, const std::type_info& type, Factory factory);
    static std::unique_ptr<Tracked> MakeAny(std::string_view name);
};

#define REGISTER_COMPONENT(Class) [[maybe_unused]] static const bool registered##Class = Registry::Add<Class>(#Class)
#define REGISTER_SETTINGS(Class) REGISTER_COMPONENT(Class)
