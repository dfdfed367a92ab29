/*
 * Runs one shared message box whose content, button row and callbacks are swapped for each
 * message. Most Show methods fill in their own part and call ShowButton, which opens the window,
 * rebinds the OK, yes and no buttons and picks the row. The accept and cancel message binds its
 * own buttons after ShowWindow instead. Reward messages then call FrameReward, which depends on
 * the row that ShowButton has just picked.
 */
#include "ui/windows/WindowsMessageUI.h"

#include "core/localization/LocalizationManager.h"
#include "economy/rewards/RewardViews.h"
#include "economy/shop/MarketProduct.h"
#include "economy/wallet/TransactionConvectorUI.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/EscapeController.h"
#include "ui/sound/SoundsButton.h"
#include "ui/tags/UiEvents.h"

REGISTER_COMPONENT(WindowsMessageUI);

// The reward list, the reward title and the UI events are optional, so code that uses them checks
// for null first; the required parts are used without a check.
void WindowsMessageUI::Describe(Fields& fields) {
    fields.Required("container", _container);
    fields.Required("productImage", _productImage);
    fields.Required("text", _text);
    fields.Required("closeBox", _closeBox);
    fields.Required("openBox", _openBox);
    fields.Required("transactionConvector", _transactionConvector);
    fields.Required("buyItemWindow", _buyItemWindow);
    fields.Required("rewardWindow", _rewardWindow);
    fields.Optional("windowListRewardUI", _windowListRewardUI);
    fields.Required("containerOkButton", _containerOkButton);
    fields.Required("okButton", _okButton);
    fields.Required("containerYesNoButton", _containerYesNoButton);
    fields.Required("yesButton", _yesButton);
    fields.Required("noButton", _noButton);
    fields.Optional("uiEvents", _uiEvents);
    fields.Required("containerAcceptButton", _containerAcceptButton);
    fields.Required("acceptButton", _acceptButton);
    fields.Required("cancelButton", _cancelButton);
    fields.Required("acceptText", _acceptText);
    fields.Required("cancelText", _cancelText);
    fields.Required("exitButton", _exitButton);
    fields.Optional("rewardTitle", _rewardTitle);
    fields.Action("Hide", &WindowsMessageUI::Hide);
}

void WindowsMessageUI::ShowText(const std::string& text, Action callbackOk, Action callbackNo) {
    _text->SetText(LocalizationManager::WithLineBreaks(text));
    ShowButton(std::move(callbackOk), std::move(callbackNo));
}

void WindowsMessageUI::ShowTextAndImage(Ref<Sprite> picture, const std::string& text, Action callbackOk,
                                        Action callbackNo) {
    _productImage->SetSprite(picture);
    _productImage->Object().SetActive(true);
    ShowText(text, std::move(callbackOk), std::move(callbackNo));
}

void WindowsMessageUI::ShowAcceptCancelButton(const std::string& mainText, const std::string& acceptButton,
                                              const std::string& cancelButton, Action callbackOk, Action callbackNo,
                                              bool showExit) {
    ShowWindow();
    // The buttons keep the handlers of the last message, so without clearing them an old callback
    // would run again on the next press.
    for (const Ref<Button>& button : {_acceptButton, _cancelButton, _exitButton}) button->onClick.Clear();
    // A message that this one replaces must not leave its own buttons behind.
    _containerOkButton->SetActive(false);
    _containerYesNoButton->SetActive(false);
    _text->SetText(mainText);

    if (callbackOk && callbackNo) {
        _acceptText->SetText(acceptButton);
        _cancelText->SetText(cancelButton);
        _containerAcceptButton->SetActive(true);

        // Hide is bound ahead of the callback, so an answer that opens another message in this
        // same box does not have it closed again. The cancel, yes and no buttons keep the same
        // order.
        _acceptButton->onClick.Add(this, &WindowsMessageUI::Hide);
        _acceptButton->onClick.Add(this, &WindowsMessageUI::PlayClick);
        _acceptButton->onClick.Add(this, std::move(callbackOk));

        _cancelButton->onClick.Add(this, &WindowsMessageUI::Hide);
        _cancelButton->onClick.Add(this, std::move(callbackNo));
        _cancelButton->onClick.Add(this, &WindowsMessageUI::PlayClick);
    }
    // The exit button closes the box without an answer: neither callback runs.
    if (showExit) {
        _exitButton->Object().SetActive(true);
        _exitButton->onClick.Add(this, &WindowsMessageUI::Hide);
    }
}

void WindowsMessageUI::ShowProduct(const Item& product, Action callbackOk, Action callbackNo) {
    _buyItemWindow->ShowProduct(product);
    _buyItemWindow->Object().SetActive(true);
    ShowButton(std::move(callbackOk), std::move(callbackNo));
}

void WindowsMessageUI::ShowReward(const std::vector<Ref<Item>>& items, Action callbackOk, Action callbackNo) {
    // ShowButton has to come before FrameReward, which reads the active row and turns on what
    // ShowButton turns off.
    ShowButton(std::move(callbackOk), std::move(callbackNo));
    FrameReward();
    _rewardWindow->ShowListReward(items);
    _rewardWindow->Object().SetActive(true);
}

