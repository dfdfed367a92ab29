/*
 * Runs the calendar of seasonal events against the clock. About once a second `CheckEvents`
 * compares each entry of `listSettings` with the present time and moves it into or out of
 * `listActivateEvent`, whose pointers refer back to the settings. Starting and ending also switch
 * the event's products and tell the listeners, and an ending takes back the currency. The running
 * events then get a fresh text of the time left, which `EventTime` copies to its label, and show
 * their pop-ups when due.
 */
#include "events/EventController.h"

#include <algorithm>
#include <stdexcept>

#include "core/ExtensionMethods.h"
#include "core/Storage.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/wallet/MoneyController.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Label.h"
#include "progression/tutorial/TutorialController.h"
#include "services/engagement/ListWhatNew.h"

REGISTER_COMPONENT(EventController);
REGISTER_COMPONENT(EventTime);

namespace {

// Both ends are excluded: with a span from 100 to 200, the seconds 101 to 199 count. `CheckEvents`
// ends an event at 200 itself, so the two tests leave no gap.
bool IsNowBetween(Instant start, Instant end) {
    const int now = ExtensionMethods::GetCurrentUnixTime();
    return start < now && now < end;
}

void OfferProducts(const EventSettings& event, bool available) {
    for (const std::string& id : event.listEventId) {
        // An id that the catalogue does not know is skipped, and the other products are still
        // switched.
        if (const Ref<Item> product = ProductConfig::Instance().GetProduct(id)) product->SetAvaibleForBuy(available);
    }
}

void TakeCurrencyBack(const EventSettings& event) {
    const int balance = MoneyController::GetCountMoney(event.eventCurrency);
    if (balance > 0) MoneyController::GetMoney(event.eventCurrency, balance);
}

}  // namespace

void ReadField(const FieldValue& source, Instant& value) {
    try {
        value.seconds = DateTime::Parse(source.Text()).ToSeconds();
    } catch (const std::invalid_argument&) {
        // A badly written moment is reported against the field it came from, instead of escaping
        // as a bare parsing exception.
        source.Fail("a moment is written as 2027-05-03T12:00:00");
    }
}

void EventAdditionalShowWindos::Describe(Fields& fields) {
    fields.Required("idWindow", idWindow);
    fields.Required("startShowWindow", startShowWindow);
    fields.Required("endShowWindow", endShowWindow);
    fields.Required("listObjects", _listObjects);
}

bool EventAdditionalShowWindos::isShow() const {
    return Storage::Get<int>(idWindow) == 1;
}

bool EventAdditionalShowWindos::NeedShow() const {
    return !isShow() && IsNowBetween(startShowWindow, endShowWindow) && !ListWhatNew::ShowNew() &&
           !TutorialController::IsActiveTutorial();
}

void EventAdditionalShowWindos::Show() const {
    for (const Ref<SceneObject>& object : _listObjects) object->SetActive(true);
    // The stored flag makes `isShow` true from now on, which stops `NeedShow` from asking for the
    // same window a second later.
    Storage::Set(idWindow, 1, true, false);
}

void EventSettings::Describe(Fields& fields) {
    fields.Required("id", id).Defines("event id");
    fields.Required("startEvent", startEvent);
    fields.Required("endEvent", endEvent);
    fields.Optional("eventCurrency", eventCurrency);
    fields.Optional("eventAdditionalShowWindos", eventAdditionalShowWindos);
    fields.Optional("listEventId", listEventId).Names("catalogue id");
}

const EventSettings* EventController::Active(std::string_view id) {
    if (!instance) return nullptr;
    const auto found = instance->listActivateEvent.find(id);
    return found == instance->listActivateEvent.end() ? nullptr : found->second;
}

// Does nothing without a calendar, for an unknown id or before the end has passed. Once the
// balance is zero, further calls take nothing.
void EventController::SettleEnded(std::string_view id) {
    const EventSettings* event = instance ? instance->GetEvent(id) : nullptr;
    if (event && event->endEvent < ExtensionMethods::GetCurrentUnixTime()) TakeCurrencyBack(*event);
}

const EventSettings* EventController::GetEvent(std::string_view idEvent) const {
    const auto found = std::ranges::find(listSettings, idEvent, &EventSettings::id);
    return found == listSettings.end() ? nullptr : &*found;
}

void EventController::OnCreate() {
    // The instance is set before the check, because a check can start events at once and their
    // listeners may call `Active`, which needs it.
    instance = this;
    CheckEvents();
}

void EventController::OnUpdate() {
    _deltaTime += Time::Delta();
    if (_deltaTime < 1) return;
    _deltaTime = 0;

    CheckEvents();
    for (const auto& [id, event] : listActivateEvent) {
        const std::int64_t left = event->endEvent - ExtensionMethods::GetCurrentUnixTime();
        event->SetTime(ExtensionMethods::TimeLeft(static_cast<float>(left)));
        for (const EventAdditionalShowWindos& window : event->eventAdditionalShowWindos) {
            if (window.NeedShow()) window.Show();
        }
    }
}

void EventController::CheckEvents() {
    // The loop walks the settings rather than the active map, so `Begin` and `End` can change the
    // map without disturbing it.
    for (EventSettings& event : listSettings) {
        if (!listActivateEvent.contains(event.id)) {
            if (IsNowBetween(event.startEvent, event.endEvent)) Begin(event);
        } else if (ExtensionMethods::GetCurrentUnixTime() >= event.endEvent) {
            End(event);
        }
    }
}

// The event enters the map before it is announced, so a listener that asks `Active` already finds
// it.
void EventController::Begin(EventSettings& event) {
    OfferProducts(event, true);
    listActivateEvent.emplace(event.id, &event);
    OnStartEvent.Raise(event);
}

// The order matters: listeners may still trade the currency in, then the rest is taken, and only
// then does the event stop being active. `event` refers to the settings and not to the map, so it
// outlives the erased entry.
void EventController::End(const EventSettings& event) {
    OfferProducts(event, false);
    OnEndEvent.Raise(event);
    TakeCurrencyBack(event);
    listActivateEvent.erase(event.id);
}

void EventTime::Describe(Fields& fields) {
    fields.Required("time", _time);
    fields.Required("eventId", _eventId).Names("event id");
}

void EventTime::OnUpdate() {
    // Once the event is over the label is no longer written and keeps its last text.
    if (const EventSettings* event = EventController::Active(_eventId)) _time->SetText(event->actualTime);
}
