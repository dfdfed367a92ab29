#pragma once

#include <string>
#include <vector>

#include "economy/rewards/Reward.h"
#include "platform/scene/Component.h"

class Image;
class Label;

/// The starter pack, which a player can take once. Of the candidates that hold no flower the player has, it offers the
/// one whose flowers cost least.
class NewbeePack : public Component {
public:
    static constexpr const char* BUY_NEWBEE_PACK = "BUY_NEWBEE_PACK_";

    static inline Ref<NewbeePack> Instance;
    /// The offered pack's id and all that it holds; nothing when there is no offer.
    static inline Event<const std::string&, const std::vector<::RewardInfo>&> OnChangeRewardInfo;

    void Describe(Fields& fields) override;

    void UpdateNewbeeReward();
    /// Ends the offer for good.
    void BuyNewbeePack();

    const std::string& IdInApp() const { return _idInApp; }
    const std::vector<::RewardInfo>& RewardInfo() const { return _rewardInfo; }
    bool HasOffer() const { return !_rewardInfo.empty(); }

private:
    void OnCreate() override;
    void OnStart() override { UpdateNewbeeReward(); }

    std::vector<std::string> _nameInAppNewbee;
    std::vector<::RewardInfo> _rewardInfo;
    std::string _idInApp;
};

/// The bank's cell for the starter pack. It hides itself when the offer ends.
class NewbeePackUI : public Component {
public:
    static constexpr const char* PATH = "NewBank/Flowers/";

    void Describe(Fields& fields) override;

    void ActivateNewbeePack(bool value) { Object().SetActive(value); }
    void Click();

private:
    void OnEnable() override;
    void OnDisable() override { NewbeePack::OnChangeRewardInfo.RemoveAll(this); }
    void UpdateUI(const std::string& idInapp, const std::vector<RewardInfo>& rewardInfos);

    std::vector<Ref<Image>> _flowerIcon;
    Ref<Label> _countReward;
    std::string _idInApp;
};
