#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "economy/wallet/MoneyType.h"
#include "platform/scene/Component.h"

class Label;

/// Whole seconds since 1970 UTC. Content writes it as "2027-05-03T12:00:00".
struct Instant {
    operator std::int64_t() const { return seconds; }

    std::int64_t seconds = 0;
};
void ReadField(const FieldValue& source, Instant& value);

/// A pop-up of an event, shown once on each device.
class EventAdditionalShowWindos {
public:
    void Describe(Fields& fields);

    bool isShow() const;
    /// Not shown yet, within its span, and nothing more important is on the screen.
    bool NeedShow() const;
    void Show() const;

    /// The storage key of the shown flag, so unique among the windows of all events.
    std::string idWindow;
    Instant startShowWindow;
    Instant endShowWindow;

private:
    std::vector<Ref<SceneObject>> _listObjects;
};

/// One seasonal event. It runs strictly between its two instants.
struct EventSettings {
    void Describe(Fields& fields);
    void SetTime(std::string time) { actualTime = std::move(time); }

    std::string id;
    Instant startEvent;
    Instant endEvent;
    /// The time left, as text; kept up to date while the event runs.
    std::string actualTime;
    /// Taken back when the event ends.
    MoneyType eventCurrency = MoneyType::None;
    std::vector<EventAdditionalShowWindos> eventAdditionalShowWindos;
    /// The products that are on sale only during the event.
    std::vector<std::string> listEventId;
};

/// The calendar: starts and ends the seasonal events by the device's clock. It wakes before everything that asks it,
/// and stores nothing but which pop-ups were shown.
class EventController : public Component {
public:
    static constexpr const char* HALLOWEEN = "Halloween2022";

    static inline Ref<EventController> instance;
    /// Raised for every event, also at a launch within its dates.
    static inline Event<const EventSettings&> OnStartEvent;
    /// Raised while the event is still active and its currency still held.
    static inline Event<const EventSettings&> OnEndEvent;

    /// The event while it runs; null otherwise, and in a scene without a calendar.
    static const EventSettings* Active(std::string_view id);
    static bool IsActive(std::string_view id) { return Active(id) != nullptr; }
    /// For features that are always on in a scene without a calendar.
    static bool Permits(std::string_view id) { return !instance || IsActive(id); }
    /// Takes back the currency of an event that is over, for one that may have ended while the game was closed.
    static void SettleEnded(std::string_view id);

    void Describe(Fields& fields) override { fields.Optional("listSettings", listSettings); }

    /// The event, active or not; null when there is none.
    const EventSettings* GetEvent(std::string_view idEvent) const;
    void CheckEvents();

    /// Never changes after loading: the active set points into it.
    std::vector<EventSettings> listSettings;
    std::map<std::string, EventSettings*, std::less<>> listActivateEvent;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Begin(EventSettings& event);
    void End(const EventSettings& event);

    float _deltaTime = 0;
};

/// Shows the time that an event has left.
class EventTime : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    Ref<Label> _time;
    std::string _eventId;
};
