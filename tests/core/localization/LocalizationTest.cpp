/*
 * Checks how texts are looked up, filled in with arguments, grouped, hyphenated and vetted in each
 * language. Most tests first write small tab-separated tables, then launch a scene on them, and
 * only then ask LocalizationManager for texts or ContentCheck for problems. The current language
 * belongs to the manager as a whole, so a change of it reaches labels and later lookups alike. The
 * last test runs the other way: it reads the game's sources and asks for each key spelt out there.
 */
#include <fstream>
#include <regex>

#include "core/localization/Hyphens.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/Plural.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/EnumNames.h"
#include "platform/widgets/Label.h"
#include "tests/support/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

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
    // The stored "4" names Spanish and wins over the system's "ru". "0" counts as no choice, and
    // 77 and -1 name no language, so these three fall back to Russian.
    for (const auto& [stored, language] : {std::pair{"0", Language::Russian},
                                           {"4", Language::Spanish},
                                           {"77", Language::Russian},
                                           {"-1", Language::Russian}}) {
        Store(LANGUAGE_KEY, stored);
        LaunchScene();
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), language) << stored;
        Quit();
        // Quitting leaves the language in use in the store, so an unusable "77" has been replaced
        // by the number of Russian.
        EXPECT_EQ(Stored(LANGUAGE_KEY), Record::ToText(language));
    }
}

TEST_F(LocalizationTest, TheFirstRowOfAKeyWinsAndAMissingTextIsEmpty) {
    options.language = "fr";
    // The rows mix both kinds of line end and have a blank line between them, which must not count
    // as a row. "Hi" is repeated once in its own table and once in a later one.
    WriteTables("Hi\tfirst\r\n\nHi\tsecond\n", "Hi\tthird\n");
    LaunchScene();
    EXPECT_EQ(LocalizationManager::Get("Hi"), "first");
    EXPECT_EQ(LocalizationManager::Get("Hi", Language::Russian), "");
    EXPECT_EQ(LocalizationManager::Get("Bye"), "");
    // The match is exact in number and order: the two repeated rows are reported first, at
    // loading, then the two failed lookups in the order of the calls above.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("In Table Have This Element Hi"), HasSubstr("key Hi is already"),
                                          HasSubstr("language: Russian"), HasSubstr("key: Bye")));
}

TEST_F(LocalizationTest, AnArgumentIsNeverTakenForAPlaceholder) {
    // {2} has no argument and the last brace opens nothing, so both have to come out as written.
    WriteTables("Trade\t{1} for {0}, {2}{\n");
    LaunchScene();
    // The text put in for {0} must not be searched again, or its "{1}" would become 5 and the
    // result would start with "5 for 5".
    EXPECT_EQ(LocalizationManager::Format("Trade", "{1}", 5), "5 for {1}, {2}{");
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageAndCatchesUpWhenShownAgain) {
    WriteTables("Hi\tone/ntwo\t花\tраз\n");
    LaunchScene(R"(<Object name="Fonts"><AtlasLink/></Object>
                   <Object name="Text"><Label/><ChangeText keyLocalize="Hi"/></Object>)");
    const Ref<Label> label = Get<Label>();
    // The two characters "/n" in a table mark a line break, since a real one would end the row.
    EXPECT_EQ(label->Text(), "one\ntwo");

    LocalizationManager::SetCurrentLanguage(Language::Japanese);
    EXPECT_EQ(label->Text(), "花");
    EXPECT_EQ(label->Font(), Typeface::Japanese);

    // The label is inactive while the language changes, so it still has to take the Russian text
    // once it is active again.
    label->Object().SetActive(false);
    LocalizationManager::SetCurrentLanguage(Language::Russian);
    label->Object().SetActive(true);
    EXPECT_EQ(label->Text(), "раз");
}

