/*
 * Shows the remaining boost time on each update and hides the badge when none is left. The time is
 * read afresh from the timer system, so no countdown is kept here.
 */
#include "core/ExtensionMethods.h"
#include "core/clock/TimerSystem.h"
#include "platform/widgets/Label.h"

/// The badge that counts down while the flowers earn double.
class BoostController : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("container", _container);
        fields.Required("timer", _timer);
    }

private:
    void OnUpdate() override {
        // Without a timer system the time counts as 0, which hides the badge.
        const float left = TimerSystem::instance ? TimerSystem::instance->stopWatch.GetBoostTime() : 0;
        _container->SetActive(left > 0);
        if (left > 0) _timer->SetText(ExtensionMethods::SecondsToTime(left));
    }

    Ref<SceneObject> _container;
    Ref<Label> _timer;
};

REGISTER_COMPONENT(BoostController);
