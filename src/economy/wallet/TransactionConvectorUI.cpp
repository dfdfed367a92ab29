/*
 * Lets the player pick how many units of one exchange to make and shows the cost and the yield.
 * OpenTransactionWindow must come first, since it sets the transaction that the other methods
 * price and run. Plus and minus both go through ChangeCount, which rewrites the two labels.
 */
#include "economy/wallet/TransactionConvectorUI.h"

#include "core/localization/Numbers.h"
#include "economy/wallet/MoneyController.h"
#include "platform/widgets/Label.h"
#include "ui/sound/SoundsButton.h"

void TransactionConvectorUI::Describe(Fields& fields) {
    fields.Required("sunnyCount", _sunnyCount);
    fields.Required("goldCount", _goldCount);
    fields.Action("PlusGold", &TransactionConvectorUI::PlusGold);
    fields.Action("MinusGold", &TransactionConvectorUI::MinusGold);
}

void TransactionConvectorUI::OpenTransactionWindow(const Transaction& transaction) {
    _currentTransaction = transaction;
    _currentCount = 1;
    Object().SetActive(true);
    UpdateLabel();
}

void TransactionConvectorUI::PlusGold() {
    // Tests the price of the count after the step, in 64 bits so that the product cannot overflow:
    // at 3 units of 50 each, a fourth needs 200 sunlight.
    const std::int64_t price = std::int64_t{_currentTransaction.GetPrice()} * (_currentCount + 1);
    if (price <= MoneyController::GetCountMoney(MoneyType::Sunlight)) ChangeCount(1);
}

void TransactionConvectorUI::MinusGold() {
    // The count may reach 0, at which Accept buys nothing and just closes.
    if (_currentCount > 0) ChangeCount(-1);
}

void TransactionConvectorUI::Accept() {
    // Units are bought one by one, and each purchase checks the wallet anew.
    for (int unit = 0; unit < _currentCount; ++unit) _currentTransaction.TransactionSunlightToGold();
    Cancel();
}

void TransactionConvectorUI::Cancel() {
    Object().SetActive(false);
}

void TransactionConvectorUI::ChangeCount(int change) {
    if (SoundsButton::instance) SoundsButton::instance->PlayerClickButton();
    _currentCount += change;
    UpdateLabel();
}

void TransactionConvectorUI::UpdateLabel() {
    _sunnyCount->SetText(Numbers::Count(_currentCount * _currentTransaction.GetPrice()));
    _goldCount->SetText(Numbers::Count(_currentCount * _currentTransaction.GetConvectorGold()));
}

REGISTER_COMPONENT(TransactionConvectorUI);
