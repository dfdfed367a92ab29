/*
 * Chooses the starter pack, shows it in the bank and passes a click on to its purchase. The choice
 * is made anew at start, after a flower is added to the inventory and once the purchase is
 * recorded. Each time the id and the rewards are replaced together, and OnChangeRewardInfo carries
 * them to the cell and to the blocks that show or hide with the offer. An empty reward list stands
 * for no offer.
 */
#include "economy/bank/NewbeePack.h"

#include "core/Storage.h"
#include "core/localization/LocalizationManager.h"
#include "economy/bank/BankProduct.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "flower/Flower.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace {

/// What the pack's flowers cost in the shop; nothing when the player already has one of them.
std::optional<int> PriceOfNewFlowers(const BankProduct& pack) {
    int sum = 0;
    for (const std::string& id : pack.listExtraReward) {
        const auto flower = ProductConfig::Instance().GetProduct(id).As<ItemFlower>();
        // Other rewards add nothing: flowers at 300 and 200 with a decoration give 500, and a pack
        // without flowers gives 0, which is a valid sum and not the same as nothing.
        if (!flower) continue;
        if (InventoryController::instance->ContainsFlower(flower->FlowerSettings().flowerType)) return std::nullopt;
        // The full price, so a sale on a flower does not shift the choice.
        sum += flower->Price();
    }
    return sum;
}

// Returns a pointer into the bank's settings, or null when no candidate qualifies. On a tie the
// earlier candidate stays: with sums of 500, 300 and 300 the second one wins.
const BankProduct* CheapestOf(const std::vector<std::string>& candidates) {
    const BankProduct* best = nullptr;
    int bestSum = 0;
    for (const std::string& id : candidates) {
        for (const BankProduct& pack : BankSettings::Instance().bankProducts) {
            const std::optional<int> sum = pack.iapId == id ? PriceOfNewFlowers(pack) : std::nullopt;
            // The test of best lets the first valid pack in; bestSum starts at 0, and comparing
            // with that alone would turn every pack away.
            if (!sum || (best && *sum >= bestSum)) continue;
            best = &pack;
            bestSum = *sum;
        }
    }
    return best;
}

}  // namespace

void NewbeePack::Describe(Fields& fields) {
    fields.Required("nameInAppNewbee", _nameInAppNewbee).Names("bank pack");
}

void NewbeePack::OnCreate() {
    Instance = this;
    // Not the market's event: a flower that comes as a reward changes the choice too.
    InventoryController::OnAddFlower.Add(this, &NewbeePack::UpdateNewbeeReward);
}

void NewbeePack::UpdateNewbeeReward() {
    // Emptied first, so that without a pack the event below carries an empty id and an empty list,
    // which is how listeners learn that the offer is over.
    _rewardInfo.clear();
    _idInApp.clear();
    const bool taken = Storage::Get<int>(BUY_NEWBEE_PACK) == 1;
    if (const BankProduct* pack = taken ? nullptr : CheapestOf(_nameInAppNewbee)) {
        _idInApp = pack->iapId;
        // Extra rewards have no count of their own, so each becomes one unit. They go in first,
        // and the cell fills its pictures in this order.
        for (const std::string& id : pack->listExtraReward) _rewardInfo.push_back({id, 1});
        _rewardInfo.insert(_rewardInfo.end(), pack->rewardInfos.begin(), pack->rewardInfos.end());
    }
    OnChangeRewardInfo.Raise(_idInApp, _rewardInfo);
}

void NewbeePack::BuyNewbeePack() {
    // Written before the new choice, which reads it; in the other order the same pack would be
    // offered again.
    Storage::Set(BUY_NEWBEE_PACK, 1, false, true);
    UpdateNewbeeReward();
}

void NewbeePackUI::Describe(Fields& fields) {
    fields.Required("flowerIcon", _flowerIcon);
    fields.Required("countReward", _countReward);
    fields.Action("Click", &NewbeePackUI::Click);
}

void NewbeePackUI::OnEnable() {
    NewbeePack::OnChangeRewardInfo.Add(this, &NewbeePackUI::UpdateUI);
    UpdateUI(NewbeePack::Instance->IdInApp(), NewbeePack::Instance->RewardInfo());
}

void NewbeePackUI::UpdateUI(const std::string& idInapp, const std::vector<RewardInfo>& rewardInfos) {
    _idInApp = idInapp;
    // Once hidden, the cell no longer hears the event, because OnDisable drops the subscription.
    // BankUI::Show switches it on again when there is an offer, and OnEnable then catches up.
    if (rewardInfos.empty()) return ActivateNewbeePack(false);

    std::size_t flowers = 0;
    for (const RewardInfo& reward : rewardInfos) {
        const Ref<Item> item = ProductConfig::Instance().GetProduct(reward.id);
        // Flowers beyond the number of pictures are passed over.
        if (const auto flower = item.As<ItemFlower>(); flower && flowers < _flowerIcon.size()) {
            const auto picture =
                Resources::Find<Sprite>(fmt::format("{}{}", PATH, EnumName(flower->FlowerSettings().flowerType)));
            _flowerIcon[flowers++]->SetSprite(picture ? picture : flower->ProductSprite());
        } else if (item.As<ItemActivateBuyMoney>()) {
            _countReward->SetText(LocalizationManager::Format("Newbee_pack_contains", reward.count));
        }
    }
    // With three pictures and two flowers the third is hidden, as it may still hold a flower of an
    // earlier offer.
    for (std::size_t i = 0; i < _flowerIcon.size(); ++i) _flowerIcon[i]->Object().SetActive(i < flowers);
}

void NewbeePackUI::Click() {
    if (const BankProduct* pack = BankSettings::Instance().Find(_idInApp)) pack->OnPurchase();
}

/// Hides its object once there is no starter pack to offer, or with `instead` shows it only then.
class HideBlockNoNewbee : public Component {
    void Describe(Fields& fields) override { fields.Optional("instead", _instead); }
    void OnStart() override {
        // Not tied to enabling, as the cell's subscription is: FollowOffer switches off its own
        // object and must be called again to switch it back on.
        NewbeePack::OnChangeRewardInfo.Add(this, &HideBlockNoNewbee::FollowOffer);
        FollowOffer();
    }
    // The comparison turns the rule around: with an offer, the object shows if _instead is false
    // and hides if it is true.
    void FollowOffer() { Object().SetActive(NewbeePack::Instance->HasOffer() != _instead); }

    /// Shown in the offer's place once there is none, so that the offer leaves no gap behind.
    bool _instead = false;
};

REGISTER_COMPONENT(NewbeePack);
REGISTER_COMPONENT(NewbeePackUI);
REGISTER_COMPONENT(HideBlockNoNewbee);
