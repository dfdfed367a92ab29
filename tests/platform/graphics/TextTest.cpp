#include "platform/graphics/Text.h"

#include <gmock/gmock.h>

#include <span>

namespace {

/// The visible characters of each line, the lines joined by "|".
std::u32string Lines(const TextLayout& layout) {
    std::u32string text;
    int line = 0;
    for (const TextLayout::Placed& placed : layout.Glyphs()) {
        for (; line < placed.line; ++line) text += U'|';
        text += placed.glyph->character;
    }
    return text;
}

Vec2 Measure(std::string_view text, const TextStyle& style = {}) {
    return TextLayout(text, style, Vec2(TextLayout::UNBOUNDED)).Size();
}

/// A text laid out as wide as another, and the lines it should make.
struct WrapCase {
    const char* text;
    const char* asWideAs;
    std::u32string lines;
};

void ExpectLines(std::span<const WrapCase> cases) {
    for (const auto& [text, asWideAs, lines] : cases) {
        const TextLayout layout(text, {}, {Measure(asWideAs).x, 500});
        EXPECT_EQ(Lines(layout), lines) << text;
        EXPECT_TRUE(layout.Fits()) << text;
    }
}

TEST(TextLayout, BreaksLinesWhereTheLanguageAllows) {
    const WrapCase cases[] = {
        {"one two three", "one two th", U"onetwo|three"},
        {"one two three", "one two", U"onetwo|three"},
        {"one\n\ntwo", "one two", U"one||two"},
        {"guarda-chuva", "guarda-ch", U"guarda-|chuva"},
        {"at 5\u00A0gold", "at 5 gol", U"at|5gold"},
        // A no-break hyphen is drawn as a hyphen, and a number stays with its unit.
        {"say some\u2011thing", "say some-th", U"say|some-thing"},
        {"aa aa aa 12 gold aa aa aa aa aa aa aa aa aa aa aa", "aa aa aa 12",
         U"aaaaaa|12goldaa|aaaaaa|aaaaaa|aaaa|aaaa"},
        {"aa aa aa 1,200 gold aa aa aa aa aa aa aa aa aa aa aa", "aa aa aa 1,200",
         U"aaaaaa|1,200goldaa|aaaaaaaa|aaaaaaaa|aaaa"},
        {"あいうえお", "あいう", U"あいう|えお"},
        {"あいう。え", "あいう", U"あい|う。え"},
        {"あいちょっ", "あいう", U"あい|ちょっ"},
        {"あい「う」", "あいう", U"あい|「う」"},
        {"あいう12個", "あいう12", U"あい|う12個"},
        // Without marks a katakana word stays whole, its prolonged sound mark too.
        {"あジャンプ", "あジャン", U"あ|ジャンプ"},
        {"ゲームとゲーム", "ゲームとゲ", U"ゲームと|ゲーム"},
        // With marks Japanese breaks only at them, and still not before a closing mark.
        {"ひかりを\u200Bあつめよう", "ひかりをあつ", U"ひかりを|あつめよう"},
        {"あい\u200Bう\u200B。え", "あいう", U"あい|う。え"},
        {"「あ\u200B」\u200Bい\u200Bう", "「あ」", U"「あ」|いう"},
    };
    ExpectLines(cases);
}

TEST(TextLayout, EvensOutAShortTextAndKeepsNoLoneLastWordInALongOne) {
    constexpr const char* LONG_TEXT = "aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa aa";
    const WrapCase cases[] = {
        {"one two three four", "one two three f", U"onetwo|threefour"},
        {"きょうは\u200Bいい\u200Bてんき\u200Bです", "きょうはいいてんきで", U"きょうはいい|てんきです"},
        {"Open it!\nThe chest is full", "The chest is f", U"Openit!|Thechest|isfull"},
        // Four lines and more fill each line, but the last two share their words when the last has one.
        {LONG_TEXT, "aa aa aa aa", U"aaaaaaaa|aaaaaaaa|aaaaaaaa|aaaaaa|aaaa"},
        {LONG_TEXT + 6, "aa aa aa aa", U"aaaaaaaa|aaaaaaaa|aaaaaaaa|aaaaaa"},
    };
    ExpectLines(cases);
}

TEST(TextLayout, KeepsWordsWithTheWordsTheyLeadInto) {
    const WrapCase cases[] = {
        {"Out of energy? It comes back all by itself.", "It comes back all by itself.",
         U"Outofenergy?|Itcomesbackallbyitself."},
        {"Stop weeding? The weeds will grow back.", "The weeds will grow back.", U"Stopweeding?|Theweedswillgrowback."},
        {"Drag the comb to and fro over the curls.", "to and fro over the curls.",
         U"Dragthecomb|toandfrooverthecurls."},
        {"Cheerful and easy to please. A perfect first friend.", "Cheerful and easy to please.",
         U"Cheerfulandeasytoplease.|Aperfectfirstfriend."},
        {"Water the flower — every day", "Water the flower —", U"Watertheflower—|everyday"},
        // An opening mark leans with its word; the last words of a sentence stay with it too.
        // Nor does a word of one letter end a line, nor a short one that opens an exclamation.
        // A word of one letter never ends a line, nor a short one that opens an exclamation.
        {"Вскопай клетки без дождевиков и отметь флажком подозрительные и опасные клетки.", "клетки без дождевиков и",
         U"Вскопайклетки|бездождевиков|иотметьфлажком|подозрительные|иопасныеклетки."},
        {"Toca los topos cuando asomen y alcanza la meta a tiempo. ¡No toques la flor: resta un punto!",
         "y alcanza la meta a tiempo. ¡No t",
         U"Tocalostoposcuandoasomen|yalcanzalametaatiempo.|¡Notoqueslaflor:|restaunpunto!"},
        {"aa aa aa ¡no toques aa aa aa aa aa aa aa aa aa aa aa", "aa aa aa ¡no",
         U"aaaaaa|¡notoques|aaaaaaaa|aaaaaaaa|aaaaaa"},
        {"Tap the moles as they pop up and reach the score in time. Spare the flower: it costs a point!",
         "Tap the moles as they pop up",
         U"Tapthemolesastheypopup|andreachthescoreintime.|Sparetheflower:|itcostsapoint!"},
        // Nor does a middle line hold one word alone.
        {"Робкая и нежная. Расцветает, когда её любят.", "Расцветает, когда",
         U"Робкаяинежная.|Расцветает,когда|еёлюбят."},
    };
    ExpectLines(cases);
}

TEST(TextLayout, AZeroWidthSpaceIsNeitherDrawnNorMeasured) {
    const TextLayout marked("あい\u200Bう", {}, Vec2(TextLayout::UNBOUNDED));
    EXPECT_TRUE(marked.Fits());
    EXPECT_EQ(marked.Glyphs().size(), 3);
    EXPECT_EQ(marked.Size(), Measure("あいう"));
}

TEST(TextLayout, ShrinksAParagraphAsAWhole) {
    const TextStyle style{.size = 40, .minSize = 20};
    const std::string text = "A happy flower gathers sunlight!\nTap it";
    const TextLayout shrunk(text, style, {Measure("A happy flower", style).x, Measure("A\nB", style).y});
    EXPECT_TRUE(shrunk.Fits());
    EXPECT_LT(shrunk.FontSize(), 40);
    for (const auto& placed : shrunk.Glyphs()) EXPECT_EQ(placed.size, shrunk.FontSize());
    ASSERT_EQ(shrunk.Lines().size(), 3);
    EXPECT_TRUE(shrunk.Lines()[0].wrapped);
    EXPECT_FALSE(shrunk.Lines()[1].wrapped);
}

TEST(TextLayout, TakesEachGlyphFromTheFontThatHasIt) {
    const auto fonts = [](Typeface preferred) {
        const TextLayout layout("aЖ花", {.font = preferred}, {500, 100});
        std::vector<Typeface> used;
        for (const auto& placed : layout.Glyphs()) used.push_back(placed.glyph->font);
        return used;
    };
    using enum Typeface;
    // Cyrillic letters come from one font whatever the text prefers.
    EXPECT_THAT(fonts(Rounded), testing::ElementsAre(Rounded, Cyrillic, Japanese));
    EXPECT_THAT(fonts(Japanese), testing::ElementsAre(Japanese, Cyrillic, Japanese));
}

TEST(TextLayout, DoesNotFitWhenItOverflowsIsCutOrLacksAGlyph) {
    EXPECT_TRUE(TextLayout("Water", {.size = 32}, {500, 32}).Fits());
    EXPECT_FALSE(TextLayout("Water\nme", {.size = 32}, {500, 60}).Fits());
    EXPECT_FALSE(TextLayout("Water me", {.wrap = false}, {100, 500}).Fits());
    EXPECT_FALSE(TextLayout("Watering", {}, {1, 5000}).Fits());
    EXPECT_FALSE(TextLayout("🌷", {}, {500, 500}).Fits());
    EXPECT_FALSE(TextLayout("cut \xE3\x81", {}, {500, 500}).Fits());
}

TEST(TextLayout, ShrinksRatherThanCutAWordButNotBelowItsMinimum) {
    const TextStyle style{.size = 40, .minSize = 30};
    const float width = Measure("Fertilizer", style).x;
    EXPECT_EQ(TextLayout("Fertilizer", style, {width, 500}).FontSize(), 40);

    const TextLayout shrunk("Fertilizer", style, {width * 0.9f, 500});
    EXPECT_TRUE(shrunk.Fits());
    EXPECT_NEAR(shrunk.FontSize(), 35.2f, 0.8f);

    const TextLayout tooNarrow("Fertilizer", style, {width * 0.5f, 500});
    EXPECT_FALSE(tooNarrow.Fits());
    EXPECT_EQ(tooNarrow.FontSize(), 30);
}

TEST(TextLayout, TheSizeTagResizesItsTextAndAnythingElseIsShown) {
    const TextLayout layout("a<size=30>5</size>b", {.size = 20}, {500, 100});
    ASSERT_EQ(Lines(layout), U"a5b");
    EXPECT_EQ(layout.Glyphs()[1].size, 30);
    EXPECT_EQ(layout.Glyphs()[2].size, 20);
    EXPECT_EQ(Lines(TextLayout("<size=x></size><size=3", {}, {900, 100})), U"<size=x></size><size=3");
    EXPECT_EQ(Lines(TextLayout("<size=9>", {.richText = false}, {900, 100})), U"<size=9>");
}

TEST(TextLayout, AlignsWithoutCountingTrailingBlanks) {
    const Vec2 box{300, 200}, spare = box - Measure("Hi");
    const auto origin = [&](TextAlign align, TextVerticalAlign vertical) {
        return TextLayout("Hi  ", {.align = align, .verticalAlign = vertical}, box).Glyphs()[0].origin;
    };
    const Vec2 topLeft = origin(TextAlign::Left, TextVerticalAlign::Top);
    const Vec2 bottomRight = origin(TextAlign::Right, TextVerticalAlign::Bottom);
    EXPECT_EQ(topLeft.x, 0);
    EXPECT_NEAR(bottomRight.x, spare.x, 0.01f);
    EXPECT_NEAR(topLeft.y - bottomRight.y, spare.y, 0.01f);
}

}  // namespace
