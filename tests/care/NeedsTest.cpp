/*
 * Drives a flower's needs in a running game and checks what the flower says and plays, how
 * happiness and cooldowns change, and which reminders get scheduled. Stored values are put in
 * place before StartFern, which loads the flower whose needs MakeDue then brings due. Listen
 * writes care, reactions and speech into one log in the order they happen, and TakeHeard empties
 * it, so a check sees just the lines since the last one.
 */
#include "care/Needs.h"

#include <set>

#include "core/localization/LocalizationManager.h"
#include "flower/view/FlowerAnimation.h"
#include "platform/device/Clock.h"
#include "platform/host/Notifications.h"
#include "tests/support/RulesTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class NeedsTest : public RulesTest {
protected:
    /// From now on notes every care, reaction and spoken line.
    void Listen() {
        BaseCooldownObject::CompleteCare.Add(&listener, [this](FlowerObject*, BaseCooldownObject* need) {
            _heard.push_back(fmt::format("care {}", EnumName(need->CareType())));
        });
        FlowerAnimation::OnTriggerAnimation.Add(&listener, [this](FlowerObject*, TriggerAnimationState reaction) {
            _heard.push_back(fmt::format("plays {}", EnumName(reaction)));
        });
        FlowerObject::OnSpeak.Add(&listener, [this](FlowerObject*, const std::string& text, bool force) {
            // A forced line is logged as an answer, any other as something the flower says by
            // itself.
            _heard.push_back((force ? "answers " : "says ") + text);
        });
    }

    std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }

    void SetTimeOfDay(int hour, int minute = 0) {
        // The extra day keeps the move above 0 whatever the time is now. From 22:00 to 2:00 it is
        // 86400 + 7200 - 79200 = 14400 s, four hours; from 2:00 to 3:00 it is 25 hours.
        MoveClock(86400 + hour * 3600 + minute * 60 - Clock::LocalNow().SecondOfDay());
        RunFrames();
    }

private:
    std::vector<std::string> _heard;
};

TEST_F(NeedsTest, ANeedFallsDueOnceAndRewardsOneCare) {
    Store("WaterCooldown0", "10");
    FlowerObject& fern = StartFern("20**0**0**1");
    WaterCooldown& water = *fern.NeedWater();
    int ready = 0;
    water.readyToUse.Add(&listener, [&] { ++ready; });
    Listen();

    // With 10 s still to go this use must do nothing: the log below holds one care of water, not
    // two.
    water.Use();
    fern.CheckTimer(10);
    EXPECT_EQ(ready, 0) << "landing on 0 is noticed at the next tick";
    // The first of these ticks raises the event, and the other two must not raise it again.
    for (int tick = 0; tick < 3; ++tick) fern.CheckTimer(1);
    EXPECT_EQ(ready, 1);

    water.Use();
    // The need is already met, so the second use adds no care, no reaction and no happiness.
    water.Use();
    EXPECT_THAT(TakeHeard(), ElementsAre("says " + LocalizationManager::Get("Bad_Day"), "plays Water", "care Water",
                                         "answers " + LocalizationManager::Get("Well_Day")));
    EXPECT_EQ(fern.PercentHappyness(), 60);
    EXPECT_EQ(water.CurrentCooldown(), 9000);
    MakeDue(FlowerCareType::Water);
    EXPECT_EQ(ready, 2);
}

TEST_F(NeedsTest, ASleepingOrSilentFlowerSaysNothing) {
    // This record ends in 0 where the speaking fern above has 1, which makes the flower silent;
    // later on sleep is added to that.
    FlowerObject& fern = StartFern("20**0**0**0");
    Listen();
    MakeDue(FlowerCareType::Water).Use();
    fern.HardLevelUp();
    fern.SetIsSleep(true);
    MakeDue(FlowerCareType::Water).Use();
    // Each also accepts an empty log, so this rules out speech alone and lets care and reactions
    // through.
    EXPECT_THAT(TakeHeard(), testing::Each(testing::Not(testing::ContainsRegex("^(says|answers)"))));
}

