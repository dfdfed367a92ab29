/*
 * Reads and writes the record as JSON, forgets old stamps and tells whether those left span enough
 * time.
 */
#include "core/clock/LastOpenApplication.h"

#include <algorithm>

#include "platform/device/Json.h"

std::optional<LastOpenApplication> LastOpenApplication::FromJson(const std::string& text) {
    LastOpenApplication record;
    if (text.empty()) return record;
    const std::optional<Json> json = Json::Parse(text);
    // Only a text that is no JSON object fails as a whole; below, a field that gives no int keeps
    // its default, and such a stamp is skipped.
    if (!json || !json->IsObject()) return std::nullopt;

    for (const Json& item : (*json)["listTimeLastOpen"].Items()) {
        if (const std::optional<int> stamp = item.AsInt()) record.listTimeLastOpen.push_back(*stamp);
    }
    record.timeForRemove = (*json)["timeForRemove"].AsInt().value_or(record.timeForRemove);
    record.time = (*json)["time"].AsInt().value_or(record.time);
    return record;
}

std::string LastOpenApplication::ToJson() const {
    return Json::Object()
        .Set("listTimeLastOpen", listTimeLastOpen)
        .Set("timeForRemove", timeForRemove)
        .Set("time", time)
        .ToString();
}

void LastOpenApplication::RemoveByTime(double currentTime) {
    // A stamp exactly timeForRemove seconds old is still kept.
    std::erase_if(listTimeLastOpen, [&](int stamp) { return currentTime - stamp > timeForRemove; });
}

bool LastOpenApplication::CanShowByTime() const {
    if (listTimeLastOpen.empty()) return false;
    const auto [oldest, newest] = std::ranges::minmax(listTimeLastOpen);
    // Widened first, so that the difference of two distant ints cannot overflow. With the default
    // span, stamps 0 and 172800 do not pass, but 0 and 172801 do.
    return static_cast<long long>(newest) - oldest > time;
}