TEST_F(LocalizationTest, TheContentCheckFindsGapsInTheTables) {
    // One key gives three gaps: the row ends before its Russian column, the Japanese text lacks
    // {0}, and the last table repeats the key.
    WriteTables("Count\t{0} days\t日\n", "Count\tagain\n");
    LaunchScene();
    const std::vector<std::string> problems = ContentCheck::Problems("Lobby");
    for (const char* problem : {"Localize.tsv:2: Count has no Russian text", "other placeholders in Japanese",
                                "SleepyFlower.tsv:2: Count is in an earlier table"}) {
        EXPECT_THAT(problems, Contains(HasSubstr(problem)));
    }
    // A repeated key is also reported as a fault at loading. That is expected here, so the faults
    // are taken without a look at them.
    TakeFaults();
}

TEST(PluralTest, EachLanguageTakesItsFormForEveryNumber) {
    // One letter per number: one, few, many, other.
    const std::vector<long long> numbers{0, 1, 2, 5, 11, 12, 21, 22, 25, 101, 111, 112, 1000000, -3};
    // Each string is read against the numbers by position. In Russian 21 and 101 take "one", but
    // 11 and 111 take "many" despite their last digit, and -3 takes "few" just as 3 would.
    // Portuguese counts 0 as "one", and a million is "many" in Spanish and Portuguese.
    for (const auto& [language, forms] : {std::pair{Language::English, "o1oooooooooooo"},
                                          {Language::Russian, "m1fmmm1fm1mmmf"},
                                          {Language::Japanese, "oooooooooooooo"},
                                          {Language::Spanish, "o1oooooooooomo"},
                                          {Language::Portuguese, "11oooooooooomo"}}) {
        std::string found;
        // The form's value is the index into the letters, so this holds only while the forms are
        // numbered from zero in the order one, few, many, other.
        for (const long long number : numbers)
            found += "1fmo"[static_cast<std::size_t>(Plural::FormOf(language, number))];
        EXPECT_EQ(found, forms) << EnumName(language);
    }
}

TEST_F(LocalizationTest, ACountedTextTakesTheFormOfItsNumber) {
    // In a form # stands for the number, and another argument such as {1} may be nested inside it.
    // The Russian text has no "other" form.
    WriteTables(
        "Times\t{1}: {0, plural, one {# time} =2 {twice} other {# times in {1}}}\t{1}で{0, plural, other {#回}}\t"
        "{1}: {0, plural, one {# раз} few {# раза} many {# раз}}\n");
    LaunchScene();
    // The count is passed as text, so that something that is no number can be tried too. The
    // language is given to both calls, and the current one stays as it is.
    const auto times = [](Language language, const std::string& count) {
        return LocalizationManager::FillIn(LocalizationManager::Get("Times", language), {count, "Snail"}, language);
    };
    EXPECT_EQ(times(Language::English, "1"), "Snail: 1 time");
    EXPECT_EQ(times(Language::English, "3"), "Snail: 3 times in Snail");
    // A form for one number wins over its language's form, for that number alone.
    EXPECT_EQ(times(Language::English, "2"), "Snail: twice");
    EXPECT_EQ(times(Language::English, "12"), "Snail: 12 times in Snail");
    EXPECT_EQ(times(Language::Japanese, "3"), "Snailで3回");
    // "One" and "many" read alike in this Russian row, so only 3 shows a different word. "x" is no
    // number and there is no "other" form to take, yet a whole text must still come out.
    for (const auto& [count, text] : {std::pair{"1", "Snail: 1 раз"},
                                      {"3", "Snail: 3 раза"},
                                      {"5", "Snail: 5 раз"},
                                      {"21", "Snail: 21 раз"},
                                      {"x", "Snail: x раз"}}) {
        EXPECT_EQ(times(Language::Russian, count), text);
    }
    // A count that is no number takes "other", and the {1} and # inside it are left alone rather
    // than filled in again.
    EXPECT_EQ(times(Language::English, "{1}#"), "Snail: {1}# times in Snail");
}

