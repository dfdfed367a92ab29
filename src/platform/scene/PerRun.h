#pragma once

#include <cstdint>

/// One launch of the game. A test may launch several times in one process, and each launch must start clean.
class Run {
public:
    static std::uint32_t Number() { return _number; }
    /// Destroys every `PerRun` value, the newest first, and forgets the listeners that have no owner.
    static void End();
    static void AtEnd(void (*reset)(void*), void* value);

private:
    static inline constinit std::uint32_t _number = 0;
};

/// Class-wide state: a `T` made on first use and destroyed when the run ends. Declare it static.
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T* operator->() { return &**this; }
    T& operator*() {
        if (!_value) {
            _value = new T();
            Run::AtEnd(&Reset, &_value);
        }
        return *_value;
    }

private:
    static void Reset(void* slot) {
        T*& value = *static_cast<T**>(slot);
        delete value;
        value = nullptr;
    }

    T* _value = nullptr;
};
