/*
 * Reads quest definitions from content and fills in what is left open for a day: the mini-game,
 * its picture and the worded text. The icon and the text both read typeMiniGame, so
 * RandomizeTaskSettings has to run before the other two. All three write into the definition
 * itself, so a caller that wants the authored one intact works on a copy.
 */
#include "progression/quests/QuestSettings.h"

#include "core/localization/LocalizationManager.h"
#include "minigames/MiniGameController.h"
#include "platform/content/Fields.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/graphics/Sprite.h"

REGISTER_SETTINGS(ListQuestSettings);

namespace {

std::string GameName(TypeMiniGame game) {
    return std::string(game == TypeMiniGame::All ? "All" : EnumName(game));
}

std::string GenerateTextMiniGame(const TaskSettings& task, const std::string& key) {
    // Without a complexity this is empty but still passed, so the count and the game keep their
    // places in the format.
    const std::string difficulty =
        task.typeComplexity == TypeComplexity::None
            ? std::string()
            : LocalizationManager::Get(fmt::format("{}_Label", EnumName(task.typeComplexity)));
    const std::string game = LocalizationManager::Get("Game_" + GameName(task.typeMiniGame));
    return LocalizationManager::Format(key, task.maxProgress, game, difficulty);
}

}  // namespace

void QuestSettings::Describe(Fields& fields) {
    fields.Required("id", id);
    // The second separator takes several bytes in UTF-8, so it is searched for as a string and not
    // as a char.
    fields.Check(id.find('@') == id.npos && id.find("№") == id.npos,
                 "a quest's id cannot hold its record's separators");
    fields.Optional("difficultQuest", difficultQuest);
    fields.Required("taskSettings", taskSettings);
    fields.Check(taskSettings.maxProgress > 0, "a quest is saved as a count, so it needs a positive maxProgress");
    fields.Required("rewardInfos", rewardInfos);
    fields.Optional("listSprite", listSprite);
    fields.Required("keyText", keyText).Names("text key");
}

void QuestSettings::RandomizeTaskSettings() {
    Log::Error("RandomizeTestSettings");
    // An authored game, or one drawn by an earlier call, stays as it is.
    if (taskSettings.type != TaskType::WinMiniGame || taskSettings.typeMiniGame != TypeMiniGame::None) return;
    if (const Ref<MiniGameController> launcher = MiniGameController::instance) {
        taskSettings.typeMiniGame = Random::Pick(launcher->currentActivateMiniGame);
    }
}

void QuestSettings::GenerateIconQuest() {
    if (taskSettings.type != TaskType::WinMiniGame) return;
    // A game without a sprite of its name adds nothing, and a second call appends the picture
    // again.
    if (const Ref<Sprite> icon = Resources::Find<Sprite>(GameName(taskSettings.typeMiniGame)))
        listSprite.push_back(icon);
}

void QuestSettings::GenerateTextQuest() {
    const std::string& key = keyText.at(0);
    if (taskSettings.type == TaskType::WinMiniGame) {
        localizationText = GenerateTextMiniGame(taskSettings, key);
    } else {
        localizationText = LocalizationManager::Format(key, taskSettings.maxProgress);
    }
}

void ListQuestSettings::Describe(Fields& fields) {
    fields.Required("questSettings", questSettings);
    fields.Required("listRewards", listRewards);
}
