#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "progression/wheel/RewardWeight.h"

class WheelOfFortuneUI;

/// Draws the wheel's sector by weight. The sectors follow each other clockwise on the disc.
class WheelOfFortune : public Component {
public:
    using RewardWeight = ::RewardWeight;
    /// Shared, so that a prize made for one spin lasts until the disc has stopped.
    using Prizes = std::vector<std::shared_ptr<Item>>;

    static inline Ref<WheelOfFortune> instance;

    /// Set while a spin waits for its video; the video service clears it.
    bool waitRotate = false;

    void Describe(Fields& fields) override;
    /// Names a list of sectors, which must fill the disc.
    static void DescribeSectors(Fields& fields, std::vector<RewardWeight>& sectors);

    WheelOfFortuneUI& Interface() const;

    /// Draws a sector and sets the disc turning towards it.
    void ChooseReward();
    void SetDefault() { _listPrize = _listReward; }
    void SetListReward(std::vector<RewardWeight> listReward) { _listPrize = std::move(listReward); }

private:
    void OnCreate() override;

    Ref<WheelOfFortuneUI> _interface;
    std::vector<RewardWeight> _listReward;
    /// The sectors in use: the usual ones, or an event's.
    std::vector<RewardWeight> _listPrize;
};
