#pragma once

#include "care/BaseCooldownObject.h"

/// Thirst, the most frequent need.
class WaterCooldown : public BaseCooldownObject {
public:
    explicit WaterCooldown(FlowerObject& flower);
    void Use() override;
};

/// The wish for a kind word.
class ComplimentCooldown : public BaseCooldownObject {
public:
    explicit ComplimentCooldown(FlowerObject& flower);
    void Use() override;
};

/// The wish to be loved.
class LoveCooldown : public BaseCooldownObject {
public:
    explicit LoveCooldown(FlowerObject& flower);
    void Use() override;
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

/// Weeds in the pot; a special need that the weeding action completes. A seed has none.
class WeedsCooldown : public CooldownWithItem {
public:
    explicit WeedsCooldown(FlowerObject& flower);

    bool CanShow() const override;
    void ClickButton() override;
    void Complete();

private:
    void Activate() override;
};

/// Curls that stand out; the combing action completes it. A seed has none.
class CombingCooldown : public CooldownWithItem {
public:
    explicit CombingCooldown(FlowerObject& flower);

    bool CanShow() const override;
    void ClickButton() override;
    void Complete();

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
};
