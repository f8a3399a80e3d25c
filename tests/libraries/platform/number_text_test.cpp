/*
 * Checks the number and text helpers. leadingNumber reads an optional sign and a decimal at the
 * start after blanks and rounds halves to even, and toInt16 refuses what falls outside -32768 to
 * 32767. Trimming, case folding and the negative-number check keep bytes above 127 as they are.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

namespace {

TEST(LeadingNumber, ReadsTheNumberAtTheStartRoundedHalfToEven)
{
    // Worked cases: 2.5 and -2.5 go to 2 and -2, while 3.5 and 1.5 go to 4 and 2. Text with no
    // digit before another character, such as ":5" or ".", gives 0.
    struct Case {
        const char* text;
        long long expected;
    } cases[] = {
        {"12", 12},     {"  12abc", 12}, {"-3", -3},   {"+4", 4},     {"2.5", 2},   {"3.5", 4},
        {"-2.5", -2},   {"0.51", 1},     {"abc", 0},   {"", 0},       {".", 0},     {"-", 0},
        {"7:5", 7},     {":5", 0},       {"\t9", 9},   {"1 2", 1},    {".5", 0},    {"1.5", 2},
        {"99999", 99999},
    };
    for (const Case& c : cases) EXPECT_EQ(leadingNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LeadingNumber, HugeNumbersDoNotFitSixteenBits)
{
    EXPECT_FALSE(toInt16(leadingNumber("99999999999999999999999")).has_value());
    EXPECT_FALSE(toInt16(32768).has_value());
    EXPECT_EQ(toInt16(-32768).value(), -32768);
    EXPECT_EQ(toInt16(32767).value(), 32767);
}

TEST(TextHelpers, TrimAndCaseFolding)
{
    EXPECT_EQ(trimBlanks(" \t a b \t"), "a b");
    EXPECT_TRUE(equalsIgnoreCase("[MoDem]", "[modem]"));
    EXPECT_FALSE(equalsIgnoreCase("Modem", "Modems"));
    EXPECT_EQ(lowerAscii("AZ\xc1"), "az\xc1");
}

TEST(TextHelpers, NegativeNumbersAreTold)
{
    // Only a minus followed by digits alone counts, so "-1a", "--1" and a bare "-" do not.
    const std::pair<const char*, bool> cases[] = {
        {"-1", true}, {"-0042", true}, {"-", false}, {"1", false}, {"-1a", false}, {"--1", false}, {"-h", false}, {"", false},
    };
    for (const auto& [text, negative] : cases) EXPECT_EQ(isNegativeNumber(text), negative) << text;
}

}  // namespace
