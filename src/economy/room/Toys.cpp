// Room objects that do something when they are used or tapped.

#include "economy/room/BaseItemAction.h"
#include "platform/device/Log.h"
#include "platform/graphics/ParticleSystem.h"
#include "ui/animation/UIAnimator.h"
#include "ui/sound/SoundsButton.h"

namespace {

/// Plays particles once, and then as often again as the first integer says, the first float's seconds apart.
class PlayParticleItemAction : public BaseItemAction {
    void Describe(Fields& fields) override {
        fields.Required("particleSystem", _particleSystem);
        fields.Optional("onPlay", _onPlay);
    }
    void Action(const ItemActionSettings& settings) override {
        BaseItemAction::Action(settings);
        _playParticle.Stop();
        if (settings.listInts.empty()) return Log::Error("PlayParticleItemAction не хватает ListInts");
        if (settings.listFloats.empty()) return Log::Error("PlayParticleItemAction не хватает ListFloats");
        _playParticle = StartRoutine(PlayParticle(settings.listInts[0], settings.listFloats[0]));
    }
    void OnDisable() override { _playParticle.Stop(); }

    Routine PlayParticle(int repeats, float pause) {
        for (int played = 0; played <= repeats; ++played) {
            _particleSystem->Play();
            _onPlay.Raise();
            co_await Seconds(pause);
        }
    }

    Ref<ParticleSystem> _particleSystem;
    Event<> _onPlay;
    RoutineHandle _playParticle;
};

/// Puts a rectangle, its own by default, back on its anchors at each action.
class UpdateAnchorItem : public Component {
    void Describe(Fields& fields) override {
        fields.Required("baseItemAction", _baseItemAction);
        fields.Optional("rect", _rect);
    }
    void OnEnable() override {
        _baseItemAction->OnAction.Add(this, &UpdateAnchorItem::Action);
        Action();
    }
    void OnDisable() override {
        if (_baseItemAction) _baseItemAction->OnAction.RemoveAll(this);
    }
    void Action() { (_rect ? *_rect : Object()).SetAnchoredPosition(Vec2(0)); }

    Ref<BaseItemAction> _baseItemAction;
    Ref<SceneObject> _rect;
};

/// Plays a tune and shakes at a tap, and takes no other until the tune is over. Hiding it moves it to the origin, so
/// it belongs on the object that is placed anew whenever it is shown.
class ClickBalalayka : public Component {
    static constexpr float TUNE_SECONDS = 8;

    void Describe(Fields& fields) override {
        fields.Required("uiAnimator", _uiAnimator);
        fields.Action("OnClick", &ClickBalalayka::OnClick);
    }
    void OnClick() {
        if (_wait) return;
        if (SoundsButton::instance) SoundsButton::instance->PlayBalalayka();
        _uiAnimator->Play();
        _wait = After(TUNE_SECONDS, [this] { Rest(); });
    }
    void OnDisable() override {
        _wait.Stop();
        Rest();
        Object().SetPosition(Vec3(0));
    }
    void Rest() {
        if (_uiAnimator) _uiAnimator->Stop();
        Object().SetEuler(Vec3(0));
    }

    Ref<UIAnimator> _uiAnimator;
    RoutineHandle _wait;
};

/// A nesting doll whose lid opens and closes at a tap, from wherever it stands.
class OpenCloseMatreshka : public Component {
    static constexpr float OPEN_ANGLE = 75;
    static constexpr float TURN_SECONDS = 1;

    void Describe(Fields& fields) override {
        fields.Required("point", _point);
        fields.Action("Click", &OpenCloseMatreshka::Click);
    }
    void Click() {
        Tween::Kill(this);
        if (SoundsButton::instance) SoundsButton::instance->PlayeOpenMatroshak();
        _isOpen = !_isOpen;
        Tween::Rotate(_point, {0, 0, _isOpen ? OPEN_ANGLE : 0}, TURN_SECONDS).SetTarget(this);
    }

    Ref<SceneObject> _point;
    bool _isOpen = false;
};

/// Moves an object to (1, 1, 1) when it is created.
class Crush : public Component {
    void Describe(Fields& fields) override { fields.Required("crush", _crush); }
    void OnCreate() override { _crush->SetPosition(Vec3(1)); }

    Ref<SceneObject> _crush;
};

REGISTER_COMPONENT(PlayParticleItemAction);
REGISTER_COMPONENT(UpdateAnchorItem);
REGISTER_COMPONENT(ClickBalalayka);
REGISTER_COMPONENT(OpenCloseMatreshka);
REGISTER_COMPONENT(Crush);

}  // namespace
