/*
 * Keeps the amounts in memory for the run, backed by the store. Gains and spends both go through
 * Change(), which updates memory, then the store, and then tells the listeners.
 */
#include "economy/wallet/MoneyController.h"

#include <limits>
#include "core/SaltedInt.h"

#include "core/Storage.h"
#include "platform/scene/PerRun.h"

namespace {

// Part of every amount's storage key, so another value would leave the saved amounts unread.
constexpr const char* KEY_HASH = "mcaljkyzgi090ekbwufuhz";

PerRun<std::map<MoneyType, SaltedInt>> amounts;

SaltedInt& Amount(MoneyType type) {
    if (!amounts->contains(type)) {
        const std::string key = MoneyController::KeyOf(type);
        int stored = Storage::Get<int>(key);
        // No amount is ever spent below nothing, so a negative one is damage, as a text that is no number is.
        if (stored < 0) {
            Storage::ReportDamaged(key);
            stored = 0;
        }
        (*amounts)[type].SetValue(stored);
    }
    return amounts->at(type);
}

void Change(MoneyType type, std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    const int before = Amount(type).Value();
    // The sum is made in 64 bits and then clamped: 2147483600 plus 100 stops at 2147483647, and
    // listeners hear of 47, not 100.
    const auto after = static_cast<int>(std::clamp<std::int64_t>(before + change, Limits::min(), Limits::max()));
    Amount(type).SetValue(after);
    Storage::Set(MoneyController::KeyOf(type), after, true, true);
    MoneyController::ChangeAmount.Raise(type, after - before);
}

}  // namespace

std::string MoneyController::KeyOf(MoneyType type) {
    return std::string(EnumName(type)) + KEY_HASH;
}

int MoneyController::GetCountMoney(MoneyType type) {
    return Amount(type).Value();
}

bool MoneyController::GetMoney(MoneyType type, int count) {
    if (!CanBuy(type, count)) return false;
    Change(type, -std::int64_t{count});
    return true;
}

void MoneyController::AddMoney(MoneyType type, int count) {
    Change(type, count);
}

void MoneyController::SaveMoney() {
    for (const MoneyType type : EnumValues<MoneyType>()) {
        // A currency that was never stored gets no entry. A stored one is loaded by
        // GetCountMoney() if this run has not used it.
        if (Storage::HasKey(KeyOf(type))) Storage::Set(KeyOf(type), GetCountMoney(type), true, true);
    }
}
