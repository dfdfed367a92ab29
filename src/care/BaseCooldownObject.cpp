/*
 * Runs a flower's care needs as countdowns in seconds, where 0 means due. Ticks arrive through
 * `InitTime`, which announces a due need through `FallDue`; care ends in `ResetCooldown`, which
 * draws the next countdown, raises the events and lets the flower answer. `_activate` remembers
 * that the need has been announced, so that later ticks stay quiet until the next care. The
 * subclasses decide when a need is offered and what its care costs, and leave the countdown to the
 * base.
 */
#include "care/BaseCooldownObject.h"

#include "core/ExtensionMethods.h"
#include "core/Storage.h"
#include "core/localization/LocalizationManager.h"
#include "economy/inventory/InventoryController.h"
#include "flower/FlowerObject.h"
#include "flower/view/FlowerAnimation.h"
#include "platform/device/Clock.h"
#include "platform/device/Random.h"
#include "services/NotificationTest.h"

namespace {

/// A greeting that is already on offer is brought to mind soon after the player leaves.
constexpr float WAITING_REMINDER_DELAY = 300;

}  // namespace

BaseCooldownObject::BaseCooldownObject(FlowerObject& flower, const BaseCooldownSettings& settings,
                                       FlowerCareType careType, std::string name)
    : _flower(flower), _baseSettings(settings), _careType(careType), _name(std::move(name)) {
    // A stored 0 loads as due, and as `_activate` is not stored, the need is announced again. With
    // nothing stored, `useAtFirstOpen` leaves the countdown at its initial 0.
    if (const std::optional<int> stored = Storage::Find<int>(Key())) {
        _currentCooldown = std::max(0, *stored);
    } else if (!settings.useAtFirstOpen) {
        SetCooldown();
    }
}

std::string BaseCooldownObject::Key() const {
    return _name + std::to_string(_flower.SaveIndex());
}

std::string BaseCooldownObject::CurrentTimer() const {
    return ExtensionMethods::SecondsToTime(CurrentCooldown());
}

float BaseCooldownObject::CurrentPercent() const {
    // With a longest countdown of 70, 35 seconds left give 0.5.
    return CurrentCooldown() / _baseSettings.maxTimeCooldown;
}

void BaseCooldownObject::InitTime(double seconds) {
    _currentCooldown -= seconds;
    // The test is strict, so a countdown that lands exactly on 0 is announced one tick later. A
    // due need drops below 0 at each further tick and is clamped back, which lets one held back by
    // `CanShow` try again until its hours open.
    if (_currentCooldown < 0) {
        _currentCooldown = 0;
        if (!_activate && CanActivate()) FallDue();
    }
    leftTime.Raise();
}

void BaseCooldownObject::FallDue() {
    _activate = true;
    Activate();
    if (!_flower.IsSleep()) _flower.Speak(GetRandomTextAtStart(), false);
    _flower.CheckSpecialActive();
    readyToUse.Raise(this);
}

void BaseCooldownObject::SetCooldown() {
    _currentCooldown = Random::Range(_baseSettings.minTimeCooldown, _baseSettings.maxTimeCooldown);
}

void BaseCooldownObject::ResetCooldown() {
    if (!IsDue()) return;
    // Drawing the countdown first means that the calls and listeners below find the need no longer
    // due, and a second care started by one of them ends at the check above.
    SetCooldown();
    _activate = false;
    _flower.CheckSpecialActive();
    _flower.SetHappiness(_baseSettings.percentForWater);

    CompleteCare.Raise(&_flower, this);
    use.Raise(this);
    StaticUse.Raise(this);

    if (_baseSettings.clip && _flower.CurrentAnimation()) _flower.CurrentAnimation()->PlaySound(_baseSettings.clip);
    if (!_flower.IsSleep()) _flower.Speak(GetRandomAnswer(), true);
}

void BaseCooldownObject::React(TriggerAnimationState usual) {
    if (_baseSettings.animationSettings == TriggerAnimationState::None) {
        _flower.React(usual);
    } else {
        _flower.React(_baseSettings.animationSettings, _baseSettings.indexAnimation);
    }
}

