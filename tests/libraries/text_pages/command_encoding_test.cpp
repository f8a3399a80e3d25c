/*
 * Checks encodeValues, which tests the typed fields of a command code against the rules of a page
 * geometry. When the fields pass, it writes the encoded command into a 16-character field at a
 * 1-based cursor. The file also checks the helpers that turn numbers into characters, pad digits
 * and move the cursor. Three builders spell out each case's expected verdict, field and cursor,
 * and one parameterised test runs every case from a blank field. Separate tests cover writing over
 * an existing field, the wording of refusals and each helper alone.
 */
#include "text_pages/command_encoding.h"

#include <gtest/gtest.h>

namespace {

// Starting field for the table cases, so a written command is blanks plus the code, and refused or
// noCode cases expect it back unchanged.
const std::string blank16(16, ' ');
// Sixteen distinct letters let the overwrite test show exactly which characters the code replaced
// and which it kept.
const std::string letters = "abcdefghijklmnop";

// base with code written from position (from 1), cut at 16 characters.
std::string placed(int position, const std::string& code, const std::string& base = blank16)
{
    std::string command = base;
    // replace grows the string when the code runs past the end; a position below 1 wraps to a huge
    // size_t and, like one above 17, makes replace throw std::out_of_range.
    command.replace(static_cast<size_t>(position - 1), code.size(), code);
    // Cuts a grown string back to the field width, e.g. placed(16, "H5") leaves 15 blanks and "H".
    return command.substr(0, 16);
}

// The third member is true only in colour16x2, and the NoVariant suite expects that geometry and
// the three-row mono16x3 to have no code at all.
const PageGeometry mono16x2{16, 2, false, 100};
const PageGeometry mono16x4{16, 4, false, 100};
const PageGeometry mono20x8{20, 8, false, 100};
const PageGeometry colour16x2{16, 2, true, 100};
const PageGeometry mono16x3{16, 3, false, 100};

// One table row: the inputs handed to encodeValues and the verdict, field and cursor it must
// return; name also becomes the test name through caseName.
struct EncodingCase {
    const char* name;
    PageGeometry geometry;
    std::string code;
    ValueFields fields;
    // 1-based position where the code is asked to go; encodeValues may start it elsewhere, e.g.
    // "P045" asked at 16 starts at 13 so it ends at 16.
    int16_t cursor;
    ValueVerdict verdict;
    std::string command;  // from a blank field; the field as it was unless written
    int16_t cursorAfter;  // the cursor as it was unless written
};

// Case that must pass. start is where the code really begins, which differs from cursor when the
// code is pulled back to end by 16 or, like p1 on two rows, always put at 1. cursorAfter is start
// plus the code's length, wrapping to 1 past 16, so "I9" at 1 leaves 3.
EncodingCase written(const char* name, PageGeometry geometry, std::string code, ValueFields fields,
                     int16_t cursor, int16_t start, const std::string& expected, int16_t cursorAfter)
{
    return {name, geometry, std::move(code), std::move(fields), cursor, ValueVerdict::written,
            placed(start, expected), cursorAfter};
}

// Case that must fail: the cursor is fixed at 3, and a refusal must leave both the blank field and
// that cursor as they were.
EncodingCase refused(const char* name, PageGeometry geometry, std::string code, ValueFields fields)
{
    return {name, geometry, std::move(code), std::move(fields), 3, ValueVerdict::refused, blank16, 3};
}

// Every field is "1", so only the code and the geometry decide that nothing is written.
EncodingCase noCode(const char* name, PageGeometry geometry, std::string code)
{
    return {name, geometry, std::move(code), {"1", "1", "1", "1", "1"}, 3, ValueVerdict::noCode, blank16, 3};
}

class ValueEncoding : public testing::TestWithParam<EncodingCase> {};

// Table cases always start from blank16, so writing over existing characters is checked in its own
// test below.
TEST_P(ValueEncoding, ChecksAndWritesTheCode)
{
    const EncodingCase& c = GetParam();
    const ValueResult result = encodeValues(c.geometry, c.code, c.fields, blank16, c.cursor);
    EXPECT_EQ(result.verdict, c.verdict);
    EXPECT_EQ(result.command, c.command);
    EXPECT_EQ(result.cursor, c.cursorAfter);
}

// googletest needs these names unique within a suite and made only of letters, digits and
// underscores, so a new case must keep to that.
std::string caseName(const testing::TestParamInfo<EncodingCase>& info)
{
    return info.param.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(TwoRows, ValueEncoding, testing::Values(
    written("p0AtCursor9StartsAt7", mono16x2, "p0", {"5", "12", "3", "2", "1"}, 9, 7, "p0005012" "3" "2", 1),
    refused("p0EndBeforeStart", mono16x2, "p0", {"12", "5", "3", "2", "1"}),
    refused("p0SpeedZero", mono16x2, "p0", {"5", "12", "0", "2", "1"}),
    refused("p0StartNoNumber", mono16x2, "p0", {"x", "12", "3", "2", "1"}),
    written("p1AlwaysAtCursor1", mono16x2, "p1", {"7", "5", "12", "3", "2"}, 9, 1, "p1" "007" "005" "012" "3" "2", 14),
    refused("p1RepetitionsZero", mono16x2, "p1", {"7", "5", "12", "3", "0"}),
    refused("p1EndBeforeStart", mono16x2, "p1", {"7", "12", "5", "3", "2"}),
    written("PThreeDigitsAtMost13", mono16x2, "P", {"45", "1", "1", "1", "1"}, 16, 13, "P045", 1),
    refused("PLastThreeDigitsZero", mono16x2, "P", {"1000", "1", "1", "1", "1"}),
    written("HAtCursor16KeepsOnlyH", mono16x2, "H", {"5", "1", "1", "1", "1"}, 16, 16, "H", 1),
    written("HSpeed300IsCharacter255", mono16x2, "H", {"300", "1", "1", "1", "1"}, 3, 3, "H\xFF", 5),
    written("I", mono16x2, "I", {"9", "1", "1", "1", "1"}, 1, 1, "I9", 3),
    written("DTenIsColon", mono16x2, "D", {"10", "1", "1", "1", "1"}, 2, 2, "D:", 4),
    written("TLastPosition", mono16x2, "T", {"25", "4", "1", "1", "1"}, 14, 13, "T254", 1),
    refused("TPositionBeyond", mono16x2, "T", {"26", "4", "1", "1", "1"}),
    written("BAtMost14", mono16x2, "B", {"3", "2", "1", "1", "1"}, 15, 14, "B32", 1),
    written("SBottom", mono16x2, "S", {"2", "5", "1", "1", "1"}, 4, 4, "S251", 8),
    refused("SPositionThree", mono16x2, "S", {"3", "5", "1", "1", "1"}),
    refused("SPositionZero", mono16x2, "S", {"0", "5", "1", "1", "1"}),
    refused("SPositionOfTwoCharacters", mono16x2, "S", {"10", "5", "1", "1", "1"}),
    written("LRotationsFirst", mono16x2, "L", {"3", "2", "1", "1", "1"}, 16, 14, "L32", 1),
    refused("LMoreLinesThanRows", mono16x2, "L", {"3", "3", "1", "1", "1"}),
    written("RNoLines", mono16x2, "R", {"1", "0", "1", "1", "1"}, 1, 1, "R10", 4),
    refused("RMoreLinesThanRows", mono16x2, "R", {"1", "3", "1", "1", "1"}),
    written("FAtMost15", mono16x2, "F", {"300", "1", "1", "1", "1"}, 16, 15, "F\xFF", 1),
    refused("NegativeValue", mono16x2, "H", {"-1", "1", "1", "1", "1"}),
    refused("NegativePositionText", mono16x2, "T", {"-5", "4", "1", "1", "1"})), caseName);

// With four rows p0, p1 and P take four digits, so P refuses 10000, whose last four digits are
// zero, and p1's 2 + 12 + 1 + 1 characters fill the field exactly. H ends at 15 at most here,
// while two rows let it start at 16 with its value cut. K0C asked at 16 starts at 12, so "K0C56"
// ends at 16.
INSTANTIATE_TEST_SUITE_P(FourRows, ValueEncoding, testing::Values(
    written("p0AtMost5", mono16x4, "p0", {"5", "12", "3", "2", "1"}, 9, 5, "p0" "0005" "0012" "3" "2", 1),
    refused("p0EndBeforeStart", mono16x4, "p0", {"5", "4", "3", "2", "1"}),
    written("p1FillsTheField", mono16x4, "p1", {"7", "5", "12", "3", "2"}, 4, 1, "p1" "0007" "0005" "0012" "3" "2", 1),
    refused("p1BackgroundZero", mono16x4, "p1", {"0", "5", "12", "3", "2"}),
    written("P0123", mono16x4, "P", {"123", "1", "1", "1", "1"}, 14, 12, "P0123", 1),
    refused("PLastFourDigitsZero", mono16x4, "P", {"10000", "1", "1", "1", "1"}),
    written("H1U", mono16x4, "H1U", {"2", "1", "1", "1", "1"}, 16, 13, "H1U2", 1),
    written("H1I", mono16x4, "H1I", {"2", "1", "1", "1", "1"}, 1, 1, "H1I2", 5),
    written("HAtMost15", mono16x4, "H", {"5", "1", "1", "1", "1"}, 16, 15, "H5", 1),
    written("I", mono16x4, "I", {"5", "1", "1", "1", "1"}, 16, 15, "I5", 1),
    written("D", mono16x4, "D", {"5", "1", "1", "1", "1"}, 2, 2, "D5", 4),
    written("BPosition2", mono16x4, "B", {"2", "5", "1", "1", "1"}, 16, 13, "B251", 1),
    refused("BPosition3", mono16x4, "B", {"3", "5", "1", "1", "1"}),
    refused("BPosition0", mono16x4, "B", {"0", "5", "1", "1", "1"}),
    written("SPosition4", mono16x4, "S", {"4", "5", "1", "1", "1"}, 1, 1, "S451", 5),
    refused("SPosition5", mono16x4, "S", {"5", "5", "1", "1", "1"}),
    written("LLinesFirst", mono16x4, "L", {"2", "3", "1", "1", "1"}, 16, 14, "L23", 1),
    refused("LMoreLinesThanRows", mono16x4, "L", {"5", "3", "1", "1", "1"}),
    written("RLinesFirst", mono16x4, "R", {"4", "3", "1", "1", "1"}, 1, 1, "R43", 4),
    written("FLines3And4", mono16x4, "F", {"3", "2", "4", "1", "1"}, 16, 13, "F324", 1),
    refused("FLines4And5", mono16x4, "F", {"4", "2", "4", "1", "1"}),
    refused("FFirstLine0", mono16x4, "F", {"0", "1", "4", "1", "1"}),
    refused("FFiveLines", mono16x4, "F", {"1", "5", "4", "1", "1"}),
    written("NAtMost14", mono16x4, "N", {"2", "3", "1", "1", "1"}, 16, 14, "N23", 1),
    refused("NLinesBeyondTheLastRow", mono16x4, "N", {"3", "3", "1", "1", "1"}),
    written("K0CLastPosition", mono16x4, "K0C", {"56", "1", "1", "1", "1"}, 16, 12, "K0C56", 1),
    refused("K0CPositionBeyond", mono16x4, "K0C", {"57", "1", "1", "1", "1"}),
    written("K0FTwoDigits", mono16x4, "K0F", {"7", "1", "1", "1", "1"}, 1, 1, "K0F07", 6),
    written("K1CLastPosition", mono16x4, "K1C", {"16", "1", "1", "1", "1"}, 13, 12, "K1C16", 1),
    refused("K1FPositionBeyond", mono16x4, "K1F", {"17", "1", "1", "1", "1"}),
    written("JBlanksAround", mono16x4, "J", {" 3 ", "1", "1", "1", "1"}, 16, 15, "J3", 1),
    refused("JPosition4", mono16x4, "J", {"4", "1", "1", "1", "1"}),
    written("TLastPosition", mono16x4, "T", {"57", "9", "1", "1", "1"}, 16, 13, "T579", 1),
    refused("TPositionBeyond", mono16x4, "T", {"58", "9", "1", "1", "1"}),
    noCode("OtherDateCode", mono16x4, "H2X"),
    noCode("OtherTemperatureCode", mono16x4, "K0X")), caseName);

// The page is 20 wide, but the field stays 16. T writes its horizontal position as one character,
// so 12 becomes '<' in "T8<3". K0C writes its fields as typed and is cut to five characters, so 8
// and 12 give "K0C81". H1U, written on four rows, has no code here.
INSTANTIATE_TEST_SUITE_P(EightRows, ValueEncoding, testing::Values(
    written("p0", mono20x8, "p0", {"5", "12", "3", "2", "1"}, 1, 1, "p0" "0005" "0012" "3" "2", 13),
    written("p1", mono20x8, "p1", {"7", "5", "12", "3", "2"}, 4, 1, "p1" "0007" "0005" "0012" "3" "2", 1),
    written("P", mono20x8, "P", {"9", "1", "1", "1", "1"}, 1, 1, "P0009", 6),
    noCode("H1UAddsNothing", mono20x8, "H1U"),
    written("H1I", mono20x8, "H1I", {"5", "1", "1", "1", "1"}, 16, 13, "H1I5", 1),
    written("H", mono20x8, "H", {"5", "1", "1", "1", "1"}, 16, 15, "H5", 1),
    written("I", mono20x8, "I", {"5", "1", "1", "1", "1"}, 1, 1, "I5", 3),
    written("D", mono20x8, "D", {"5", "1", "1", "1", "1"}, 1, 1, "D5", 3),
    written("BPosition4", mono20x8, "B", {"4", "5", "1", "1", "1"}, 16, 13, "B451", 1),
    refused("BPosition5", mono20x8, "B", {"5", "5", "1", "1", "1"}),
    written("SPosition8", mono20x8, "S", {"8", "5", "1", "1", "1"}, 16, 13, "S851", 1),
    refused("SPosition9", mono20x8, "S", {"9", "5", "1", "1", "1"}),
    written("LLinesFirst", mono20x8, "L", {"2", "3", "1", "1", "1"}, 1, 1, "L23", 4),
    written("R", mono20x8, "R", {"8", "3", "1", "1", "1"}, 1, 1, "R83", 4),
    refused("RMoreLinesThanRows", mono20x8, "R", {"9", "3", "1", "1", "1"}),
    written("FLastLine", mono20x8, "F", {"8", "1", "1", "1", "1"}, 1, 1, "F811", 5),
    refused("FLinesBeyondTheLastRow", mono20x8, "F", {"8", "2", "1", "1", "1"}),
    written("N", mono20x8, "N", {"1", "8", "1", "1", "1"}, 1, 1, "N18", 4),
    written("K0CAsTypedCutToFive", mono20x8, "K0C", {"8", "12", "1", "1", "1"}, 16, 12, "K0C81", 1),
    refused("K0CVerticalBeyond", mono20x8, "K0C", {"9", "1", "1", "1", "1"}),
    refused("K0FHorizontalBeyond", mono20x8, "K0F", {"1", "13", "1", "1", "1"}),
    written("K1FAsTyped", mono20x8, "K1F", {"8", "1", "1", "1", "1"}, 1, 1, "K1F8", 5),
    refused("K1CVerticalBeyond", mono20x8, "K1C", {"9", "1", "1", "1", "1"}),
    written("JPosition8", mono20x8, "J", {"8", "1", "1", "1", "1"}, 1, 1, "J8", 3),
    refused("JPosition5", mono20x8, "J", {"5", "1", "1", "1", "1"}),
    written("TVerticalAndHorizontal", mono20x8, "T", {"8", "12", "3", "1", "1"}, 16, 13, "T8<3", 1),
    refused("TVertical0", mono20x8, "T", {"0", "1", "3", "1", "1"}),
    refused("TVertical9", mono20x8, "T", {"9", "1", "3", "1", "1"}),
    refused("THorizontalBeyond", mono20x8, "T", {"1", "13", "3", "1", "1"})), caseName);

// P is written on two, four and eight rows, yet gets noCode on a colour page and on a three-row
// one.
INSTANTIATE_TEST_SUITE_P(NoVariant, ValueEncoding, testing::Values(
    noCode("ColourDisplay", colour16x2, "P"),
    noCode("ThreeRows", mono16x3, "P")), caseName);
// clang-format on

TEST(ValueEncoding, CodesAreWrittenOverTheFieldAndCut)
{
    // Cursor 14 is too late for the five characters of "K0C56", so the code starts at 12, keeping
    // a to k and replacing the rest.
    const ValueResult result =
        encodeValues(mono16x4, "K0C", {"56", "1", "1", "1", "1"}, letters, 14);
    EXPECT_EQ(result.command, "abcdefghijkK0C56");
    // 57 is one past the K0C limit of 56, so the refusal hands back the given field and cursor.
    const ValueResult refusal = encodeValues(mono16x4, "K0C", {"57", "1", "1", "1", "1"}, letters, 14);
    EXPECT_EQ(refusal.command, letters);
    EXPECT_EQ(refusal.cursor, 14);
}

TEST(ValueEncoding, ARefusalNamesTheFirstFailedFieldAndWhatItAccepts)
{
    // Each row names the 1-based index of the first field expected to fail and the accepts text.
    // p1 with start 12 and end 5 fails field 3 because the end must reach the start. Ranges follow
    // the geometry: B takes 1 to 2 on four rows but 1 to 4 on eight, and a 4-wide page leaves K1C
    // no value.
    const struct Case {
        PageGeometry geometry;
        const char* code;
        ValueFields fields;
        int field;
        const char* accepts;
    } cases[] = {
        {mono16x2, "p0", {"12", "5", "3", "2", "1"}, 2, "12 or more"},
        {mono16x2, "p0", {"5", "12", "0", "2", "1"}, 3, "1 or more"},
        {mono16x2, "p0", {"x", "12", "3", "2", "1"}, 1, "1 or more"},
        {mono16x2, "p1", {"7", "12", "5", "3", "2"}, 3, "12 or more"},
        {mono16x2, "P", {"1000", "1", "1", "1", "1"}, 1, "1 to 999"},
        {mono16x2, "T", {"26", "1", "1", "1", "1"}, 1, "0 to 25"},
        {mono16x2, "S", {"3", "1", "1", "1", "1"}, 1, "one digit from 1 to 2"},
        {mono16x2, "L", {"1", "3", "1", "1", "1"}, 2, "0 to 2"},
        {mono16x2, "H", {"-1", "1", "1", "1", "1"}, 1, "0 or more"},           // negative, no check of its own
        {mono16x2, "T", {"5", "-2", "1", "1", "1"}, 2, "0 or more"},
        {mono16x2, "T", {"-5", "1", "1", "1", "1"}, 1, "0 to 25"},             // negative, with its range
        {mono16x4, "P", {"0", "1", "1", "1", "1"}, 1, "1 to 9999"},
        {mono16x4, "B", {"3", "1", "1", "1", "1"}, 1, "1 to 2"},
        {mono16x4, "F", {"5", "1", "1", "1", "1"}, 1, "1 to 4"},
        {mono16x4, "F", {"4", "2", "1", "1", "1"}, 2, "1 to 1"},
        {mono16x4, "N", {"2", "0", "1", "1", "1"}, 2, "1 to 4"},
        {mono16x4, "K0C", {"57", "1", "1", "1", "1"}, 1, "0 to 56"},
        {mono16x4, "K1F", {"17", "1", "1", "1", "1"}, 1, "0 to 16"},
        {mono16x4, "J", {"4", "1", "1", "1", "1"}, 1, "1, 2 or 3"},
        {mono16x4, "L", {"5", "1", "1", "1", "1"}, 1, "0 to 4"},
        {mono20x8, "J", {"5", "1", "1", "1", "1"}, 1, "1, 2, 3, 4 or 8"},
        {mono20x8, "T", {"9", "1", "1", "1", "1"}, 1, "1 to 8"},
        {mono20x8, "T", {"8", "13", "1", "1", "1"}, 2, "1 to 12"},
        {mono20x8, "K0C", {"8", "13", "1", "1", "1"}, 2, "0 to 12"},
        {mono20x8, "B", {"5", "1", "1", "1", "1"}, 1, "1 to 4"},
        {PageGeometry{4, 4, false, 100}, "K1C", {"0", "1", "1", "1", "1"}, 1, "no value on this display"},
    };
    for (const Case& c : cases) {
        // Rows have no names, so the trace labels a failure with the code and the first two
        // fields.
        SCOPED_TRACE(std::string(c.code) + " " + c.fields[0] + " " + c.fields[1]);
        const ValueResult result = encodeValues(c.geometry, c.code, c.fields, blank16, 3);
        // ASSERT returns from the whole test, so a row that is not refused stops the loop before
        // its refusal fields are read.
        ASSERT_EQ(result.verdict, ValueVerdict::refused);
        EXPECT_EQ(result.refusal.field, c.field);
        EXPECT_EQ(result.refusal.accepts, c.accepts);
    }
}

struct CharacterCase {
    long long value;
    char valueCharacter;
    char digitCharacter;
};

TEST(ValueEncoding, CharactersOfValues)
{
    // For small numbers both add the value to '0', so 10 gives ':' and 12 gives '<'. They part at
    // 208, where '0' plus 208 is 256: valueChar stays at character 255 while digitChar wraps to 0,
    // and 300 gives 348 - 256 = 92.
    const CharacterCase cases[] = {{0, '0', '0'},          {9, '9', '9'},          {10, ':', ':'},
                                   {12, '<', '<'},         {207, '\xFF', '\xFF'},  {208, '\xFF', '\x00'},
                                   {300, '\xFF', '\x5C'}};
    for (const CharacterCase& c : cases) {
        EXPECT_EQ(valueChar(c.value), c.valueCharacter) << c.value;
        EXPECT_EQ(digitChar(c.value), c.digitCharacter) << c.value;
    }
}

TEST(ValueEncoding, DigitsKeepTheLastCharacters)
{
    // Each pads with leading zeros to its width and keeps only the last characters of a longer
    // string, so digits3("1234") is "234". An empty string gives "0" from digits2, not "00".
    const std::pair<std::string, std::string> cases[] = {
        {digits2("5"), "05"},     {digits2("123"), "23"}, {digits2(""), "0"},
        {digits3("7"), "007"},    {digits3("1234"), "234"}, {digits3("45"), "045"},
        {digits4("7"), "0007"},   {digits4("12345"), "2345"}};
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(ValueEncoding, CursorAdvancesAndWraps)
{
    // Adds the length to the position and wraps past 16 back to 1, so 15 + 1 stays 16 but 7 + 10 =
    // 17 becomes 1.
    EXPECT_EQ(cursorAfter(1, 2), 3);
    EXPECT_EQ(cursorAfter(15, 1), 16);
    EXPECT_EQ(cursorAfter(16, 1), 1);
    EXPECT_EQ(cursorAfter(7, 10), 1);
}

}  // namespace
