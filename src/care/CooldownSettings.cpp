/*
 * Binds the settings of care needs to named fields, with the limits the countdown relies on. The
 * two specialised kinds describe the shared fields first and then add their own.
 */
#include "care/CooldownSettings.h"

#include "platform/audio/AudioClip.h"

void ReplySettings::Describe(Fields& fields) {
    fields.Required("say", say).Names("text key");
    fields.Required("answers", answers).Names("text key");
}

void BaseCooldownSettings::Describe(Fields& fields) {
    fields.Optional("useAtFirstOpen", useAtFirstOpen);
    fields.Optional("minTimeCooldown", minTimeCooldown);
    fields.Optional("maxTimeCooldown", maxTimeCooldown);
    // Must follow both reads, as it compares their results. A minimum above 0 keeps a fresh
    // countdown from being due at once, and equal bounds give a fixed length.
    fields.Check(minTimeCooldown > 0 && minTimeCooldown <= maxTimeCooldown, "the countdown needs 0 < min <= max");
    fields.Optional("percentForWater", percentForWater);
    fields.Optional("textForSay", textForSay).Names("text key");
    fields.Optional("textForAnswer", textForAnswer).Names("text key");
    fields.Optional("reply", reply);
    fields.Optional("textAtStart", textAtStart).Names("text key");
    fields.Optional("clip", clip);
    fields.Optional("messageNotification", messageNotification).Names("text key");
    fields.Optional("animationSettings", animationSettings);
    fields.Optional("indexAnimation", indexAnimation);
}

void CooldownByTimeSettings::Describe(Fields& fields) {
    BaseCooldownSettings::Describe(fields);
    // No order is demanded of the two hours: a start after the end means a span across midnight.
    fields.Required("minHourToStart", minHourToStart);
    fields.Required("maxHourToStart", maxHourToStart);
    fields.Optional("timeNotification", timeNotification);
}

void CooldownWithItemSettings::Describe(Fields& fields) {
    BaseCooldownSettings::Describe(fields);
    fields.Required("keysItems", keysItems).Names("catalogue id");
}
