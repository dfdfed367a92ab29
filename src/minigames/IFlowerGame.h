#pragma once

#include "flower/FlowerTypes.h"
#include "minigames/MiniGameTypes.h"
#include "platform/scene/Component.h"

/// One value for each difficulty, as content gives it in the children `easy`, `medium` and `hard`.
template <class Tuning>
struct ByComplexity {
    void Describe(Fields& fields) {
        fields.Required("easy", easy);
        fields.Required("medium", medium);
        fields.Required("hard", hard);
    }
    const Tuning& operator[](TypeComplexity complexity) const {
        return complexity == TypeComplexity::Hard ? hard : complexity == TypeComplexity::Medium ? medium : easy;
    }

    Tuning easy, medium, hard;
};

/// Base of every mini-game. A play from the menu is `SetComplexity`, `Init` and `StartGame`; a restart is `StartGame`
/// alone, which therefore resets all play state. A game ends only by its own rule, and no question pauses it.
class IFlowerGame : public Component {
public:
    TypeComplexity complexity = TypeComplexity::None;

    void Describe(Fields& fields) override;

    virtual TypeMiniGame GetTypeGame() const = 0;
    virtual void SetComplexity(TypeComplexity value) { complexity = value; }
    void SetFlowerType(FlowerType type) { _flowerType = type; }
    /// Builds what depends on the difficulty. The game's object may not have woken yet.
    virtual void Init() {}
    /// Reports the start, puts `Quit` on the back key and shows the game. An override calls this first.
    virtual void StartGame();
    /// Stops play and calls `Report`.
    virtual void EndGame() = 0;
    /// Hides the game and returns to the menu. An override stops play first.
    virtual void Quit();
    /// Whether a loss takes away a bonus that the player had gathered.
    virtual bool LosesBonus() const { return false; }

    /// The exit button: asks before leaving.
    void MessageQuit();
    void ShowRules();
    void HideRules();

protected:
    /// Closes an open exit question and hands the result to the launcher. A game that was left reports nothing.
    void Report(TypeEndGame result);
    /// Shows an effect from the scene's pools at a world position. It goes back by itself, or when the game is left.
    void ShowPooledEffect(std::string_view key, Vec3 position);

    FlowerType _flowerType = FlowerType::None;

private:
    Ref<SceneObject> rules;
};
