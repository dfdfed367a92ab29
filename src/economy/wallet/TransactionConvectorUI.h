#pragma once

#include "economy/wallet/Transaction.h"
#include "platform/scene/Component.h"

class Label;

/// The exchange panel of the message box. The player picks a number of units, never more than the sunlight pays for.
class TransactionConvectorUI : public Component {
public:
    void Describe(Fields& fields) override;

    void OpenTransactionWindow(const Transaction& transaction);
    void PlusGold();
    void MinusGold();
    void Accept();
    void Cancel();

private:
    void ChangeCount(int change);
    void UpdateLabel();

    Ref<Label> _sunnyCount;
    Ref<Label> _goldCount;
    Transaction _currentTransaction;
    int _currentCount = 1;
};
