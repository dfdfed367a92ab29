/*
 * Polls `GiftReward` on each update and switches between a countdown and a pressable button with a
 * repeating animation. The handle in `_attention` remembers whether the animation routine is
 * running, so it is started and stopped only when readiness changes.
 */
#include "platform/widgets/Controls.h"
#include "progression/gift/GiftReward.h"
#include "ui/animation/UIAnimator.h"

/// The gift on the main screen: it counts down, and then glows and hops until it is taken.
class GiftButton : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("timerText", _timerText);
        fields.Required("glowAnimation", _glowAnimation);
        fields.Required("giftAnimation", _giftAnimation);
        fields.Action("GetReward", &GiftButton::GetReward);
    }

    void GetReward() { GiftReward::insatnce->GiveReward(); }

private:
    static constexpr float ATTENTION_PERIOD = 3.5f;

    void OnUpdate() override {
        const bool ready = GiftReward::insatnce->CanGetReward();
        _button->SetInteractable(ready);
        _timerText->SetActive(!ready);
        if (ready && !_attention) {
            _attention = StartRoutine(DrawAttention());
        } else if (!ready && _attention) {
            // The routine has to stop as well as the animations: left running, it would play both
            // again within 3.5 seconds.
            _attention.Stop();
            _glowAnimation->Stop();
            _giftAnimation->Stop();
        }
    }

    Routine DrawAttention() {
        // The loop has no end of its own; `OnUpdate` ends it through `_attention`.
        while (true) {
            _glowAnimation->Play();
            _giftAnimation->Play();
            co_await Seconds(ATTENTION_PERIOD);
        }
    }

    Ref<Button> _button;
    /// Holds a `TimerReward`.
    Ref<SceneObject> _timerText;
    Ref<UIAnimator> _glowAnimation;
    Ref<UIAnimator> _giftAnimation;
    RoutineHandle _attention;
};

REGISTER_COMPONENT(GiftButton);