void BaseCooldownObject::SaveCurrentCooldown() const {
    const std::optional<float> delay = GetCurrentCooldownForNotification();
    // The countdown is stored below whether or not a reminder is scheduled.
    if (delay && _flower.ShowNotify() && !_baseSettings.messageNotification.empty()) {
        NotificationTest::ShowNotification(std::llrint(*delay), Flower::RandomText(_baseSettings.messageNotification));
    }
    StoreCooldown();
}

void BaseCooldownObject::StoreCooldown() const {
    // The cast drops the fraction: 12.9 seconds are stored as 12, and anything under 1 as 0, which
    // loads as due.
    Storage::Set(Key(), static_cast<int>(_currentCooldown), false, true);
}

std::optional<float> BaseCooldownObject::GetCurrentCooldownForNotification() const {
    // A due need has no moment left to wait for, hence no reminder.
    return IsDue() ? std::nullopt : std::optional(CurrentCooldown());
}

std::string BaseCooldownObject::PickCaption() {
    if (_baseSettings.textForSay.empty()) return {};
    // The key is kept rather than the localized text, because `GetRandomAnswer` compares it with
    // `say`. Without captions the key heard before stays.
    _heard = Random::Pick(_baseSettings.textForSay);
    return LocalizationManager::Get(_heard);
}

std::string BaseCooldownObject::GetRandomAnswer() const {
    // A copy, since the settings must keep their own list. Two general lines and a matching reply
    // with three answers make five candidates.
    std::vector<std::string> keys = _baseSettings.textForAnswer;
    for (const ReplySettings& reply : _baseSettings.reply) {
        if (reply.say == _heard) keys.insert(keys.end(), reply.answers.begin(), reply.answers.end());
    }
    return Flower::RandomText(keys);
}

std::string BaseCooldownObject::GetRandomTextAtStart() const {
    return Flower::RandomText(_baseSettings.textAtStart);
}

CooldownByTime::CooldownByTime(FlowerObject& flower, const CooldownByTimeSettings& settings, FlowerCareType careType,
                               std::string name)
    : BaseCooldownObject(flower, settings, careType, std::move(name)), _hours(settings) {}

bool CooldownByTime::CanShow() const {
    if (!IsDue()) return false;
    const int hour = Clock::LocalNow().hour;
    const bool opened = hour >= _hours.minHourToStart;
    const bool notClosed = hour < _hours.maxHourToStart;
    // Hours from 22 to 6 span midnight, so either test is enough: 23 has opened and 3 has not
    // closed, while 12 fails both. Hours from 8 to 20 need both tests, and the closing hour itself
    // is already outside.
    const bool spansMidnight = _hours.maxHourToStart < _hours.minHourToStart;
    return spansMidnight ? opened || notClosed : opened && notClosed;
}

std::optional<float> CooldownByTime::GetCurrentCooldownForNotification() const {
    if (CanShow()) return WAITING_REMINDER_DELAY;
    const DateTime now = Clock::LocalNow();
    // An hour already past today moves to tomorrow: at 21:30 a reminder for 9 counts as hour 33,
    // which gives 12 * 3600 - 30 * 60 = 41400 seconds.
    const int hour = _hours.timeNotification + (_hours.timeNotification < now.hour ? 24 : 0);
    return static_cast<float>(std::abs((hour - now.hour) * 3600 - now.minute * 60));
}

CooldownWithItem::CooldownWithItem(FlowerObject& flower, const CooldownWithItemSettings& settings,
                                   FlowerCareType careType, std::string name)
    : BaseCooldownObject(flower, settings, careType, std::move(name)), _keysItems(settings.keysItems) {}

bool CooldownWithItem::CanUse() const {
    // An empty list passes here, yet `SpendItem` refuses it.
    return std::ranges::all_of(_keysItems,
                               [](const std::string& id) { return InventoryController::instance->ContainsItem(id); });
}

bool CooldownWithItem::SpendItem() {
    if (_keysItems.empty() || !InventoryController::instance->UseItem(_keysItems.front(), 1)) return false;
    // A flower choked by weeds is in no mood to be glad of anything else.
    if (IsDue() && (CareType() == FlowerCareType::Weed || !Flower()->HasWeeds())) React(TriggerAnimationState::Happy);
    ResetCooldown();
    return true;
}
