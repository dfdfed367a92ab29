/*
 * Opens the exchange with one of two transactions, depending on whether any offer time is left.
 * OnUpdate shows or hides the countdown by that same time, so the badge and the rate follow one
 * source.
 */
#include "core/ExtensionMethods.h"
#include "core/clock/TimerSystem.h"
#include "economy/wallet/Transaction.h"
#include "platform/widgets/Label.h"
#include "ui/windows/WindowsMessageUI.h"

/// A button that opens the exchange. While the exchange offer runs it wears a countdown and gives the better rate.
class TransactionUI : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("transaction", _transaction);
        fields.Required("saleTransaction", _saleTransaction);
        fields.Required("actionContainer", _actionContainer);
        fields.Required("timer", _timer);
        fields.Action("ClickButton", &TransactionUI::ClickButton);
    }

    void ClickButton() {
        // The rate is settled at the tap, so an offer that has run out by then gives the ordinary
        // one.
        WindowsMessageUI::instance->ShowTransaction(OfferTime() > 0 ? _saleTransaction : _transaction);
    }

private:
    static float OfferTime() {
        // Without a timer system the time is 0, which reads as no offer.
        return TimerSystem::instance ? TimerSystem::instance->stopWatch.GetSaleTransactionTime() : 0;
    }

    void OnUpdate() override {
        _actionContainer->SetActive(OfferTime() > 0);
        if (OfferTime() > 0) _timer->SetText(ExtensionMethods::SecondsToTime(OfferTime()));
    }

    Transaction _transaction;
    Transaction _saleTransaction;
    Ref<SceneObject> _actionContainer;
    Ref<Label> _timer;
};

REGISTER_COMPONENT(TransactionUI);
