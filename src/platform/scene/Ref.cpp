#include "platform/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/device/Log.h"
#include "platform/scene/Guard.h"

namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

Slots& AllSlots() {
    // Never destroyed, because static objects are tracked too and go in no known order.
    static Slots* const slots = new Slots;
    return *slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        _slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(1);
        _generations = slots.generations.data();
    } else {
        _slot = slots.free.back();
        slots.free.pop_back();
    }
}

Tracked::~Tracked() {
    // A slot whose generations have run out is not used again, or an old reference to it would read as alive.
    if (++_generations[_slot] != 0) AllSlots().free.push_back(_slot);
}

std::string Tracked::Whereabouts() const {
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : mangled;
}

void ThrowEmptyRef(const char* signature) {
    std::string_view type = signature;
    type.remove_prefix(std::min(type.size(), type.find("= ") + 2));
    throw std::logic_error(fmt::format("used an empty reference to {}", type.substr(0, type.find_first_of(";]"))));
}

void ReportCaught(const Tracked* owner) {
    const std::string place = owner ? owner->Whereabouts() + ": " : "";
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Fault("{}{}", place, error.what());
    } catch (...) {
        Log::Fault("{}an unknown error was thrown", place);
    }
}