TEST_F(NeedsTest, TheSettingsMayNameAnotherReaction) {
    StartFern();
    Listen();
    MakeDue(FlowerCareType::Compliment).Use();
    // Water plays a reaction of its own name, but Compliment plays Simple, so the reaction cannot
    // be derived from the kind of care.
    EXPECT_THAT(TakeHeard(), ElementsAre("plays Simple", "care Compliment"));
}

TEST_F(NeedsTest, AnItemNeedSpendsItsItemAndWeedsMuteItsReaction) {
    FlowerObject& fern = StartFern("50**0**0**1", "Fertilizer***2***False$$$");
    Listen();
    MakeDue(FlowerCareType::Flash).Use();
    // Only Fertilizer is in the inventory, so the flash falls due but cannot be used, and the
    // attempt leaves no trace in the log.
    EXPECT_FALSE(fern.Flash()->CanUse());
    EXPECT_THAT(TakeHeard(), IsEmpty());

    MakeDue(FlowerCareType::Fertilizer).Use();
    EXPECT_THAT(TakeHeard(), ElementsAre("plays Happy", "care Fertilizer"));
    EXPECT_TRUE(fern.IsSpecialActive()) << "the flash is still due";

    Run(5);
    MakeDue(FlowerCareType::Weed);
    MakeDue(FlowerCareType::Fertilizer).Use();
    // With weeds due the care still counts, but its reaction is left out.
    EXPECT_THAT(TakeHeard(), ElementsAre("care Fertilizer"));
    // Two were in stock and two cares were given, so the muted one has spent its item as well.
    EXPECT_FALSE(Inventory().ContainsItem("Fertilizer"));
}

TEST_F(NeedsTest, CaringForTheLastSpecialNeedBringsTheFloorBack) {
    FlowerObject& fern = StartFern("10**0**0**1");
    MakeDue(FlowerCareType::Weed);
    fern.SetHappiness(-7);
    fern.Weeds()->Complete();
    // The values are changes, not totals: 10 - 7 = 3, which may lie below 10 while the weeds are
    // due, and the care adds 40 to make 43. After that, -100 stops at 10.
    EXPECT_EQ(fern.PercentHappyness(), 43);
    fern.SetHappiness(-100);
    EXPECT_EQ(fern.PercentHappyness(), 10);
}

TEST_F(NeedsTest, GreetingsAreOfferedWithinTheirHours) {
    FlowerObject& fern = StartFern();
    int ready = 0;
    fern.GoodMorning()->readyToUse.Add(&listener, [&] { ++ready; });
    // The hours lie on both sides of each edge: night holds at 22 and 2 but not at 3, morning at 6
    // and 11 but not at 5 or 12. The last number is a running total over the cases, not a count
    // for one hour.
    const struct {
        int hour;
        bool morning, night;
        int readySoFar;
    } cases[] = {{12, false, false, 0}, {22, false, true, 0}, {2, false, true, 0}, {3, false, false, 0},
                 {5, false, false, 0},  {6, true, false, 1},  {11, true, false, 1}};
    for (const auto& [hour, morning, night, readySoFar] : cases) {
        SetTimeOfDay(hour);
        // Making the need due outside its hours raises no event, so the total stays 0 until the
        // case for 6.
        EXPECT_EQ(MakeDue(FlowerCareType::GoodMorning).CanShow(), morning) << hour;
        EXPECT_EQ(MakeDue(FlowerCareType::GoodNight).CanShow(), night) << hour;
        EXPECT_EQ(ready, readySoFar) << hour;
    }
}

