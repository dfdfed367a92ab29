#pragma once

#include <string>
#include <vector>

#include "economy/rewards/Reward.h"

/// One thing that can be drawn, with its weight: a sector of the wheel, or a candidate of a gift day.
struct RewardWeight {
    void Describe(Fields& fields);

    /// What the gift gives. The wheel uses the other fields.
    std::string product;
    std::vector<std::string> listString;
    std::vector<RewardInfo> listReward;
    /// Gives only one of `listString`, and if it can, one that the player lacks.
    bool randomReward = false;
    /// The sector's width in degrees.
    float angle = 0;
    int weight = 0;
};

int TotalWeight(const std::vector<RewardWeight>& list);
/// The index of the first entry at which the running sum of the weights reaches `roll`; else the list's size.
std::size_t IndexOfRoll(const std::vector<RewardWeight>& list, float roll);
