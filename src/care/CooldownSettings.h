#pragma once

#include <string>
#include <vector>

#include "flower/FlowerTypes.h"
#include "platform/scene/Ref.h"

class AudioClip;
class Fields;

/// The flower's answers that fit one thing the player says, and nothing else.
struct ReplySettings {
    void Describe(Fields& fields);

    /// The text key of what the player says: a caption of the need's button, or a choice in the talk.
    std::string say;
    std::vector<std::string> answers;
};

/// How often a need falls due, what caring for it is worth, and what is said about it.
struct BaseCooldownSettings {
    void Describe(Fields& fields);

    /// A new flower starts with the need due.
    bool useAtFirstOpen = false;
    float minTimeCooldown = 70;
    float maxTimeCooldown = 70;
    /// The happiness that one care adds.
    float percentForWater = 40;
    /// Captions of the need's button.
    std::vector<std::string> textForSay;
    /// The flower's lines after the care, whatever the player said.
    std::vector<std::string> textForAnswer;
    /// Further lines after the care, each fitting only what the player said.
    std::vector<ReplySettings> reply;
    /// The flower's lines when the need falls due.
    std::vector<std::string> textAtStart;
    Ref<AudioClip> clip;
    /// Reminder texts; a need without any sends no reminders.
    std::vector<std::string> messageNotification;
    /// `None` leaves the reaction to the need.
    TriggerAnimationState animationSettings = TriggerAnimationState::None;
    int indexAnimation = -1;
};

/// The settings of a need that is offered only between two hours of the day.
struct CooldownByTimeSettings : BaseCooldownSettings {
    void Describe(Fields& fields);

    int minHourToStart = 0;
    int maxHourToStart = 0;
    /// The hour of the reminder.
    int timeNotification = 0;
};

/// The settings of a need that takes items. All must be owned, and the first is the one spent.
struct CooldownWithItemSettings : BaseCooldownSettings {
    void Describe(Fields& fields);

    std::vector<std::string> keysItems;
};