TEST_F(NeedsTest, TheFlowerAnswersWhatWasSaidToIt) {
    StartFern();
    Listen();
    const auto text = [](const char* key) { return LocalizationManager::Get(key); };
    std::set<std::string> answersToHug;
    std::set<std::string> answersToLove;
    // Captions and answers are drawn at random, so many rounds are needed to collect every answer
    // in the sets.
    for (int care = 0; care < 40; ++care) {
        BaseCooldownObject& love = MakeDue(FlowerCareType::Love);
        const std::string caption = love.PickCaption();
        // Drops what was logged as the need fell due, so only the reply to this use is searched.
        TakeHeard();
        love.Use();
        const std::vector<std::string> heard = TakeHeard();
        ASSERT_THAT(heard, testing::Contains(testing::StartsWith("answers ")));
        // The assert above makes sure that there is a match to follow. "answers " has 8
        // characters, so the rest is the spoken text.
        const std::string answer = std::ranges::find_if(heard, [](const std::string& line) {
                                       return line.starts_with("answers ");
                                   })->substr(8);
        (caption == text("Love_Say1") ? answersToLove : answersToHug).insert(answer);
    }
    // A set is sorted by its text, so the expected order is that of the strings, not that of the
    // draws.
    EXPECT_THAT(answersToLove, ElementsAre(text("Love_Thanks1"), text("Love_Thanks2")));
    EXPECT_THAT(answersToHug, ElementsAre(text("Love_Thanks2"))) << "\"And I love you\" answers only \"I love you\"";

    SayCooldown& talk = static_cast<SayCooldown&>(MakeDue(FlowerCareType::Say));
    // This need speaks as soon as it falls due, before any use, and each way of using it gets an
    // answer of its own.
    EXPECT_THAT(TakeHeard(), ElementsAre("says " + text("Talk_Ask")));
    talk.BadUse();
    EXPECT_THAT(TakeHeard(), ElementsAre("care Say", "answers " + text("Talk_Comfort")));
    MakeDue(FlowerCareType::Say);
    TakeHeard();
    talk.HappyUse();
    EXPECT_THAT(TakeHeard(), ElementsAre("care Say", "answers " + text("Talk_Glad")));
}

TEST_F(NeedsTest, AGreetingsReminderAimsAtItsHour) {
    const GoodMorningCooldown& morning = *StartFern().GoodMorning();
    // 22:30 plus 37800 s and 8:15 plus 2700 s both come to 9:00. At 9:40 that hour has passed, and
    // the delay is 2400 s.
    for (const auto& [hour, minute, delay] : {std::tuple{22, 30, 37800}, {8, 15, 2700}, {9, 40, 2400}}) {
        SetTimeOfDay(hour, minute);
        EXPECT_EQ(morning.GetCurrentCooldownForNotification(), delay) << hour;
    }
    EXPECT_EQ(MakeDue(FlowerCareType::GoodMorning).GetCurrentCooldownForNotification(), 300);
}

TEST_F(NeedsTest, HoweverOftenItIsSavedANeedHasOneReminderAtMost) {
    Store("WaterCooldown0", "60");
    FlowerObject& fern = StartFern();
    const auto remindersAfterSave = [] {
        Inventory().Save();
        return Notifications::Current().Scheduled();
    };
    fern.CheckTimer(0.1f);
    for (int save = 0; save < 120; ++save) Inventory().Save();
    // About 59.9 s are left after the 0.1 s tick: the reminder is set for 60 s, while the stored
    // value below is 59. More than 120 saves must leave a single reminder.
    EXPECT_THAT(remindersAfterSave(), ElementsAre(testing::Field(&Notification::delay, std::chrono::seconds(60))));
    RunFrames();
    EXPECT_EQ(Stored("WaterCooldown0"), "59");

    fern.SetShowNotify(false);
    EXPECT_THAT(remindersAfterSave(), IsEmpty());
    fern.SetShowNotify(true);
    MakeDue(FlowerCareType::Water);
    // A need that is already due has nothing left to wait for, so saving schedules no reminder.
    EXPECT_THAT(remindersAfterSave(), IsEmpty());
}

}  // namespace
