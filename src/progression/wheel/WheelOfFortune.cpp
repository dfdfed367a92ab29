/*
 * Draws a sector by weight, works out how far the disc must turn to reach it and creates its
 * prizes. Angle and prizes go to the interface together, which pays once the disc has stopped. The
 * draw reads the list in use, which starts as a copy of the wheel's own sectors; an event
 * component can replace it and puts the default back when the event ends.
 */
#include "progression/wheel/WheelOfFortune.h"

#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "events/EventHooks.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "progression/wheel/WheelOfFortuneUI.h"

namespace {

std::string PickUnowned(const std::vector<std::string>& ids) {
    std::vector<std::string> unowned = ids;
    std::erase_if(unowned, [](const std::string& id) { return InventoryController::instance->ContainsItem(id); });
    // If the player owns all of them, the pick falls back to the full list, so a duplicate is
    // possible. The list must not be empty, which RewardWeight::Describe checks for random
    // sectors.
    return unowned.empty() ? Random::Pick(ids) : Random::Pick(unowned);
}

WheelOfFortune::Prizes PrizesOf(const RewardWeight& sector) {
    WheelOfFortune::Prizes prizes;
    const auto add = [&](const Item& item) { prizes.push_back(ProductConfig::Clone(item.Settings())); };
    const auto addProduct = [&](const std::string& id) {
        // An id without a product adds nothing, so a sector can yield fewer prizes than it lists.
        if (const Ref<Item> item = ProductConfig::Instance().GetProduct(id)) add(*item);
    };
    if (sector.randomReward) {
        addProduct(PickUnowned(sector.listString));
    } else {
        for (const std::string& id : sector.listString) addProduct(id);
        for (const RewardInfo& info : sector.listReward) add(Reward(info).Item());
    }
    return prizes;
}

}  // namespace

void WheelOfFortune::Describe(Fields& fields) {
    fields.Required("interface", _interface);
    DescribeSectors(fields, _listReward);
}

void WheelOfFortune::DescribeSectors(Fields& fields, std::vector<RewardWeight>& sectors) {
    fields.Required("listReward", sectors);
    float degrees = 0;
    for (const RewardWeight& sector : sectors) degrees += sector.angle;
    // The tolerance absorbs rounding in fractional widths: a sum of 359.5 passes, 358 does not.
    fields.Check(std::abs(degrees - 360) < 1, "the sectors' angles must add up to 360");
}

WheelOfFortuneUI& WheelOfFortune::Interface() const {
    return *_interface;
}

void WheelOfFortune::OnCreate() {
    instance = this;
    SetDefault();
}

void WheelOfFortune::ChooseReward() {
    Log::Error("ChooseReward");
    const std::size_t winner =
        IndexOfRoll(_listPrize, static_cast<float>(Random::Range(0, TotalWeight(_listPrize) + 1)));
    // From the middle of the first sector to the middle of the winner.
    float angle = 0;
    // Each pass adds half of two neighbouring widths. For widths 60, 90 and 30 with winner 2, that
    // is 75 + 60 = 135 degrees. An empty list skips the loop and leads to a spin without prizes.
    for (std::size_t passed = 0; passed < winner; ++passed) {
        angle += (_listPrize[passed].angle + _listPrize[passed + 1].angle) / 2;
    }
    _interface->RotateWheel(angle, _listPrize.empty() ? Prizes() : PrizesOf(_listPrize[winner]));
}

/// Gives the wheel an event's disc and prizes: both, or neither if the picture is missing.
class ChangerPrize : public ChangeEventImage {
public:
    void Describe(Fields& fields) override {
        ChangeEventImage::Describe(fields);
        WheelOfFortune::DescribeSectors(fields, _listReward);
    }

private:
    void OnEventStarted() override {
        if (ShowEventPicture()) WheelOfFortune::instance->SetListReward(_listReward);
    }
    void OnEventEnded() override {
        ChangeEventImage::OnEventEnded();
        WheelOfFortune::instance->SetDefault();
    }

    std::vector<RewardWeight> _listReward;
};

REGISTER_COMPONENT(WheelOfFortune);
REGISTER_COMPONENT(ChangerPrize);