void WindowsMessageUI::ShowOneReward(const Item& item, Action callbackOk, Action callbackNo) {
    // The list is filled only after ShowList has found and opened it. Without a list the callbacks
    // are dropped and neither runs.
    if (ShowList(std::move(callbackOk), std::move(callbackNo))) _windowListRewardUI->ShowReward(item);
}

void WindowsMessageUI::ShowListReward(const std::vector<Ref<Item>>& items, Action callbackOk, Action callbackNo) {
    if (ShowList(std::move(callbackOk), std::move(callbackNo))) _windowListRewardUI->ShowListReward(items);
}

void WindowsMessageUI::ShowListReward(const std::vector<Reward>& rewards, Action callbackOk, Action callbackNo) {
    if (ShowList(std::move(callbackOk), std::move(callbackNo))) _windowListRewardUI->ShowListReward(rewards);
}

void WindowsMessageUI::ShowTransaction(const Transaction& transaction) {
    _transactionConvector->OpenTransactionWindow(transaction);
    // Two callbacks make this a yes or no question. Hide runs before either of them, so Accept and
    // Cancel are called when the exchange window's object has already been switched off.
    ShowButton([this] { _transactionConvector->Accept(); }, [this] { _transactionConvector->Cancel(); });
}

void WindowsMessageUI::ShowBox(bool isOpen) {
    // One of the two chests is active after this call. It does not open the window, so it goes
    // together with one of the Show methods.
    _openBox->SetActive(isOpen);
    _closeBox->SetActive(!isOpen);
}

// Runs no callback and leaves the button handlers bound, since after a press on yes, no, accept or
// cancel the answer is still to come. The next message clears them.
void WindowsMessageUI::Hide() {
    if (EscapeController::instance) EscapeController::instance->UnregisterOnEscape(this);
    _text->SetText("");
    _productImage->SetSprite(nullptr);
    _productImage->Object().SetActive(false);
    _exitButton->Object().SetActive(false);
    _transactionConvector->Object().SetActive(false);
    _buyItemWindow->Object().SetActive(false);
    _rewardWindow->Object().SetActive(false);
    if (_windowListRewardUI) {
        _windowListRewardUI->HideReward();
        _windowListRewardUI->Object().SetActive(false);
    }
    for (const Ref<SceneObject>& part :
         {_container, _containerYesNoButton, _containerOkButton, _containerAcceptButton, _closeBox, _openBox}) {
        part->SetActive(false);
    }
}

void WindowsMessageUI::ShowWindow() {
    if (EscapeController::instance) EscapeController::instance->RegisterOnEscape(this, [this] { Hide(); });
    // The title starts hidden for each message, so FrameReward can turn it on only after this has
    // run.
    if (_rewardTitle) _rewardTitle->SetActive(false);
    _container->SetActive(true);
}

void WindowsMessageUI::ShowButton(Action callbackOk, Action callbackNo) {
    ShowWindow();
    for (const Ref<Button>& button : {_okButton, _yesButton, _noButton}) {
        button->onClick.Clear();
        // Added right after the clearing, so the click sound comes first on all three buttons.
        button->onClick.Add(this, &WindowsMessageUI::PlayClick);
    }

    // A single callback does not make a question: with only callbackNo the box shows OK, which
    // just closes it.
    const bool isQuestion = callbackOk && callbackNo;
    // The message being replaced may have been an accept and cancel one or a framed reward, which
    // leave these on.
    _containerAcceptButton->SetActive(false);
    _exitButton->Object().SetActive(false);
    _containerYesNoButton->SetActive(isQuestion);
    _containerOkButton->SetActive(!isQuestion);
    if (isQuestion) {
        _yesButton->onClick.Add(this, &WindowsMessageUI::Hide);
        _yesButton->onClick.Add(this, std::move(callbackOk));
        if (_uiEvents) _yesButton->onClick.Add(_uiEvents, &UiEvents::OnClick);

        _noButton->onClick.Add(this, &WindowsMessageUI::Hide);
        _noButton->onClick.Add(this, std::move(callbackNo));
    } else {
        // The callback comes before Hide here, so it runs while the box is still open with its
        // content in place.
        if (callbackOk) _okButton->onClick.Add(this, std::move(callbackOk));
        _okButton->onClick.Add(this, &WindowsMessageUI::Hide);
    }
}

bool WindowsMessageUI::ShowList(Action callbackOk, Action callbackNo) {
    // Checked before anything is opened, so a missing list leaves the screen and any message on it
    // as they were.
    if (!_windowListRewardUI) return false;
    ShowButton(std::move(callbackOk), std::move(callbackNo));
    FrameReward();
    _windowListRewardUI->Object().SetActive(true);
    return true;
}

void WindowsMessageUI::FrameReward() {
    if (_rewardTitle) _rewardTitle->SetActive(true);
    // A reward that asks yes or no gets no close button, as there is no single OK for it to stand
    // in for.
    if (_containerYesNoButton->ActiveSelf()) return;
    _exitButton->onClick.Clear();
    // Raises OK's own event instead of binding the callback twice, so both buttons do the same in
    // the same order: sound, callback, Hide.
    _exitButton->onClick.Add(this, [this] { _okButton->onClick.Raise(); });
    _exitButton->Object().SetActive(true);
}

void WindowsMessageUI::PlayClick() {
    if (SoundsButton::instance) SoundsButton::instance->PlayerClickButton();
}
