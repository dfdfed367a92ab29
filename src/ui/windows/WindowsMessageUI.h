#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Button;
class BuyItem;
class Image;
class Item;
class Label;
class Reward;
class RewardWindow;
class Sprite;
class TransactionConvectorUI;
class UiEvents;
class WindowListRewardUI;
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
    /// A product with its price.
    void ShowProduct(const Item& product, Action callbackOk = {}, Action callbackNo = {});
    /// The first item by name, and a second one with its count.
    void ShowReward(const std::vector<Ref<Item>>& items, Action callbackOk = {}, Action callbackNo = {});
    // One cell for each reward. A box without a list shows nothing.
    void ShowOneReward(const Item& item, Action callbackOk = {}, Action callbackNo = {});
    void ShowListReward(const std::vector<Ref<Item>>& items, Action callbackOk = {}, Action callbackNo = {});
    void ShowListReward(const std::vector<Reward>& rewards, Action callbackOk = {}, Action callbackNo = {});
    /// The exchange of sunlight for gold.
    void ShowTransaction(const Transaction& transaction);
    /// Adds an open or a closed chest to the message.
    void ShowBox(bool isOpen);
    void Hide();

    bool IsShown() const { return _container->ActiveSelf(); }
    const Ref<::WindowListRewardUI>& WindowListRewardUI() const { return _windowListRewardUI; }

private:
    void OnCreate() override { instance = this; }
    void ShowWindow();
    void ShowButton(Action callbackOk, Action callbackNo);
    /// False when the box has no list.
    bool ShowList(Action callbackOk, Action callbackNo);
    /// Dresses the window as every reward is: a title on a ribbon, and a close button that does what OK does.
    void FrameReward();
    void PlayClick();

    Ref<SceneObject> _container;
    Ref<Image> _productImage;
    Ref<Label> _text;
    Ref<SceneObject> _closeBox;
    Ref<SceneObject> _openBox;
    Ref<TransactionConvectorUI> _transactionConvector;
    Ref<BuyItem> _buyItemWindow;
    Ref<RewardWindow> _rewardWindow;
    Ref<::WindowListRewardUI> _windowListRewardUI;

    Ref<SceneObject> _rewardTitle;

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
