#pragma once

#include <climits>
#include <functional>
#include <map>
#include <set>
#include <vector>

enum class HostCall { SignIn, Open, Read, Commit, FetchAll, Delete, InitializeVideo, LoadVideo, ShowVideo };

/// The requests that the host services have yet to answer. Tests use it to make them fail, stall and change order.
class HostQueue {
public:
    /// `answer` runs on a later frame, and is told whether the request is to fail.
    void Post(HostCall call, std::function<void(bool fail)> answer);
    /// Answers what was asked before this call and is not stalled.
    void Answer();
    /// The same, for requests of one kind.
    void Answer(HostCall call);

    /// The next `times` answers of this kind are failures; 0 mends the service.
    void Fail(HostCall call, int times = INT_MAX) { _failures[call] = times; }
    void Stall(HostCall call) { _stalled.insert(call); }
    void Release(HostCall call) { _stalled.erase(call); }
    /// Turns the waiting requests round, so that the newest is answered first.
    void Reverse();

    int Waiting(HostCall call) const;
    /// How many requests of this kind were made in this run.
    int Requested(HostCall call) const;

private:
    struct Request {
        HostCall call;
        std::function<void(bool fail)> answer;
    };

    void AnswerIf(const std::function<bool(HostCall)>& wanted);

    std::vector<Request> _waiting;
    std::map<HostCall, int> _failures;
    std::map<HostCall, int> _requested;
    std::set<HostCall> _stalled;
};
