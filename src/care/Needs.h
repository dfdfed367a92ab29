#pragma once

#include "care/BaseCooldownObject.h"

enum class NeedsGameType;

/// A need that a tap meets, and to which the flower reacts.
class CooldownWithReaction : public BaseCooldownObject {
public:
    CooldownWithReaction(FlowerObject& flower, const BaseCooldownSettings& settings, FlowerCareType careType,
                         std::string name, TriggerAnimationState usualReaction);
    void Use() override;

private:
    TriggerAnimationState _usualReaction;
};

/// A need whose button opens a care action, which completes it. A seed has no such needs.
class CooldownWithAction : public CooldownWithItem {
public:
    CooldownWithAction(FlowerObject& flower, const CooldownWithItemSettings& settings, FlowerCareType careType,
                       std::string name, NeedsGameType action);

    bool CanShow() const override;
    void ClickButton() override;
    virtual void Complete();

private:
    NeedsGameType _action;
};

/// Thirst, the most frequent need.
class WaterCooldown : public CooldownWithReaction {
public:
    explicit WaterCooldown(FlowerObject& flower);
};

/// The wish for a kind word.
class ComplimentCooldown : public CooldownWithReaction {
public:
    explicit ComplimentCooldown(FlowerObject& flower);
};

/// The wish to be loved.
class LoveCooldown : public CooldownWithReaction {
public:
    explicit LoveCooldown(FlowerObject& flower);
};

/// Hunger; a special need.
class FertilizerCooldown : public CooldownWithItem {
public:
    explicit FertilizerCooldown(FlowerObject& flower);
};

/// Tired soil; a special need of the kinds that grow in soil.
class GroundCooldown : public CooldownWithItem {
public:
    explicit GroundCooldown(FlowerObject& flower);
};

/// Want of light; a special need whose care flashes the screen.
class FlashCooldown : public CooldownWithItem {
public:
    explicit FlashCooldown(FlowerObject& flower);
    void Use() override;
};

/// Weeds in the pot; a special need that the weeding action completes.
class WeedsCooldown : public CooldownWithAction {
public:
    explicit WeedsCooldown(FlowerObject& flower);

private:
    void Activate() override;
};

/// Curls that stand out; the combing action completes it.
class CombingCooldown : public CooldownWithAction {
public:
    explicit CombingCooldown(FlowerObject& flower);
    void Complete() override;

private:
    void Activate() override;
};

/// The morning greeting.
class GoodMorningCooldown : public CooldownByTime {
public:
    explicit GoodMorningCooldown(FlowerObject& flower);
};

/// The evening greeting.
class GoodNightCooldown : public CooldownByTime {
public:
    explicit GoodNightCooldown(FlowerObject& flower);
};

/// The talk about the player's day. Either answer is worth the same; the flower is glad or sorry with the player.
class SayCooldown : public CooldownByTime {
public:
    explicit SayCooldown(FlowerObject& flower);

    void Use() override;
    void HappyUse();
    void BadUse();

private:
    /// The care, answered to fit the player's choice in the talk, whose text key is `choice`.
    void Answer(std::string choice, TriggerAnimationState reaction);
};
