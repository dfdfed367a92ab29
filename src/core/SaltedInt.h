#pragma once

#include <cstdint>

#include "platform/device/Random.h"

/// An integer that is kept in memory with a random offset added, so that a memory scanner does not find it.
class SaltedInt {
public:
    SaltedInt() = default;
    explicit SaltedInt(int value) { SetValue(value); }

    int Value() const { return static_cast<int>(_value - _offset); }
    void SetValue(int value) {
        _offset = static_cast<std::uint32_t>(Random::Range(-1000, 1000));
        _value = static_cast<std::uint32_t>(value) + _offset;
    }

private:
    // Unsigned, so that the sums wrap round.
    std::uint32_t _value = 0;
    std::uint32_t _offset = 0;
};
