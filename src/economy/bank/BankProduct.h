#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/rewards/Reward.h"
#include "platform/content/Resources.h"
#include "platform/scene/Event.h"

/// A pack of the bank: an amount of one currency, and perhaps items and rewards. It is granted without payment.
struct BankProduct {
    /// Picks the title and the picture of the pack's cell.
    enum class BankProductType { Small, Medium, Big, SuperBig, XlPack, XllPack };

    /// The id of the pack that stands in for another while the bank's sale runs.
    static constexpr std::string_view ALTERNATIVE_ID = "alternativepack";

    /// Raised last by the grant.
    static inline Event<const BankProduct&> OnBuyProduct;

    void Describe(Fields& fields);

    /// The grant. Items that can be owned once, and energy beyond the greatest maximum, are left out.
    void OnPurchase() const;
    void SetRewards(std::vector<RewardInfo> rewards) { rewardInfos = std::move(rewards); }

    std::string iapId;
    float price = 0;
    MoneyType currencyType = MoneyType::Gold;
    int currencyAmount = 0;
    std::vector<std::string> listExtraReward;
    std::vector<RewardInfo> rewardInfos;
    BankProductType bankProductType = BankProductType::Small;
    bool popular = false;
    bool profit = false;
    bool showInBank = true;
    /// Granting it ends the offer of a starter pack.
    bool isNewbeePack = false;
};

/// All packs, in the order of their cells.
class BankSettings : public Settings {
public:
    static const BankSettings& Instance();

    void Describe(Fields& fields) override;

    /// The first pack of this id, or null.
    const BankProduct* Find(std::string_view id) const;

    std::vector<BankProduct> bankProducts;
    BankProduct alternative;
    /// The pack whose cell `alternative` takes over during the sale.
    std::string alternativeId;
};