TEST_F(LocalizationTest, AWordKeepsItsHyphenWhereTheLanguageForbidsABreakThere) {
    WriteTables("Talk\tmini-game\tミニ-ゲーム\tСкажем что-нибудь, кое-что по-своему о мини-играх\n");
    LaunchScene();
    // A table's text comes bound; a line may still break after the hyphen of a Russian compound.
    EXPECT_EQ(LocalizationManager::Get("Talk", Language::Russian),
              "Скажем что\u2011нибудь, кое\u2011что по\u2011своему о мини-играх");
    // These two languages keep the plain hyphen, so a line may break after it.
    EXPECT_EQ(LocalizationManager::Get("Talk", Language::English), "mini-game");
    EXPECT_EQ(LocalizationManager::Get("Talk", Language::Japanese), "ミニ-ゲーム");
    // The bound hyphen is U+2011. In the Portuguese text hyphens between letters are bound, but
    // the one in "1-2" and the sign of "-5" are not. Russian binds particles such as "-то" in
    // either case, but neither a dash between spaces nor the hyphen of "ещё-раз".
    for (const auto& [language, text, bound] :
         {std::tuple{Language::Portuguese, "Gaste-os, jogá-lo, guarda-roupa; 1-2 e -5",
                     "Gaste\u2011os, jogá\u2011lo, "
                     "guarda\u2011roupa; 1-2 e -5"},
          {Language::Spanish, "¿Quieres un pisapapeles franco-alemán?", "¿Quieres un pisapapeles franco\u2011alemán?"},
          {Language::Russian, "Что-То, Из-за - и ещё-раз", "Что\u2011То, Из\u2011за - и ещё-раз"}}) {
        EXPECT_EQ(Hyphens::Bind(text, language), bound) << text;
    }
}

TEST_F(LocalizationTest, CountsAreGroupedAsEachLanguageWritesThem) {
    // This test needs Spanish and Portuguese, which WriteTables has no columns for. Russian comes
    // before Japanese here, so the header decides which column is whose.
    WriteContent("Localization/Localize.tsv",
                 "Key\tEnglish\tRussian\tJapanese\tSpanish\tPortuguese\n"
                 "Count\t{0}\t{0}\t{0}\t{0}\t{0}\n"
                 "Days\t{0, plural, one {# day} other {# days}}\t{0, plural, one {# день} few {# дня} many {# дней}}\t"
                 "{0}日\t{0, plural, one {# día} other {# días}}\t{0, plural, one {# dia} other {# dias}}\n");
    WriteContent("Localization/LocalizeList2.tsv", "Key\n");
    WriteContent("Localization/SleepyFlower.tsv", "Key\n");
    LaunchScene();
    // 999 is the last number without a group, and 1200 tells Spanish apart, which groups only from
    // five digits on: "1200" but "12.000". The sign is no digit, so -1200 stays whole there too.
    // The last number does not fit into 32 bits.
    const long long numbers[] = {0, 7, 999, 1200, 12000, 123456, 1234567, -1200, 9000000000};
    // A Russian group ends in a no-break space, so that a number never breaks across two lines.
    for (const auto& [language, texts] :
         {std::pair{Language::English, "0 7 999 1,200 12,000 123,456 1,234,567 -1,200 9,000,000,000"},
          {Language::Russian,
           "0 7 999 1\u00A0200 12\u00A0000 123\u00A0456 1\u00A0234\u00A0567 -1\u00A0200 "
           "9\u00A0000\u00A0000\u00A0000"},
          {Language::Japanese, "0 7 999 1,200 12,000 123,456 1,234,567 -1,200 9,000,000,000"},
          {Language::Spanish, "0 7 999 1200 12.000 123.456 1.234.567 -1200 9.000.000.000"},
          {Language::Portuguese, "0 7 999 1.200 12.000 123.456 1.234.567 -1.200 9.000.000.000"}}) {
        LocalizationManager::SetCurrentLanguage(language);
        std::string found;
        // The numbers are joined by plain spaces, which stay distinct from the no-break spaces
        // inside Russian groups.
        for (const long long number : numbers)
            found += (found.empty() ? "" : " ") + LocalizationManager::Format("Count", number);
        EXPECT_EQ(found, texts) << EnumName(language);
    }
    // A grouped number still takes the form of the number it stands for.
    for (const auto& [language, count, text] : {std::tuple{Language::English, 1001, "1,001 days"},
                                                {Language::Russian, 1201, "1\u00A0201 день"},
                                                {Language::Russian, 12003, "12\u00A0003 дня"},
                                                {Language::Spanish, 1001, "1001 días"},
                                                {Language::Portuguese, 1000000, "1.000.000 dias"}}) {
        // The form follows the value: 1201 ends in 1 and takes "one", 12003 takes "few". A million
        // is "many" in Portuguese, a form this row lacks, so "other" stands in.
        LocalizationManager::SetCurrentLanguage(language);
        EXPECT_EQ(LocalizationManager::Format("Days", count), text);
    }
}

