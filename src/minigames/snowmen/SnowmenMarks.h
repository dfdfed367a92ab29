#pragma once

#include "minigames/MiniGameTypes.h"
#include "platform/scene/Component.h"

class Label;
class MiniPoolMono;
class SnowmenController;

/// The mark of one round: blank, right or wrong.
class SnowmenDressCorrectUI : public Component {
public:
    using List = std::vector<Ref<SnowmenDressCorrectUI>>;

    /// Gives `marks` back to the pool and fills it with `count` blank ones, in the order in which they are seen.
    static void Renew(List& marks, MiniPoolMono& pool, std::size_t count);

    void Describe(Fields& fields) override;

    void Deactivate() { _animatePoint->SetActive(false); }
    /// Shows the result at rest.
    void SimpleActivate(TypeEndGame result);
    /// After a round: swells in the middle of the screen, and flies to its place.
    Routine Animate(TypeEndGame result);
    /// In the end window: pops in its place.
    Routine AnimateEndRound(TypeEndGame result);

private:
    void OnDisable() override;
    Routine ScaleTo(float scale, float seconds);

    Ref<SceneObject> _startAnimatePoint;
    Ref<SceneObject> _animatePoint;
    Ref<SceneObject> _correct;
    Ref<SceneObject> _inCorrect;
};

/// The window after the last round, which replays the marks and counts up the rounds won.
class SnowmenEndRoundUI : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowEndRoundWithResult(const std::vector<TypeEndGame>& listResult);
    void Hide();

private:
    Routine ActivateAnimation(std::vector<TypeEndGame> listResult);

    Ref<SnowmenController> _game;
    Ref<MiniPoolMono> _pool;
    Ref<Label> _countIce;
    Ref<SceneObject> _okButton;
    SnowmenDressCorrectUI::List _snowmenDressCorrectUIs;
};
