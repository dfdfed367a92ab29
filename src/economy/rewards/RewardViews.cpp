/*
 * Fills the widgets that show prizes: a single picture with its amount, a pair in the message box,
 * or a list of pooled cells. Each view takes the picture from the item, but they differ in which
 * amount they print and when they hide it. The two message box views keep state between showings,
 * so they have a closing step that must run before the next prizes are shown.
 */
#include "economy/rewards/RewardViews.h"

#include "core/localization/Numbers.h"
#include "economy/rewards/Reward.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/pools/MiniPoolMono.h"

REGISTER_COMPONENT(RewardUI);
REGISTER_COMPONENT(WinRewardUI);
REGISTER_COMPONENT(RewardItemUI);
REGISTER_COMPONENT(RewardWindow);
REGISTER_COMPONENT(WindowListRewardUI);

namespace {

// Money items are counted by the sum they pay out, and other items by the units in one purchase.
int MoneyOrUnits(const Item& item) {
    const auto* money = dynamic_cast<const ItemActivateBuyMoney*>(&item);
    return money ? money->CountTransaction() : item.CountForOneBuy();
}

}  // namespace

void RewardUI::Describe(Fields& fields) {
    fields.Required("count", _count);
    fields.Required("image", _image);
}

void RewardUI::SetReward(const Reward& reward) {
    _count->SetText(Numbers::Count(reward.Count()));
    _image->SetOverrideSprite(reward.Item().ProductSprite());
}

void RewardUI::SetReward(const Item& item) {
    const auto* energy = dynamic_cast<const ItemEnergy*>(&item);
    // Energy is tried first, then money, then plain units, so exactly one amount follows the plus
    // sign.
    _count->SetText("+" + Numbers::Count(energy ? energy->CountEnergy() : MoneyOrUnits(item)));
    _image->SetOverrideSprite(item.ProductSprite());
}

void WinRewardUI::Describe(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("count", _count);
}

void WinRewardUI::SetReward(const Item& item) {
    _icon->SetOverrideSprite(item.ProductSprite());
    _count->SetText(Numbers::Count(item.CountForOneBuy()));
    // Set both ways on each call, so a label hidden for one unit comes back when the same view
    // later shows three.
    _count->Object().SetActive(item.CountForOneBuy() > 1);
}

void RewardItemUI::Describe(Fields& fields) {
    fields.Required("listImage", _listImage);
    fields.Required("listCount", _listCount);
}

void RewardItemUI::InitReward(const Item& item) {
    // A cell may draw its prize with several images and labels, and all of them get the same
    // content.
    for (const Ref<Image>& image : _listImage) image->SetSprite(item.ProductSprite());
    for (const Ref<Label>& count : _listCount) count->SetText(Numbers::Count(MoneyOrUnits(item)));
}

void RewardWindow::Describe(Fields& fields) {
    fields.Required("desctiprion", _desctiprion);
    fields.Required("reward", _reward);
    fields.Required("count", _count);
    fields.Required("additionalReward", _additionalReward);
}

void RewardWindow::ShowListReward(const std::vector<Ref<Item>>& items) {
    // Clears the last picture, so that an empty list does not leave an old prize standing.
    _reward->SetSprite(nullptr);
    if (!items.empty()) ShowReward(*items[0]);
    if (items.size() > 1) ShowAdditionalReward(*items[1]);
}

void RewardWindow::ShowReward(const Item& item) {
    _desctiprion->SetText(item.ShopName());
    _reward->SetSprite(item.ProductSprite());
}

void RewardWindow::ShowAdditionalReward(const Item& item) {
    _count->Object().SetActive(true);
    _additionalReward->Object().SetActive(true);
    _count->SetText("+ " + Numbers::Count(item.CountForOneBuy()));
    _additionalReward->SetSprite(item.ProductSprite());
}

// `ShowReward` never touches the second prize, so it is hidden here. Otherwise a showing with one
// prize after a showing with two would still present the old second one.
void RewardWindow::OnDisable() {
    _desctiprion->SetText("");
    _count->Object().SetActive(false);
    _additionalReward->Object().SetActive(false);
}

void WindowListRewardUI::Describe(Fields& fields) {
    fields.Required("miniPoolRewardUI", _miniPoolRewardUI);
    fields.Required("rewardMain", _rewardMain);
}

void WindowListRewardUI::ShowListReward(const std::vector<Ref<Item>>& items) {
    for (const Ref<Item>& item : items) ShowReward(*item);
}

void WindowListRewardUI::ShowListReward(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) ShowReward(reward.Item());
}

void WindowListRewardUI::ShowReward(const Item& item) {
    const Ref<RewardItemUI> cell = _miniPoolRewardUI->Get<RewardItemUI>();
    // Remembered so that `HideReward` can give back exactly the cells taken since the last time.
    _listRewardUI.push_back(cell);
    cell->InitReward(item);
    // The pool hands its cells out in turn, which is not the order in which they stand.
    cell->Object().SetAsLastSibling();
    // Activated last, when the cell already has its new content and its place at the end of the
    // row.
    cell->Object().SetActive(true);
}

void WindowListRewardUI::HideReward() {
    _miniPoolRewardUI->ReturnList(_listRewardUI);
    // Without this the next `HideReward` would return the same cells a second time.
    _listRewardUI.clear();
    ShowRewardMain(true);
}
