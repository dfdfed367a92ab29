#include "platform/scene/PerRun.h"

#include <utility>
#include <vector>

namespace {

using Reset = std::pair<void (*)(void*), void*>;

std::vector<Reset>& Resets() {
    static std::vector<Reset> resets;
    return resets;
}

}  // namespace

void Run::AtEnd(void (*reset)(void*), void* value) {
    Resets().emplace_back(reset, value);
}

void Run::End() {
    // A destructor may touch a value that is already gone and so make it anew; the loop takes that one as well.
    while (!Resets().empty()) {
        const auto [reset, value] = Resets().back();
        Resets().pop_back();
        reset(value);
    }
    ++_number;
}
