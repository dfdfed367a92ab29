/*
 * Keeps one table from registered name to factory and another from C++ type back to name; Make
 * goes through the first to create an object and NameOf reads the second.
 */
#include "platform/content/Registry.h"

#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/Ref.h"

namespace {

struct Classes {
    // The keys are views, so a name's characters must outlive the tables, as the macro's string
    // literals do.
    std::unordered_map<std::string_view, Registry::Factory> factories;
    std::unordered_map<std::type_index, std::string_view> names;
};

// Built on first call, so static initializers can register in whatever order they run.
Classes& AllClasses() {
    static Classes classes;
    return classes;
}

}  // namespace

void Registry::Add(std::string_view name, const std::type_info& type, Factory factory) {
    if (!AllClasses().factories.emplace(name, factory).second) {
        throw std::logic_error("two classes are registered as " + std::string(name));
    }
    AllClasses().names.emplace(type, name);
}

std::unique_ptr<Tracked> Registry::MakeAny(std::string_view name) {
    const auto found = AllClasses().factories.find(name);
    return std::unique_ptr<Tracked>(found == AllClasses().factories.end() ? nullptr : found->second());
}

std::string_view Registry::NameOf(const Tracked& object) {
    const auto found = AllClasses().names.find(typeid(object));
    return found == AllClasses().names.end() ? std::string_view() : found->second;
}
