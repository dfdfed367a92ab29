#pragma once

#include <string>
#include <vector>

#include "economy/rewards/Reward.h"
#include "platform/content/Resources.h"
#include "progression/tasks/TaskSettings.h"

class Sprite;

/// The daily slots draw `Medium` and `Hard`, and the video's slot draws `Ads`.
enum class DifficultQuest { None, VeryEasy, Easy, Medium, Hard, VeryHard, Ads };

/// The definition of a quest. A copy shares nothing with its original, so it can be filled in for one day.
struct QuestSettings {
    void Describe(Fields& fields);

    /// Draws one of the offered mini-games, where the task leaves its game open.
    void RandomizeTaskSettings();
    /// Adds the picture of the task's mini-game.
    void GenerateIconQuest();
    /// Words the task in the current language.
    void GenerateTextQuest();

    std::string id;
    DifficultQuest difficultQuest = DifficultQuest::None;
    TaskSettings taskSettings;
    /// The quest's row shows the first.
    std::vector<RewardInfo> rewardInfos;
    std::vector<Ref<Sprite>> listSprite;
    std::vector<std::string> keyText;
    std::string localizationText;
};

/// Every daily quest, and what the streak's chest holds.
class ListQuestSettings : public Settings {
public:
    static constexpr std::string_view FOLDER_PATH = "Quests/";

    void Describe(Fields& fields) override;

    std::vector<QuestSettings> questSettings;
    std::vector<RewardInfo> listRewards;
};
