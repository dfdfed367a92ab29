#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/scene/Ref.h"

class Component;
class RunningRoutine;

/// What a routine waits for: see `Seconds`, `NextFrame` and `Frames`.
struct RoutineWait {
    float seconds = 0;
    int frames = 1;
};

/// The return type of a coroutine that `Component::StartRoutine` runs. A routine may also `co_await` another one.
/// Write routines as member functions that take their parameters by value: a lambda's captures, like a reference
/// parameter, are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct BackToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) const noexcept;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        BackToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        Handle caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RunningRoutine;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// The awaitable behind every wait. Each wait lasts at least until the next frame.
class Waiting : public std::suspend_always {
public:
    void await_suspend(Routine::Handle routine);

protected:
    RoutineWait _wait;
};

/// Waits for seconds of frame time.
struct Seconds : Waiting {
    explicit Seconds(float seconds) { _wait.seconds = seconds; }
};
struct NextFrame : Waiting {};
struct Frames : Waiting {
    explicit Frames(int frames) { _wait.frames = frames; }
};

/// Names a started routine. It is true until that routine ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

    explicit operator bool() const;
    /// Does nothing when the routine is over. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<RunningRoutine> _routine;
};

/// Resumes the routines of all components, in the order in which they were started.
class Routines {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAll(const Component& owner);
    static void Update();
    /// Frees the routines that are over.
    static void Sweep();
};
