/*
 * Reads weighted entries and maps a rolled number to one of them by summing the weights in list
 * order.
 */
#include "progression/wheel/RewardWeight.h"

#include "platform/content/Fields.h"

void RewardWeight::Describe(Fields& fields) {
    fields.Optional("product", product).Names("catalogue id");
    fields.Optional("listString", listString).Names("catalogue id");
    fields.Optional("listReward", listReward);
    fields.Optional("randomReward", randomReward);
    fields.Check(!randomReward || !listString.empty(), "a random sector needs ids in listString");
    fields.Optional("angle", angle);
    fields.Required("weight", weight);
    fields.Check(weight >= 0, "a weight cannot be negative");
}

int TotalWeight(const std::vector<RewardWeight>& list) {
    int total = 0;
    for (const RewardWeight& entry : list) total += entry.weight;
    return total;
}

std::size_t IndexOfRoll(const std::vector<RewardWeight>& list, float roll) {
    int sum = 0;
    for (std::size_t index = 0; index < list.size(); ++index) {
        sum += list[index].weight;
        // With weights 10, 30 and 60 the sums are 10, 40 and 100: a roll of 10 gives index 0, 11
        // gives 1, and 101 falls through to the size, 3.
        if (static_cast<float>(sum) >= roll) return index;
    }
    return list.size();
}
