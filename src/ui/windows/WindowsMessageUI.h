#pragma once

#include <string>

#include "platform/scene/Component.h"

class Button;
class Image;
class Label;
class Sprite;
class TransactionConvectorUI;
class UiEvents;
struct Transaction;

/// The one message box; a second message reuses it, and only `Hide` clears what it shows. With both callbacks it asks
/// yes or no and closes before the answer runs; otherwise its OK runs the callback and then closes. The back key closes
/// it without an answer.
class WindowsMessageUI : public Component {
public:
    static inline Ref<WindowsMessageUI> instance;

    void Describe(Fields& fields) override;

    /// Every "/n" in the text starts a new line.
    void ShowText(const std::string& text, Action callbackOk = {}, Action callbackNo = {});
    void ShowTextAndImage(Ref<Sprite> picture, const std::string& text, Action callbackOk = {}, Action callbackNo = {});
    /// A choice between two answers with captions of their own, which needs both callbacks.
    void ShowAcceptCancelButton(const std::string& mainText, const std::string& acceptButton,
                                const std::string& cancelButton, Action callbackOk, Action callbackNo,
                                bool showExit = false);
    /// The exchange of sunlight for gold.
    void ShowTransaction(const Transaction& transaction);
    /// Adds an open or a closed chest to the message.
    void ShowBox(bool isOpen);
    void Hide();

    bool IsShown() const { return _container->ActiveSelf(); }

private:
    void OnCreate() override { instance = this; }
    void ShowWindow();
    void ShowButton(Action callbackOk, Action callbackNo);
    void PlayClick();

    Ref<SceneObject> _container;
    Ref<Image> _productImage;
    Ref<Label> _text;
    Ref<SceneObject> _closeBox;
    Ref<SceneObject> _openBox;
    Ref<TransactionConvectorUI> _transactionConvector;

    Ref<SceneObject> _containerOkButton;
    Ref<Button> _okButton;

    Ref<SceneObject> _containerYesNoButton;
    Ref<Button> _yesButton;
    Ref<Button> _noButton;
    Ref<UiEvents> _uiEvents;

    Ref<SceneObject> _containerAcceptButton;
    Ref<Button> _acceptButton;
    Ref<Button> _cancelButton;
    Ref<Label> _acceptText;
    Ref<Label> _cancelText;
    Ref<Button> _exitButton;
};
