/*
 * Runs coroutines as routines owned by components. `Start` runs one up to its first wait; a wait
 * records the suspended coroutine and its wake time in the `RunningRoutine`, and `Update` resumes
 * it once that is due. Ending or stopping only marks a routine, and `Sweep` frees it later, so a
 * routine that stops itself does not destroy its own coroutine.
 */
#include "platform/scene/Routine.h"

#include <memory>
#include <vector>

#include "platform/device/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Guard.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Time.h"

/// A started routine and what it waits for. Stopping only marks it, since it may be the code that is executing.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine)
        : _owner(&owner), _routine(std::move(routine)), _innermost(_routine._handle) {
        _routine._handle.promise().running = this;
    }

    bool IsOver() const { return _stopped || !_owner; }
    bool BelongsTo(const Component& component) const { return _owner.Get() == &component; }
    void Stop() { _stopped = true; }

    void Wait(Routine::Handle innermost, RoutineWait wait) {
        // Thirty frames of a sixtieth do not quite add up to half a second.
        constexpr double ROUNDING = 1e-4;
        _innermost = innermost;
        _wakeTime = Time::Elapsed() + wait.seconds - ROUNDING;
        // `Frames(3)` awaited in frame 100 wakes in frame 103; zero or fewer frames still wait for
        // the next one.
        _wakeFrame = Time::FrameCount() + std::max(wait.frames, 1);
    }

    void ResumeWhenDue(std::int64_t frame, double time) {
        if (frame < _wakeFrame || time < _wakeTime || IsOver()) return;
        try {
            _innermost.resume();
            // `resume` returns at the next wait or when the outermost routine has ended. Only in
            // the second case does `await_resume` rethrow what the routine threw, to be reported
            // here.
            if (!_routine._handle.done()) return;
            _routine.await_resume();
        } catch (...) {
            ReportCaught(_owner);
        }
        Stop();
    }

private:
    Ref<Component> _owner;
    Routine _routine;
    Routine::Handle _innermost;
    double _wakeTime = 0;
    std::int64_t _wakeFrame = 0;
    bool _stopped = false;
};

namespace {

PerRun<std::vector<std::unique_ptr<RunningRoutine>>> started;

}  // namespace

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

// An awaited routine hands control straight back to the one that awaits it. The outermost has no
// caller, so its `resume` returns to `ResumeWhenDue`.
std::coroutine_handle<> Routine::promise_type::BackToCaller::await_suspend(Handle self) const noexcept {
    if (const Handle caller = self.promise().caller) return caller;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    // Passed down so that a wait at any depth reaches the same `RunningRoutine`, which then
    // resumes the innermost coroutine directly.
    _handle.promise().running = caller.promise().running;
    _handle.promise().caller = caller;
    return _handle;
}

void Routine::await_resume() const {
    if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

void Waiting::await_suspend(Routine::Handle routine) {
    routine.promise().running->Wait(routine, std::move(_wait));
}

RoutineHandle::operator bool() const {
    return _routine && !_routine->IsOver();
}

void RoutineHandle::Stop() {
    if (_routine) _routine->Stop();
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!owner.Object().ActiveInHierarchy()) {
        Log::Warning("{}: a routine cannot start on an inactive object", owner.Whereabouts());
        return {};
    }
    // Set before the first step, which may itself call `StopAllRoutines`.
    owner._hasRoutines = true;
    RunningRoutine* running = started->emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
    running->ResumeWhenDue(Time::FrameCount(), Time::Elapsed());
    return RoutineHandle(running);
}

void Routines::StopAll(const Component& owner) {
    for (const auto& routine : *started) {
        if (routine->BelongsTo(owner)) routine->Stop();
    }
}

void Routines::Update() {
    const std::int64_t frame = Time::FrameCount();
    const double time = Time::Elapsed();
    auto& routines = *started;
    // The count is fixed because routines started during the pass have already run to their first
    // wait.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->ResumeWhenDue(frame, time);
}

void Routines::Sweep() {
    std::erase_if(*started, [](const auto& routine) { return routine->IsOver(); });
}
