/*
 * Routes the static calls of Random and System to whichever device is current, and supplies what
 * devices share: time zone conversion and a seeded random sequence. Random draws use up the
 * current device's state, so the order of calls decides which number a caller gets.
 */
#include "platform/device/Device.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "platform/device/Random.h"
#include "platform/device/SimulatedDevice.h"

namespace {

Device* currentDevice = nullptr;

std::string FunctionAt(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) return fmt::format("{}", address);
    if (!info.dli_sname) {
        const std::string_view file = info.dli_fname;
        return fmt::format("{}+{:#x}", file.substr(file.rfind('/') + 1),
                           static_cast<char*>(address) - static_cast<char*>(info.dli_fbase));
    }
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    // Demangling fails for plain C names such as main, which then appear as they are.
    return name ? name.get() : info.dli_sname;
}

}  // namespace

Device& Device::Current() {
    if (currentDevice) return *currentDevice;
    static SimulatedDevice plain({});
    return plain;
}

// The pointer is not owned: whoever sets it must pass null before the device dies, and Current
// then falls back to the simulated one.
void Device::SetCurrent(Device* device) {
    currentDevice = device;
}

int Device::UtcOffset(std::int64_t unixTime) const {
    const std::time_t time = unixTime;
    std::tm local{};
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

// Where clocks go from +1 h to +2 h at 01:00 UTC, local 01:30 first guesses +2 h, looks at 23:30
// UTC, finds +1 h and gives 00:30 UTC.
std::int64_t Device::LocalToUnix(std::int64_t localSeconds) const {
    // The offset depends on the moment sought, so a first guess finds the right side of a change to summer time.
    return localSeconds - UtcOffset(localSeconds - UtcOffset(localSeconds));
}

// SplitMix64: the standard distributions differ between libraries, and a seed must replay the same run everywhere.
std::uint32_t Device::NextRandom() {
    std::uint64_t bits = _randomState += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the span, so max is never returned: for 2 to 5, the highest draw
    // gives 2 + 2 = 4.
    return static_cast<int>(min + static_cast<std::int64_t>((Device::Current().NextRandom() * span) >> 32));
}

float Random::Range(float min, float max) {
    const double fraction = Device::Current().NextRandom() / double{UINT32_MAX};
    return static_cast<float>(min + (double{max} - min) * fraction);
}

std::string System::Language() {
    return Device::Current().Language();
}
ScreenArea System::SafeArea() {
    return Device::Current().SafeArea();
}
std::string System::Clipboard() {
    return Device::Current().Clipboard();
}
void System::SetClipboard(const std::string& text) {
    Device::Current().SetClipboard(text);
}

std::string System::CallStack() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), frames.size());
    std::string text;
    // Frame 0 is CallStack itself.
    for (int i = 1; i < count; ++i) text += FunctionAt(frames[i]) + '\n';
    return text;
}
