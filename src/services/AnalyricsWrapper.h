#pragma once

#include <string>
#include <variant>
#include <vector>

#include "minigames/MiniGameTypes.h"
#include "platform/scene/Component.h"

class Item;

enum class SocialType { None, VK, Twitter, FaceBook };
enum class TutorialStatus { None, Start, Complete, Skip };

/// The one place that words analytics events; each goes to both services. Purchases and videos are reported only while
/// this component exists.
class AnalyricsWrapper : public Component {
public:
    enum class AdsCause { Wheel, Game, DailyQuest };

    /// One parameter of an event.
    struct EventData {
        std::string eventName;
        std::variant<std::string, int, float> eventData;
    };

    /// Of parameters with the same name, the first is sent.
    static void AddAnalystic(const std::string& eventName, const std::vector<EventData>& parameters);

    static void BuyItem(const std::string& typeMoney, const Item* product);
    static void ShowVideo(AdsCause cause);
    static void ShowAdsByDay(int count);
    static void SendSocial(SocialType type);
    static void SendSecretCode(const std::string& code);
    static void SendPlayTime(float time);
    static void SendStarCount(int countStar);
    static void OpenStarWindow();
    static void SendTutorialInfo(const std::string& nameTutorial, const std::string& tutorialStep,
                                 TutorialStatus status);
    static void SendChooseFlower(const std::string& flower);
    static void SendPlayGame(TypeMiniGame game, TypeComplexity complexity, TypeEndGame end);
    static void SendPlayGameCheck(TypeMiniGame game, TypeComplexity complexity, TypeEndGame end);
    static void UpdateNewTime();

private:
    void OnCreate() override;
};
