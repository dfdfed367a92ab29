/*
 * Requests wait here in order of asking until an `Answer` call takes out those that are due and
 * runs their callbacks.
 */
#include "platform/host/HostQueue.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Guard.h"

void HostQueue::Post(HostCall call, std::function<void(bool fail)> answer) {
    ++_requested[call];
    _waiting.push_back({call, std::move(answer)});
}

void HostQueue::Answer() {
    AnswerIf([](HostCall) { return true; });
}

void HostQueue::Answer(HostCall call) {
    AnswerIf([call](HostCall waiting) { return waiting == call; });
}

void HostQueue::AnswerIf(const std::function<bool(HostCall)>& wanted) {
    std::vector<Request> due;
    // The list is emptied first and refilled with what stays, in its old order.
    for (Request& request : std::exchange(_waiting, {})) {
        (wanted(request.call) && !_stalled.contains(request.call) ? due : _waiting).push_back(std::move(request));
    }
    // Callbacks run only after the sorting, so one that posts again adds to `_waiting` and is not
    // answered in this round.
    for (const Request& request : due) {
        int& failures = _failures[request.call];
        const bool fail = failures > 0;
        // Each answer uses up one of the failures asked for.
        if (fail) --failures;
        Guard(nullptr, [&] { request.answer(fail); });
    }
}

void HostQueue::Reverse() {
    std::ranges::reverse(_waiting);
}

int HostQueue::Waiting(HostCall call) const {
    return static_cast<int>(std::ranges::count(_waiting, call, &Request::call));
}

int HostQueue::Requested(HostCall call) const {
    const auto found = _requested.find(call);
    return found == _requested.end() ? 0 : found->second;
}
