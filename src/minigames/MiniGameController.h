#pragma once

#include "minigames/MiniGameTypes.h"
#include "platform/scene/Component.h"

class FlowerObject;
class IFlowerGame;
class MiniGameUI;
class ResultUI;

/// Starts and settles every mini-game: it holds the player's choice, makes each game from its template on first use,
/// takes one energy for a play and pays for a win.
class MiniGameController : public Component {
public:
    static constexpr const char* PATH_MINI_GAME = "MiniGame/";
    static constexpr const char* ADS_ID = "miniGames";
    static constexpr const char* EVENT_PRIZE = "MushroomGame";

    static inline Ref<MiniGameController> instance;
    /// Raised at every end, before anything is paid.
    static inline Event<TypeMiniGame, TypeEndGame, TypeComplexity> OnEndGame;

    static int SunlightFor(TypeComplexity complexity) { return 4 * static_cast<int>(complexity) - 4; }
    static int EventPrizesFor(TypeComplexity complexity) { return static_cast<int>(complexity); }
    static int HappinessFor(TypeComplexity complexity) { return 2 * static_cast<int>(complexity); }

    void Describe(Fields& fields) override;

    /// Starts the chosen game. False, with nothing spent, when there is no such game or no energy.
    bool Play();
    void EndGame(TypeEndGame result);
    /// The game started last.
    Ref<IFlowerGame> CurrentMiniGame() const { return _currentMiniGame; }

    void ChooseMiniGame(TypeMiniGame game) { chooseGame = game; }
    void ChooseComplexity(TypeComplexity complexity) { chooseComplexity = complexity; }
    void ChooseFlower(FlowerObject* flower);

    /// What the menu offers, in its order.
    std::vector<TypeMiniGame> currentActivateMiniGame;
    std::vector<TypeComplexity> currentComplexity;
    Ref<FlowerObject> chooseTulla;
    TypeMiniGame chooseGame = TypeMiniGame::None;
    TypeComplexity chooseComplexity = TypeComplexity::None;
    Ref<MiniGameUI> ui;
    Ref<ResultUI> resultUI;

private:
    void OnCreate() override { instance = this; }
    Ref<IFlowerGame> FindOrLoad(TypeMiniGame kind);
    void PayWin(int happinessRoom);

    Ref<SceneObject> _minigameContainer;
    std::vector<Ref<IFlowerGame>> listMiniGame;
    Ref<IFlowerGame> _currentMiniGame;
};
