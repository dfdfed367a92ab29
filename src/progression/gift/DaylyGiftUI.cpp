#include "core/localization/Numbers.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/rewards/RewardViews.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/gift/GiftReward.h"

/// One day's picture in the strip under a received gift.
class DaylyReward : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("count", _count);
        fields.Required("image", _image);
        fields.Optional("today", _today);
    }

    /// `received` marks the day whose gift was just opened.
    void SetReward(const Item& item, int day, bool currentDay, bool activeReward, bool received) {
        _count->SetText(Numbers::Count(day));
        if (_today) _today->SetActive(received);
        // A day to come whose item has no picture for that keeps the wrapped one that the image was given.
        _image->SetOverrideSprite(activeReward ? item.ProductSprite() : item.ProductDisableSprite());
        _image->SetColor(Color::White().WithAlpha(currentDay || received ? 1 : OTHER_DAY_OPACITY));
    }

private:
    static constexpr float OTHER_DAY_OPACITY = 0.55f;

    Ref<Label> _count;
    Ref<Image> _image;
    Ref<SceneObject> _today;
};

/// Presents the gift that was just claimed, over a strip of the cycle's days in which the next one stands out.
class DaylyGiftUI : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("container", _container);
        fields.Required("currentReward", _currentReward);
        fields.Required("dayliReward", _dayliReward);
        fields.Required("grid", _grid);
        fields.Action("Hide", &DaylyGiftUI::Hide);
    }

    void ShowReward(const Item& reward) {
        _container->SetActive(true);
        _currentReward->SetReward(reward);
        UpdateRewardList(reward);
    }

    void Hide() { _container->SetActive(false); }

private:
    void OnStart() override {
        while (_listReward.size() < GiftReward::insatnce->listDays.size()) {
            _listReward.push_back(Clone(_dayliReward, _grid.Get()));
            _listReward.back()->Object().SetActive(true);
        }
        GiftReward::OnGiveReward.Add(this, &DaylyGiftUI::ShowReward);
    }

    /// A day stands for its first candidate, except the one just opened, which shows what it gave: on a day of two
    /// that may be the other.
    void UpdateRewardList(const Item& given) {
        const GiftReward& gift = *GiftReward::insatnce;
        const int days = static_cast<int>(_listReward.size());
        // The cycle has already moved on to the next day, which wraps round after the last.
        const int received = (gift.CurrentDay() + days - 1) % days;
        for (int day = 0; day < days; ++day) {
            const Ref<Item> first = ProductConfig::Instance().GetProduct(gift.listDays[day].listReward.at(0).product);
            // After the last day the cycle starts again, and the day just opened is no longer behind the next one.
            _listReward[day]->SetReward(day == received ? given : *first, day + 1, day == gift.CurrentDay(),
                                        day <= gift.CurrentDay() || day == received, day == received);
        }
    }

    Ref<SceneObject> _container;
    Ref<RewardUI> _currentReward;
    Ref<DaylyReward> _dayliReward;
    Ref<SceneObject> _grid;
    std::vector<Ref<DaylyReward>> _listReward;
};

REGISTER_COMPONENT(DaylyReward);
REGISTER_COMPONENT(DaylyGiftUI);
