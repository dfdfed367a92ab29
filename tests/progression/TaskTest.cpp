/*
 * Tests a single Task by raising the game's own events or letting time pass, without the screens
 * that normally show tasks. A task reacts between ActivateTask and DeactivateTask, and its
 * progress text, its completion event and its saved string are what the tests read.
 */
#include "progression/tasks/Task.h"

#include "flower/FlowerObject.h"
#include "tests/support/GardenTest.h"
#include "ui/tags/UiEvents.h"

using TaskTest = GardenTest;

TEST_F(TaskTest, CountsOnlyWhatPassesItsFiltersAndStopsAtTheTargetUnlessToldToGoOn) {
    StartInRoom({.flowers = {{.id = "Rose"}, {.id = "Violet"}}});
    for (const bool stops : {true, false}) {
        Task task({.type = TaskType::Happyness,
                   .maxProgress = 2,
                   .fMaxProgress = 80,
                   .flowerType = FlowerType::Rose,
                   .deactivateTaskOnComplete = stops});
        int completions = 0;
        task.OnComplete.Add(&task, [&] { ++completions; });
        task.ActivateTask();
        // The value is high enough but comes from the violet, so the flower filter must drop it.
        FlowerObject::OnChangeHappyness.Raise(&OwnedFlowerAt(1), 90);
        // 85 and 80 count, since the limit of 80 is included, and 79 does not. The target of 2 is
        // thus met at 80. The 99 counts only for the task that goes on, which ends at 3/2 and
        // reports completion a second time.
        for (const float happiness : {85, 79, 80, 99}) {
            FlowerObject::OnChangeHappyness.Raise(&OwnedFlowerAt(0), happiness);
        }
        EXPECT_EQ(task.TextProgress(), stops ? "2/2" : "3/2");
        EXPECT_EQ(completions, stops ? 1 : 2);
    }
}

TEST_F(TaskTest, AWaitEndsOnlyWhileActiveAndAListenerMayDestroyTheTask) {
    StartInRoom();
    const TaskSettings wait{.type = TaskType::Time, .fMaxProgress = 5};
    Task stopped(wait);
    auto finishing = std::make_unique<Task>(wait);
    // The listener destroys the task from inside that task's own completion event, so nothing may
    // touch the task once its listeners have been called.
    finishing->OnComplete.Add(&stopped, [&] { finishing.reset(); });
    stopped.ActivateTask();
    finishing->ActivateTask();
    Run(4.9);
    // Stopped a tenth of a second before its time; the next 0.2 seconds carry the other task past
    // 5.
    stopped.DeactivateTask();
    EXPECT_TRUE(finishing);
    Run(0.2);
    EXPECT_FALSE(finishing);
    EXPECT_FALSE(stopped.TaskComplete());
}

TEST_F(TaskTest, AClickWithAListedTagCompletesWithoutCounting) {
    StartInRoom();
    Task task({.type = TaskType::ClickButton, .maxProgress = 1, .listString = {"B", "C"}});
    task.ActivateTask();
    UiEvents::onClick.Raise({"A"}, nullptr);
    EXPECT_FALSE(task.TaskComplete());
    // One listed tag among those clicked is enough; the others do not matter.
    UiEvents::onClick.Raise({"A", "C"}, nullptr);
    EXPECT_TRUE(task.TaskComplete());
    EXPECT_EQ(task.TextProgress(), "0/1");
}

TEST(TaskRecord, KeepsTheCountAndOnlyAMiniGameTasksGame) {
    // Each row gives the type, the stored text, the text saved again and whether the task counts
    // as complete at a target of 3. For a mini game, "5%7%9" keeps the count 5 and the game 7 and
    // drops the rest, while unreadable parts become 0. Other types drop what follows the first
    // sign but keep the sign itself.
    const std::tuple<TaskType, const char*, const char*, bool> cases[] = {
        {TaskType::WinMiniGame, "5%7%9", "5%7", true},
        {TaskType::WinMiniGame, "2%-1", "2%-1", false},
        {TaskType::WinMiniGame, "x%y", "0%0", false},
        {TaskType::CareFlower, "3%7", "3%", true},
        {TaskType::CareFlower, "", "0%", false}};
    for (const auto& [type, stored, saved, complete] : cases) {
        Task task({.type = type, .maxProgress = 3});
        task.LoadData(stored);
        EXPECT_EQ(task.SaveData(), saved);
        EXPECT_EQ(task.TaskComplete(), complete) << stored;
    }
}
