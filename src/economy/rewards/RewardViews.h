#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Image;
class Item;
class Label;
class MiniPoolMono;
class Reward;

/// A prize's picture and amount, as on a quest or a gift day.
class RewardUI : public Component {
public:
    void Describe(Fields& fields) override;

    void SetReward(const Reward& reward);
    /// Shows "+" and what the item gives: its money, its energy or its units.
    void SetReward(const Item& item);

private:
    Ref<Label> _count;
    Ref<Image> _image;
};

/// The prize of a won game. A single unit shows no count.
class WinRewardUI : public Component {
public:
    void Describe(Fields& fields) override;

    void SetReward(const Item& item);

private:
    Ref<Image> _icon;
    Ref<Label> _count;
};

/// One cell of a list of rewards.
class RewardItemUI : public Component {
public:
    void Describe(Fields& fields) override;

    void InitReward(const Item& item);

private:
    std::vector<Ref<Image>> _listImage;
    std::vector<Ref<Label>> _listCount;
};

/// The part of the message box that presents one prize by name, and a second one beside it.
class RewardWindow : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows no more than two.
    void ShowListReward(const std::vector<Ref<Item>>& items);
    void ShowReward(const Item& item);
    void ShowAdditionalReward(const Item& item);

private:
    void OnDisable() override;

    Ref<Label> _desctiprion;
    Ref<Image> _reward;
    Ref<Label> _count;
    Ref<Image> _additionalReward;
};

/// The part of the message box that lists rewards. Cells gather until `HideReward`.
class WindowListRewardUI : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowRewardMain(bool value) { _rewardMain->SetActive(value); }
    void ShowListReward(const std::vector<Ref<Item>>& items);
    void ShowListReward(const std::vector<Reward>& rewards);
    void ShowReward(const Item& item);
    void HideReward();

private:
    Ref<MiniPoolMono> _miniPoolRewardUI;
    Ref<SceneObject> _rewardMain;
    std::vector<Ref<RewardItemUI>> _listRewardUI;
};
