#include <fstream>
#include <regex>

#include "core/localization/LocalizationManager.h"
#include "platform/content/ContentCheck.h"
#include "platform/widgets/Label.h"
#include "tests/support/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* LANGUAGE_KEY = "LocalizationManager_CurrentLanguage";

class LocalizationTest : public GameTest {
protected:
    void WriteTables(const std::string& first, const std::string& last = "") {
        const std::string header = "Key\tEnglish\tJapanese\tRussian\r\n";
        WriteContent("Localization/Localize.tsv", header + first);
        WriteContent("Localization/LocalizeList2.tsv", header);
        WriteContent("Localization/SleepyFlower.tsv", header + last);
    }
};

TEST_F(LocalizationTest, TheSystemChoosesTheLanguageOnlyWhenNoUsableOneIsStored) {
    options.language = "ru";
    for (const auto& [stored, language] : {std::pair{"0", Language::Russian},
                                           {"4", Language::Spanish},
                                           {"77", Language::Russian},
                                           {"-1", Language::Russian}}) {
        Store(LANGUAGE_KEY, stored);
        LaunchScene();
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), language) << stored;
        Quit();
        EXPECT_EQ(Stored(LANGUAGE_KEY), Record::ToText(language));
    }
}

TEST_F(LocalizationTest, TheFirstRowOfAKeyWinsAndAMissingTextIsEmpty) {
    options.language = "fr";
    WriteTables("Hi\tfirst\r\n\nHi\tsecond\n", "Hi\tthird\n");
    LaunchScene();
    EXPECT_EQ(LocalizationManager::Get("Hi"), "first");
    EXPECT_EQ(LocalizationManager::Get("Hi", Language::Russian), "");
    EXPECT_EQ(LocalizationManager::Get("Bye"), "");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("In Table Have This Element Hi"), HasSubstr("Ключ Hi"),
                                          HasSubstr("language: Russian"), HasSubstr("key: Bye")));
}

TEST_F(LocalizationTest, AnArgumentIsNeverTakenForAPlaceholder) {
    WriteTables("Trade\t{1} for {0}, {2}{\n");
    LaunchScene();
    EXPECT_EQ(LocalizationManager::Format("Trade", "{1}", 5), "5 for {1}, {2}{");
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageAndCatchesUpWhenShownAgain) {
    WriteTables("Hi\tone/ntwo\t花\tраз\n");
    LaunchScene(R"(<Object name="Fonts"><AtlasLink/></Object>
                   <Object name="Text"><Label/><ChangeText keyLocalize="Hi"/></Object>)");
    const Ref<Label> label = Get<Label>();
    EXPECT_EQ(label->Text(), "one\ntwo");

    LocalizationManager::SetCurrentLanguage(Language::Japanese);
    EXPECT_EQ(label->Text(), "花");
    EXPECT_EQ(label->Font(), Typeface::Japanese);

    label->Object().SetActive(false);
    LocalizationManager::SetCurrentLanguage(Language::Russian);
    label->Object().SetActive(true);
    EXPECT_EQ(label->Text(), "раз");
}

TEST_F(LocalizationTest, TheContentCheckFindsGapsInTheTables) {
    WriteTables("Count\t{0} days\t日\n", "Count\tagain\n");
    LaunchScene();
    const std::vector<std::string> problems = ContentCheck::Problems("Lobby");
    for (const char* problem : {"Localize.tsv:2: Count has no Russian text", "other placeholders in Japanese",
                                "SleepyFlower.tsv:2: Count is in an earlier table"}) {
        EXPECT_THAT(problems, Contains(HasSubstr(problem)));
    }
    TakeFaults();
}

// The content check sees only the keys that content names.
TEST_F(LocalizationTest, EveryKeyThatTheCodeSpellsOutHasAText) {
    LaunchScene();
    const std::regex call(R"re(LocalizationManager::(?:Get|Format)\("([^"]+)"[,)])re");
    const auto sources = Resources::DefaultFolder().parent_path() / "src";
    int keys = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        std::ifstream source(file.path());
        std::smatch match;
        for (std::string line; file.is_regular_file() && std::getline(source, line);) {
            if (line.find("LocalizationManager::") == std::string::npos) continue;
            for (; std::regex_search(line, match, call); line = match.suffix(), ++keys) {
                EXPECT_NE(LocalizationManager::Get(match[1]), "") << file.path();
            }
        }
    }
    EXPECT_GT(keys, 0);
}

}  // namespace
