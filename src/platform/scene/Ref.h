#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

/// Base of all that a `Ref` can point to and that can listen to an `Event`. A copy is a new identity.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// Where a fault in one of this object's callbacks is said to have happened.
    virtual std::string Whereabouts() const;

private:
    template <class T>
    friend class Ref;

    static inline constinit std::uint32_t* _generations = nullptr;
    std::uint32_t _slot;
};

[[noreturn]] void ThrowEmptyRef(const char* signature);

/// A reference that reads as empty once its object is gone. Using an empty one throws, and the frame loop turns that
/// into a fault. A forward declaration of `T` is enough to hold one.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : _pointer(object) {
        if (!object) return;
        _slot = static_cast<const Tracked*>(object)->_slot;
        _generation = Tracked::_generations[_slot];
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _pointer && Tracked::_generations[_slot] == _generation ? _pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return object;
    }

    /// The same object as a `U`, or empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    T* _pointer = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

// These let the range algorithms look for a pointer in a list of references.
template <class T, class U>
struct std::common_type<Ref<T>, U*> : std::common_type<T*, U*> {};
template <class T, class U>
struct std::common_type<U*, Ref<T>> : std::common_type<T*, U*> {};
