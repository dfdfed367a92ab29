/*
 * Checks how text records are split into fields, read into typed values and joined again, above
 * all with damaged input.
 */
#include "core/Record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

std::vector<std::string> FieldsOf(const Record& record) {
    return {record.begin(), record.end()};
}

TEST(RecordTest, SplitsOnAWholeSeparatorKeepingOrDroppingEmptyFields) {
    // A single * is not a separator. One at either end, or two in a row, leaves an empty field.
    EXPECT_THAT(FieldsOf(Record("**a*b****c**", "**")), ElementsAre("", "a*b", "", "c", ""));
    EXPECT_THAT(FieldsOf(Record("№a№№б№", "№", Record::Empty::Drop)), ElementsAre("a", "б"));
}

TEST(RecordTest, ADamagedOrMissingFieldKeepsItsValueAndCostsNoOther) {
    int damaged = 1;
    float fraction = 2;
    bool flag = false;
    std::string missing = "kept";
    // Read returns false but still fills what it can: x leaves 1, "7,5" is read with a decimal
    // comma, and the absent fourth field leaves "kept".
    EXPECT_FALSE(Record("x**7,5**true", "**").Read(damaged, fraction, flag, missing));
    EXPECT_EQ(Record::Join("|", damaged, fraction, flag, missing), "1|7.5|True|kept");
}

TEST(RecordTest, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(Record::Parse<int>(" +12\n"), 12);
    EXPECT_EQ(Record::Parse<int>("-2147483648"), INT_MIN);
    // The last one is INT_MAX + 1, which must fail and not wrap around.
    for (const char* text : {"", "1.5", "12a", "1 2", "+-1", "2147483648"}) {
        EXPECT_EQ(Record::Parse<int>(text), std::nullopt) << text;
    }
    for (const char* text : {"", "NaN", "inf", "1e99", "1,2,3"}) {
        EXPECT_EQ(Record::Parse<float>(text), std::nullopt) << text;
    }
}

TEST(RecordTest, FloatsKeepSevenDigitsAndReadBack) {
    EXPECT_EQ(Record::Join(" ", 60.f, 0.1f, 1234.5678f), "60 0.1 1234.568");
    for (const float value : {3.1536e7f, 1e-6f}) EXPECT_EQ(Record::Parse<float>(Record::ToText(value)), value);
}

}  // namespace
