#pragma once

#include "platform/scene/Ref.h"

/// Logs the exception in flight as a fault of `owner`, which may be empty.
void ReportCaught(const Tracked* owner);

/// Runs game code on behalf of `owner`. Whatever it throws is logged as a fault, and the caller goes on.
template <class Callback>
void Guard(const Tracked* owner, Callback&& callback) {
    const Ref<const Tracked> safeOwner(owner);
    try {
        callback();
    } catch (...) {
        ReportCaught(safeOwner);
    }
}
