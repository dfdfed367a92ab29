#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

/// Reminders for a player who is away. Care reminders are numbered as they come and cancelled when the player is back;
/// a caller that passes its own id, above those, keeps its reminder.
class NotificationTest : public Component {
public:
    static inline Ref<NotificationTest> Instance;

    /// Schedules a reminder in `time` seconds under the next number; dropped when the numbers have run out.
    static void ShowNotification(std::int64_t time, const std::string& message);
    static void ShowNotify(int index, std::int64_t time, const std::string& message);
    /// Cancels the numbered reminders and takes away all that are on show.
    static void ClearNotification();
    /// The last number handed out.
    static int Index();

    void Describe(Fields& fields) override;

    // Samples for trying the system's notifications from a button.
    void OneTime();
    void OneTimeBigIcon();
    void OneTimeWithActions();
    void Repeating();
    void Stop();
    void OnAction(const std::string& identifier);

private:
    void OnCreate() override { Instance = this; }
};
