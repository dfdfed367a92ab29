#pragma once

#include <string>

#include "economy/wallet/MoneyType.h"
#include "platform/scene/Event.h"

/// The wallet. An amount is read from the store on first use and written back at every change.
class MoneyController {
public:
    using MoneyType = ::MoneyType;

    /// The currency and the change, which is negative for a spend.
    static inline Event<MoneyType, int> ChangeAmount;

    /// The storage key of an amount.
    static std::string KeyOf(MoneyType type);

    static int GetCountMoney(MoneyType type);
    static bool CanBuy(MoneyType type, int count) { return GetCountMoney(type) >= count; }
    /// Spends `count`; false, with nothing changed, when the amount does not cover it.
    static bool GetMoney(MoneyType type, int count);
    /// The amount stops at the limits of an integer.
    static void AddMoney(MoneyType type, int count);
    /// Writes and mirrors every currency that is stored, whether or not this run has used it.
    static void SaveMoney();
};
