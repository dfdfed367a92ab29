#pragma once

#include <optional>
#include <string>
#include <vector>

#include "care/CooldownSettings.h"
#include "platform/scene/Event.h"

class FlowerObject;

/// One care need of one flower: a countdown that is due at 0, announces that once, and starts anew when cared for.
class BaseCooldownObject : public Tracked {
public:
    // Raised after every care for a need that was due.
    static inline Event<FlowerObject*, BaseCooldownObject*> CompleteCare;
    static inline Event<BaseCooldownObject*> StaticUse;

    Event<BaseCooldownObject*> readyToUse;
    Event<BaseCooldownObject*> use;
    /// Raised on every tick.
    Event<> leftTime;

    /// Loads the countdown. `name` is the stem of its storage key; the settings must outlive the need.
    BaseCooldownObject(FlowerObject& flower, const BaseCooldownSettings& settings, FlowerCareType careType,
                       std::string name);
    BaseCooldownObject(const BaseCooldownObject&) = delete;

    FlowerObject* Flower() const { return &_flower; }
    FlowerCareType CareType() const { return _careType; }
    const std::string& NameCooldown() const { return _name; }
    float CurrentCooldown() const { return static_cast<float>(_currentCooldown); }
    bool IsDue() const { return _currentCooldown == 0; }
    /// The time left, as a text and as a share of the longest countdown.
    std::string CurrentTimer() const;
    float CurrentPercent() const;

    void InitTime(double seconds);
    /// Draws a new countdown.
    void SetCooldown();
    /// Makes the need fall due at the next tick.
    void ResetTime() { _currentCooldown = 0; }

    /// Whether the need may be offered now, should it be due.
    virtual bool CanShow() const { return true; }
    bool CanActivate() const { return CanShow(); }
    virtual void Use() { ResetCooldown(); }
    /// What the need's button does: the care itself, or opening the action that leads to it.
    virtual void ClickButton() { Use(); }

    /// Stores the countdown and schedules the reminder.
    void SaveCurrentCooldown() const;
    /// The same without scheduling the reminder again.
    void StoreCooldown() const;
    /// Seconds until the reminder; nothing when there should be none.
    virtual std::optional<float> GetCurrentCooldownForNotification() const;

    /// Picks a caption for the need's button; the flower's answer will fit it. Empty when the settings have none.
    std::string PickCaption();
    /// Notes what the player said, by its text key, so that the answer fits it.
    void Hear(std::string key) { _heard = std::move(key); }
    // A localized line from the settings; empty when they have none.
    std::string GetRandomAnswer() const;
    std::string GetRandomTextAtStart() const;

protected:
    /// Called once when the need falls due.
    virtual void Activate() {}
    /// The end of every care. Nothing happens unless the need is due.
    void ResetCooldown();
    /// Plays the reaction of the settings, or `usual` when they name none.
    void React(TriggerAnimationState usual);
    const BaseCooldownSettings& BaseSettings() const { return _baseSettings; }

private:
    std::string Key() const;
    void FallDue();

    FlowerObject& _flower;
    const BaseCooldownSettings& _baseSettings;
    FlowerCareType _careType;
    std::string _name;
    double _currentCooldown = 0;
    bool _activate = false;
    std::string _heard;
};

/// A need that is offered only within its hours of the local day.
class CooldownByTime : public BaseCooldownObject {
public:
    CooldownByTime(FlowerObject& flower, const CooldownByTimeSettings& settings, FlowerCareType careType,
                   std::string name);

    bool CanShow() const override;
    std::optional<float> GetCurrentCooldownForNotification() const override;

private:
    const CooldownByTimeSettings& _hours;
};

/// A need that takes an item from the inventory.
class CooldownWithItem : public BaseCooldownObject {
public:
    CooldownWithItem(FlowerObject& flower, const CooldownWithItemSettings& settings, FlowerCareType careType,
                     std::string name);

    const std::vector<std::string>& KeyItems() const { return _keysItems; }
    /// The inventory holds every one of the items.
    bool CanUse() const;
    void Use() override { SpendItem(); }

protected:
    /// Spends one unit of the first item and cares with it; false when there is none.
    bool SpendItem();

private:
    const std::vector<std::string>& _keysItems;
};

/// Tells which kind of care a need counts as.
class BaseCooldowndConvert {
public:
    static FlowerCareType ConvertCooldownToCareType(const BaseCooldownObject& need) { return need.CareType(); }
};