TEST_F(LocalizationTest, TheContentCheckRefusesACountedTextThatLacksAForm) {
    // "Short" lacks the Russian "few", and "Broken" lacks a closing brace in English and has a
    // made-up form in Russian. The two "Fine" rows show what is allowed: a plain {0} against a
    // counted English text, and an exact form such as =2 in one language only.
    WriteTables(
        "Short\t{0, plural, one {# day} other {# days}}\t{0}日\t{0, plural, one {# день} many {# дней}}\n"
        "Broken\t{0, plural, one {# day} other {# days}\t{0}日\t{0, plural, one {# день} few {# дня} "
        "lots {# дней}}\n"
        "Fine\t{0, plural, one {# day} other {# days}}\t{0}日目\tДней: {0}\n"
        "Fine2\t{0, plural, one {# day} =2 {two days} other {# days}}\t{0}日目\t{0, plural, one {# день} few {# дня} "
        "many {# дней}}\n");
    LaunchScene();
    const std::vector<std::string> problems = ContentCheck::Problems("Lobby");
    EXPECT_THAT(problems, Contains(HasSubstr("Localize.tsv:2: Short lacks the form \"few\" of {0} in Russian")));
    EXPECT_THAT(problems,
                Contains(HasSubstr("Localize.tsv:3: Broken has a counted text that cannot be read in English")));
    EXPECT_THAT(problems,
                Contains(HasSubstr("Localize.tsv:3: Broken has a counted text with the unknown form \"lots\"")));
    for (const std::string& problem : problems) {
        if (problem.find("has no") != std::string::npos) continue;  // these tables have no Spanish or Portuguese
        EXPECT_THAT(problem, Not(HasSubstr("Fine"))) << problem;
        EXPECT_THAT(problem, Not(HasSubstr("Japanese"))) << problem;
    }
    TakeFaults();
}

// The content check sees only the keys that content names.
TEST_F(LocalizationTest, EveryKeyThatTheCodeSpellsOutHasAText) {
    LaunchScene();
    // Finds calls whose first argument is a string literal standing alone, as in Get("Talk",
    // language); keys put together at run time are passed over. The raw string needs its own
    // delimiter because the pattern itself contains a bracket followed by a quote.
    const std::regex call(R"re(LocalizationManager::(?:Get|Format)\("([^"]+)"[,)])re");
    const auto sources = Resources::DefaultFolder().parent_path() / "src";
    int keys = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        std::ifstream source(file.path());
        std::smatch match;
        for (std::string line; file.is_regular_file() && std::getline(source, line);) {
            if (line.find("LocalizationManager::") == std::string::npos) continue;
            // A line may hold several calls, so the search goes on in what follows each match. The
            // match points into the line, so its key has to be read before the line is
            // overwritten.
            for (; std::regex_search(line, match, call); line = match.suffix(), ++keys) {
                EXPECT_NE(LocalizationManager::Get(match[1]), "") << file.path();
            }
        }
    }
    // If the pattern no longer matched a single call, the loop would check nothing and the test
    // would pass.
    EXPECT_GT(keys, 0);
}

}  // namespace
