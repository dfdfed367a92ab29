/*
 * Hands local reminders to the system's `Notifications` service under integer ids.
 * `ShowNotification` takes the next id from a counter shared by the whole run, and `ShowNotify`
 * schedules under the id it is given. `ClearNotification` cancels the counter's range and starts
 * it again from 0. The button samples share one fixed id, by which `Stop` cancels them.
 */
#include "services/NotificationTest.h"

#include "platform/device/Log.h"
#include "platform/host/Notifications.h"
#include "platform/scene/PerRun.h"

namespace {

constexpr int LAST_INDEX = 100;
constexpr int SAMPLE_ID = 1;
constexpr std::uint32_t COLOR = 0xFF4444FF;

PerRun<int> lastIndex;

// Fires after five seconds; the default `repeatEvery` is a duration of zero, and `Repeating`
// passes 60 seconds.
void ScheduleSample(std::string text, std::chrono::seconds repeatEvery = {}) {
    Notifications::Current().Schedule({.id = SAMPLE_ID,
                                       .delay = std::chrono::seconds(5),
                                       .title = "Title",
                                       .text = std::move(text),
                                       .repeatEvery = repeatEvery,
                                       .color = COLOR});
}

}  // namespace

REGISTER_COMPONENT(NotificationTest);

void NotificationTest::ShowNotification(std::int64_t time, const std::string& message) {
    // The counter is raised before use, so the first reminder gets id 1 and the last one id 100.
    // At 100 the call does nothing until `ClearNotification` resets the counter.
    if (*lastIndex < LAST_INDEX) ShowNotify(++*lastIndex, time, message);
}

void NotificationTest::ShowNotify(int index, std::int64_t time, const std::string& message) {
    Notifications::Current().Schedule(
        {.id = index, .delay = std::chrono::seconds(time), .title = "Verdalune", .text = message, .color = COLOR});
}

void NotificationTest::ClearNotification() {
    // Goes through the whole range and not just up to `lastIndex`: the counter starts at 0 in a
    // new run, when reminders of an earlier run may still be waiting. Ids above `LAST_INDEX` are
    // not cancelled.
    for (int id = 0; id <= LAST_INDEX; ++id) Notifications::Current().Cancel(id);
    *lastIndex = 0;
    Notifications::Current().ClearShown();
}

int NotificationTest::Index() {
    return *lastIndex;
}

void NotificationTest::Describe(Fields& fields) {
    fields.Action("OneTime", &NotificationTest::OneTime);
    fields.Action("OneTimeBigIcon", &NotificationTest::OneTimeBigIcon);
    fields.Action("OneTimeWithActions", &NotificationTest::OneTimeWithActions);
    fields.Action("Repeating", &NotificationTest::Repeating);
    fields.Action("Stop", &NotificationTest::Stop);
    fields.Action("OnAction", &NotificationTest::OnAction);
}

void NotificationTest::OneTime() {
    ScheduleSample("Long message text");
}

void NotificationTest::OneTimeBigIcon() {
    ScheduleSample("Long message text with big icon");
}

void NotificationTest::OneTimeWithActions() {
    ScheduleSample("Long message text with actions");
}

void NotificationTest::Repeating() {
    ScheduleSample("Long message text", std::chrono::seconds(60));
}

void NotificationTest::Stop() {
    Notifications::Current().Cancel(SAMPLE_ID);
}

void NotificationTest::OnAction(const std::string& identifier) {
    Log::Info("Got action {}", identifier);
}
