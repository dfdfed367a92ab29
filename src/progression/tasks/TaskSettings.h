#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flower/FlowerTypes.h"
#include "minigames/MiniGameTypes.h"

class Fields;

enum class TaskType {
    None,
    Shop,
    Time,
    Plant,
    ClickButton,
    MoveOnPental,
    CompletePetal,
    ShowSpider,
    AttackSpider,
    SpiderDropWater,
    IsSleepyFlower,
    WinMiniGame,
    ActionWithFlower,
    CareFlower,
    Happyness
};

/// The authored definition of a task: which event it watches, and which of those count. A filter that is `None` or
/// empty lets everything through, except the mini-game, for which that is `All`.
struct TaskSettings {
    void Describe(Fields& fields);

    TaskType type = TaskType::None;
    int maxProgress = 0;
    /// Seconds to wait, or the least happiness.
    float fMaxProgress = 0;
    FlowerType flowerType = FlowerType::None;
    /// The tags of the buttons that complete the task.
    std::vector<std::string> listString;
    /// The sleep state that completes the task.
    std::optional<bool> listBools;
    bool deactivateTaskOnComplete = true;
    TypeMiniGame typeMiniGame = TypeMiniGame::None;
    TypeEndGame typeEndGame = TypeEndGame::None;
    TypeComplexity typeComplexity = TypeComplexity::None;
    std::vector<TriggerAnimationState> listTriggerAnimationStat;
    std::vector<FlowerCareType> listFlowerCareType;
};
