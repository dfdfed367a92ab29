/*
 * Lets scene objects react to an event of the calendar. `EventHook` subscribes to the start and
 * end of events, passes on those with its own id, and replays a start that it missed; the derived
 * hooks then switch objects, pictures, texts or music. Those that restore something save the old
 * value at the start and put it back at the end. `CheckAndDeactivate` stands apart and asks the
 * calendar when it is enabled, while `CheckSnowSpecialButton` follows the inventory instead.
 */
#include "events/EventHooks.h"

#include <utility>

#include "core/localization/ChangeText.h"
#include "economy/inventory/InventoryController.h"
#include "economy/wallet/MoneyController.h"
#include "events/EventController.h"
#include "platform/audio/AudioClip.h"
#include "platform/graphics/Sprite.h"
#include "platform/widgets/Image.h"
#include "ui/sound/SwitchSound.h"

REGISTER_COMPONENT(ActionOnActivateDeactivateEvent);
REGISTER_COMPONENT(ChangeEventImage);
REGISTER_COMPONENT(ChangeEventText);
REGISTER_COMPONENT(ChangeSoundEvent);
REGISTER_COMPONENT(CheckAndDeactivate);
REGISTER_COMPONENT(CheckSnowSpecialButton);
REGISTER_COMPONENT(WeAreSorry);

void EventHook::Describe(Fields& fields) {
    fields.Required("idEvent", _idEvent).Names("event id");
}

// A derived class that overrides this has to call it, or it hears of neither start nor end.
void EventHook::OnCreate() {
    EventController::OnStartEvent.Add(this, &EventHook::OnStartEvent);
    EventController::OnEndEvent.Add(this, &EventHook::OnEndEvent);
}

// Goes through `OnStartEvent` rather than straight to `OnEventStarted`, so that a start already
// applied is not applied again.
void EventHook::ReplayStart() {
    if (const EventSettings* event = EventController::Active(_idEvent)) OnStartEvent(*event);
}

void EventHook::OnStartEvent(const EventSettings& event) {
    // A start that arrives between creation and the first frame must not be applied twice.
    if (event.id == _idEvent && !std::exchange(_begun, true)) OnEventStarted();
}

void EventHook::OnEndEvent(const EventSettings& event) {
    if (event.id != _idEvent) return;
    // Clearing the flag lets a later start of the same event take effect again.
    _begun = false;
    OnEventEnded();
}

void ActionOnActivateDeactivateEvent::Describe(Fields& fields) {
    EventHook::Describe(fields);
    fields.Optional("activateObjects", _activateObjects);
    fields.Optional("deactivateObjects", _deactivateObjects);
}

// The end applies the exact opposite of the start and does not restore earlier states: an object
// in `_activateObjects` is inactive afterwards even if it was active before.
void ActionOnActivateDeactivateEvent::Switch(bool running) {
    for (const Ref<SceneObject>& object : _activateObjects) object->SetActive(running);
    for (const Ref<SceneObject>& object : _deactivateObjects) object->SetActive(!running);
}

void ChangeEventImage::Describe(Fields& fields) {
    EventHook::Describe(fields);
    fields.Required("pathToLoadWheel", _pathToLoadWheel).Names("picture");
    fields.Required("wheelImage", _wheelImage);
}

bool ChangeEventImage::ShowEventPicture() {
    const Ref<Sprite> picture = Resources::Find<Sprite>(_pathToLoadWheel);
    // The old override is saved even when the picture is missing, so that `OnEventEnded` puts back
    // what was there instead of clearing it.
    _oldSprite = _wheelImage->OverrideSprite();
    if (!picture) return false;
    _wheelImage->SetOverrideSprite(picture);
    return true;
}

void ChangeEventImage::OnEventEnded() {
    _wheelImage->SetOverrideSprite(_oldSprite);
}

void ChangeEventText::Describe(Fields& fields) {
    EventHook::Describe(fields);
    fields.Required("text", _text);
    fields.Required("key", _key).Names("text key");
}

void ChangeEventText::OnEventStarted() {
    _oldKey = _text->Key();
    _text->SetKey(_key);
}

void ChangeEventText::OnEventEnded() {
    // An empty old key means there is nothing to restore, and the text keeps the event's key. The
    // exchange empties the saved key, so a second end changes nothing.
    if (!_oldKey.empty()) _text->SetKey(std::exchange(_oldKey, {}));
}

void ChangeSoundEvent::Describe(Fields& fields) {
    EventHook::Describe(fields);
    fields.Optional("listPath", _listPath).Names("sound");
}

// Tracks that cannot be found are left out, and if none is found the present playlist stays. There
// is no counterpart at the end of the event.
void ChangeSoundEvent::OnEventStarted() {
    if (!SwitchSound::instance || !SwitchSound::instance->IsPlayMainTheme()) return;
    std::vector<Ref<AudioClip>> clips;
    for (const std::string& path : _listPath) {
        if (Ref<AudioClip> clip = Resources::Find<AudioClip>(path)) clips.push_back(clip);
    }
    if (clips.empty()) return;
    SwitchSound::instance->ResetMainAudio(std::move(clips));
    SwitchSound::instance->ShowMainTheme();
}

void CheckAndDeactivate::Describe(Fields& fields) {
    fields.Required("idEvent", _idEvent).Names("event id");
}

// Asks only at the moment of enabling, so an object already on screen when the event ends stays
// until it is next shown. Without a calendar no event is active, and the object is hidden.
void CheckAndDeactivate::OnEnable() {
    if (!EventController::IsActive(_idEvent)) Object().SetActive(false);
}

void CheckSnowSpecialButton::Describe(Fields& fields) {
    fields.Optional("styleSnowId", _styleSnowId).Names("catalogue id");
    fields.Optional("idFlower", _idFlower).Names("catalogue id");
    fields.Optional("objectBuyStyle", _objectBuyStyle);
    fields.Optional("objectBuyFlower", _objectBuyFlower);
    fields.Optional("listObjectBuyFlower", _listObjectBuyFlower);
}

void CheckSnowSpecialButton::OnCreate() {
    // Listening for new items hides a prompt as soon as the purchase arrives, without waiting for
    // the next enabling.
    InventoryController::OnAddItem.Add(this, &CheckSnowSpecialButton::HideOwned);
}

// Only hides, and never brings a prompt back. Either prompt may be left unset, but
// `_listObjectBuyFlower` is handled only together with `_objectBuyFlower`. The inventory has to
// exist wherever a prompt is set.
void CheckSnowSpecialButton::HideOwned() {
    const Ref<InventoryController> inventory = InventoryController::instance;
    if (_objectBuyStyle && inventory->ContainsItem(_styleSnowId)) _objectBuyStyle->SetActive(false);
    if (_objectBuyFlower && inventory->ContainsItem(_idFlower)) {
        _objectBuyFlower->SetActive(false);
        for (const Ref<SceneObject>& object : _listObjectBuyFlower) object->SetActive(false);
    }
}

void WeAreSorry::OnCreate() {
    constexpr int APOLOGY = 300;
    MoneyController::AddMoney(MoneyType::Crab2020, APOLOGY);
}
