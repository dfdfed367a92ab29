#pragma once

#include <memory>
#include <string>

#include "economy/catalogue/Item.h"

/// What a quest, a gift or a pack pays, as content writes it.
struct RewardInfo {
    void Describe(Fields& fields);

    std::string id;
    int count = 1;
};

/// The state of a reward that the player claims.
enum class RewardStatus { None, Avaiable, NotAvaiable, Received };

/// A private copy of a catalogue item with a count of its own: that much of a currency, or that many units of anything
/// else. Giving it is no purchase, and raises none of the market's events.
class Reward {
public:
    /// An id that the catalogue lacks is a fault.
    explicit Reward(const RewardInfo& info);

    const ::Item& Item() const { return *_item; }
    int Count() const { return _count; }

    void GiveReward() const;

private:
    std::shared_ptr<const ::Item> _item;
    int _count;
};
