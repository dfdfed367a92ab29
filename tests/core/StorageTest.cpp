/*
 * Checks when stored values move from memory to the device, and how a damaged number is treated.
 */
#include "core/Storage.h"

#include "tests/support/GameTest.h"

namespace {

using StorageTest = GameTest;

TEST_F(StorageTest, WritesWaitInMemoryUntilAnyWriteFlushesThemAll) {
    Store("coins", "3");
    LaunchScene();
    Storage::Set("coins", 5, false, false);
    Storage::ClearAll();
    // ClearAll has dropped the waiting 5, so the stored 3 is read again.
    EXPECT_EQ(Storage::Get<int>("coins"), 3);

    Storage::Set("least", INT_MIN, false, false);
    Storage::Set("most", INT_MAX, false, false);
    RunFrames();
    EXPECT_EQ(Stored("least"), std::nullopt);
    EXPECT_EQ(Storage::Get<int>("most"), INT_MAX);

    // The true asks for a flush, which also writes out the values that were still waiting.
    Storage::Set("name", "Роза", true, false);
    RunFrames();
    EXPECT_EQ(Stored("least"), "-2147483648");
    EXPECT_EQ(Stored("name"), "Роза");
}

TEST_F(StorageTest, ADamagedIntegerIsLoggedOnceAndCountsAsAbsentUntilItIsWritten) {
    Store("coins", "lots");
    LaunchScene();
    for (const char* key : {"coins", "coins", "absent"}) {
        EXPECT_EQ(Storage::Find<int>(key), std::nullopt);
        EXPECT_FALSE(Storage::HasKey(key));
    }
    // Six lookups give one message, about the damaged key; an absent key is not reported.
    EXPECT_THAT(TakeMessages(), testing::ElementsAre(testing::HasSubstr("coins")));

    Storage::Set("coins", 2, true, false);
    EXPECT_EQ(Storage::Find<int>("coins"), 2);
}

}  // namespace
