/*
 * Checks shared helpers: durations as text, random orders and subsets, and lower case beyond
 * ASCII. Durations are written in the current language, so a scene is launched before they are
 * formatted.
 */
#include "core/ExtensionMethods.h"
#include "core/localization/LocalizationManager.h"
#include "platform/content/EnumNames.h"

#include "tests/support/GameTest.h"

namespace {

using ExtensionMethodsTest = GameTest;
using testing::ElementsAre;

TEST_F(ExtensionMethodsTest, DurationsShowTheirLargestUnits) {
    LaunchScene();
    // SecondsToTime gives two units and TimeLeft the larger one alone, with fractions cut off:
    // 3725 s is 1 h 2 min 5 s. In a negative time both parts carry the sign. 1e30 is held to the
    // largest int, 2147483647 s, which is 24,855 days and 3 hours.
    const std::tuple<float, std::string, std::string> cases[] = {
        {0, "0s", "0s"},        {59.9f, "59s", "59s"},  {60, "1m 0s", "1m"},       {3725, "1h 2m", "1h"},
        {86400, "1d 0h", "1d"}, {90061, "1d 1h", "1d"}, {-100, "-1m -40s", "-1m"}, {1e30f, "24,855d 3h", "24,855d"},
    };
    for (const auto& [seconds, two, one] : cases) {
        EXPECT_EQ(ExtensionMethods::SecondsToTime(seconds), two);
        EXPECT_EQ(ExtensionMethods::TimeLeft(seconds), one);
    }
}

TEST_F(ExtensionMethodsTest, EachLanguageWritesDurationsInItsOwnUnits) {
    LaunchScene();
    // Two units, two units across a day, seconds alone, and a count of days on its own.
    for (const auto& [language, texts] :
         {std::pair{Language::English, "1h 2m|1d 1h|59s|11d"},
          {Language::Russian, "1\u00A0ч 2\u00A0мин|1\u00A0дн. 1\u00A0ч|59\u00A0с|11\u00A0дн."},
          {Language::Japanese, "1時間2分|1日1時間|59秒|あと11日"},
          {Language::Spanish, "1h 2min|1d 1h|59s|11d"},
          {Language::Portuguese, "1h 2min|1d 1h|59s|11d"}}) {
        LocalizationManager::SetCurrentLanguage(language);
        // 90061 s is 1 day, 1 hour, 1 minute and 1 second, and 950400 s is 11 whole days.
        const std::string found =
            Record::Join("|", ExtensionMethods::SecondsToTime(3725), ExtensionMethods::SecondsToTime(90061),
                         ExtensionMethods::SecondsToTime(59), ExtensionMethods::TimeLeft(950400));
        EXPECT_EQ(found, texts) << EnumName(language);
    }
}

TEST_F(ExtensionMethodsTest, RandomOrdersAndSubsetsReachEveryOutcome) {
    LaunchScene();
    std::set<std::vector<int>> orders;
    std::set<std::vector<int>> subsets;
    // With all 6 orders equally likely, the chance that 200 draws miss one is about 1 in 10^15.
    for (int draw = 0; draw < 200; ++draw) {
        std::vector<int> list{1, 2, 3};
        ExtensionMethods::Shuffle(list);
        orders.insert(list);
        subsets.insert(ExtensionMethods::RandomSequence(3, 2));
    }
    EXPECT_EQ(orders.size(), 6u);
    // Each subset comes in ascending order, so there are three possible results and not six.
    EXPECT_THAT(subsets, ElementsAre(ElementsAre(0, 1), ElementsAre(0, 2), ElementsAre(1, 2)));
    // Asking for more than there are gives each index once.
    EXPECT_THAT(ExtensionMethods::RandomSequence(3, 5), ElementsAre(0, 1, 2));
}

TEST_F(ExtensionMethodsTest, LowerCaseCoversTheGamesAlphabets) {
    // Ё lies apart from А to Я in Unicode and × lies among the Latin capitals, so shifting whole
    // ranges would get both wrong.
    EXPECT_EQ(ExtensionMethods::ToLower("Sun_1 ЁЛКА AÑO×花"), "sun_1 ёлка año×花");
}

}  // namespace
