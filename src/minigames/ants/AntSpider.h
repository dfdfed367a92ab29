#pragma once

#include "platform/scene/Component.h"

class Animator;
class AntController;
class AntPetalUI;
class AntWeightUI;
class LineRenderer;

/// The pest of the ant game. It patrols over the petals, drops down on one of their drops and carries it about, until
/// it tires or is tapped; the drop then falls, and comes back on the leaf.
class AntSpider : public Component {
public:
    enum class SpiderState { None, Move, MoveForward, MoveBack, Grab, Damage, Wait };

    static inline Event<> OnShowSpider;
    /// It starts down toward a drop.
    static inline Event<> AttackSpider;
    /// It is done with the drop that it chose, or a round has ended.
    static inline Event<> SpiderDropWater;

    void Describe(Fields& fields) override;

    SpiderState State() const { return _currentState; }
    void MoveIn();
    void MoveOut();
    void ForceMoveOut();
    void SetGrabTargets(std::vector<Ref<AntPetalUI>> grabTargets);
    /// While false it patrols without hunting.
    void CanGrab(bool value) { _canGrab = value; }
    /// Keeps the drop that it has taken out of the player's reach.
    void BlockGrabWater();
    /// Ignored while it patrols or slides in or out.
    void ClickSpider();
    /// Gives back what it has taken, and stops hunting until `CanGrab`.
    void OnNextRound();

private:
    void OnUpdate() override;
    void ChangeState(SpiderState state);
    /// Goes on from a chase that is over: up the thread, or along the patrol.
    void ReturnSpider();
    void UpdateSpiderWeb();

    void Hunt();
    void FindGrabTarget();
    void MoveSpider();
    void MoveVertically(float speed);
    void GrabTarget();
    Routine DropWater();
    void GiveBack();
    void ResetGrab();

    Ref<AntController> _game;
    Ref<SceneObject> _leftPoint, _rightPoint;
    Ref<SceneObject> _spider;
    Ref<Animator> _animator;
    Ref<LineRenderer> _spiderWeb;
    Ref<SceneObject> _containerWater;
    Ref<SceneObject> _pointForGrab;
    int _maxHealth = 1;
    float _timeForDropWater = 5;
    /// World units a second.
    float _speed = 17;
    float _timeToGrabItem = 5;

    SpiderState _currentState = SpiderState::Wait;
    std::vector<Ref<AntPetalUI>> _listAntPetal;
    /// The drop that it has chosen or taken.
    Ref<AntWeightUI> _grabTarget;
    /// From the grab until the drop is the player's again.
    bool _isGrabTarget = false;
    int _currentHealth = 0;
    float _currentForDropWater = 0;
    float _currentTimeToGrab = 0;
    bool _moveRight = true;
    bool _canGrab = true;
    bool _moveIn = false;
};
