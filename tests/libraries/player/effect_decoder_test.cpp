// The decoder against lumo's encoder: every code of the three variants, every
// value of every field of the value dialog (the other fields at the dialog's
// "1"), written by the encoder and read back by the decoder.

#include "text_pages/command_encoding.h"
#include "text_pages/command_tables.h"
#include "player/effect_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <functional>

namespace {

using K = EffectKind;

// What the written field keeps of a value typed into a dialog field.
enum class Kept {
    whole,         // the value itself
    saturated,     // one character from 48 up: 207 and above are written as 207
    lastDigits2,   // the last two, three or four digits
    lastDigits3,
    lastDigits4,
    firstDigit,    // the value typed and cut: its first digit
};

// Examples: saturated turns 300 into 207, lastDigits3 turns 1234 into 234, and firstDigit turns 17
// into "17" and so 1.
int kept(Kept how, int value)
{
    switch (how) {
    case Kept::whole: return value;
    case Kept::saturated: return std::min(value, 207);
    case Kept::lastDigits2: return value % 100;
    case Kept::lastDigits3: return value % 1000;
    case Kept::lastDigits4: return value % 10000;
    case Kept::firstDigit: return std::stoi(std::to_string(value).substr(0, 1));
    }
    return value;
}

// One dialog field of a code. Each value from 0 to highest is typed into it, and kept says what
// the decoder must give back for that value.
struct Field {
    int highest;  // values 0 to highest are typed
    Kept kept;
};

// One code on one display variant: the display's rows and characters, the letters the encoder
// writes, the kind the decoder must report, and the code's dialog fields in order.
struct RoundTrip {
    int rows, chars;
    const char* code;
    K kind;
    std::vector<Field> fields;
};

// Typing beyond what a field holds reaches the saturated and cut cases.
constexpr int kValues = 300;    // beyond the 207 a value character holds
constexpr int kNumbers = 10000; // beyond four digits

const Field value{kValues, Kept::saturated};
// Values the encoder does not take are refused, and the round trip skips refused values.
const Field digit{12, Kept::whole};  // positions and lines: one character
const Field three{kNumbers, Kept::lastDigits3};
const Field four{kNumbers, Kept::lastDigits4};
const Field two{kNumbers, Kept::lastDigits2};

// Must hold every code the value dialog offers on each variant.
// TheRoundTripsHoldEveryCodeOfTheCommandList checks this, with 12, 20 and 19 codes for 2, 4 and 8
// rows.
const RoundTrip kRoundTrips[] = {
    // 2 rows, 20 characters
    {2, 20, "p0", K::animation, {three, three, value, value}},
    {2, 20, "p1", K::animationOnBackground, {three, three, three, value, value}},
    {2, 20, "P", K::graphic, {three}},
    {2, 20, "H", K::date, {value}},
    {2, 20, "I", K::time, {value}},
    {2, 20, "T", K::smallTime, {two, value}},
    {2, 20, "D", K::delay, {value}},
    {2, 20, "B", K::scanning, {value, value}},
    {2, 20, "S", K::smallScanning, {digit, value, value}},
    {2, 20, "L", K::rotateLeft, {value, digit}},
    {2, 20, "R", K::rotateRight, {value, digit}},
    {2, 20, "F", K::flashing, {value}},
    // 4 rows, 32 characters: positions of three digits are written with two
    {4, 32, "p0", K::animation, {four, four, value, value}},
    {4, 32, "p1", K::animationOnBackground, {four, four, four, value, value}},
    {4, 32, "P", K::graphic, {four}},
    {4, 32, "H1U", K::dateAndTime, {value}},
    {4, 32, "H1I", K::dateAndTime, {value}},
    {4, 32, "H", K::date, {value}},
    {4, 32, "I", K::time, {value}},
    {4, 32, "D", K::delay, {value}},
    {4, 32, "B", K::scanning, {digit, value, value}},
    {4, 32, "S", K::smallScanning, {digit, value, value}},
    {4, 32, "L", K::rotateLeft, {digit, value}},
    {4, 32, "R", K::rotateRight, {digit, value}},
    {4, 32, "F", K::flashing, {digit, digit, value}},
    {4, 32, "N", K::negative, {digit, digit}},
    {4, 32, "K0C", K::temperature, {two}},
    {4, 32, "K0F", K::temperature, {two}},
    {4, 32, "K1C", K::temperature, {two}},
    {4, 32, "K1F", K::temperature, {two}},
    {4, 32, "J", K::bigCharacters, {digit}},
    {4, 32, "T", K::smallTime, {two, value}},
    // 8 rows, 24 characters: a column of two digits is cut to its first
    {8, 24, "p0", K::animation, {four, four, value, value}},
    {8, 24, "p1", K::animationOnBackground, {four, four, four, value, value}},
    {8, 24, "P", K::graphic, {four}},
    {8, 24, "H1I", K::dateAndTime, {value}},
    {8, 24, "H", K::date, {value}},
    {8, 24, "I", K::time, {value}},
    {8, 24, "D", K::delay, {value}},
    {8, 24, "B", K::scanning, {digit, value, value}},
    {8, 24, "S", K::smallScanning, {digit, value, value}},
    {8, 24, "L", K::rotateLeft, {digit, value}},
    {8, 24, "R", K::rotateRight, {digit, value}},
    {8, 24, "F", K::flashing, {digit, digit, value}},
    {8, 24, "N", K::negative, {digit, digit}},
    {8, 24, "K0C", K::temperature, {digit, {20, Kept::firstDigit}}},
    {8, 24, "K0F", K::temperature, {digit, {20, Kept::firstDigit}}},
    {8, 24, "K1C", K::temperature, {digit}},
    {8, 24, "K1F", K::temperature, {digit}},
    {8, 24, "J", K::bigCharacters, {digit}},
    {8, 24, "T", K::smallTime, {digit, digit, value}},
};

// The empty command field of 16 characters that each code is written into.
const std::string kBlankField(16, ' ');

// Names the variant, the code and the typed fields for failure messages.
std::string describe(const RoundTrip& trip, const ValueFields& fields)
{
    std::string text = std::to_string(trip.rows) + " rows, " + trip.code + " with";
    for (size_t i = 0; i < trip.fields.size(); ++i) text += " " + fields[i];
    return text;
}

TEST(EffectDecoder, ReadsBackEveryValueTheDialogAcceptsForEveryCode)
{
    for (const RoundTrip& trip : kRoundTrips) {
        const PageGeometry geometry{static_cast<int16_t>(trip.chars), static_cast<int16_t>(trip.rows), false, 100};
        // Every value of one field is typed while the others stay at "1". Values the encoder does
        // not write are skipped, but each field must accept at least one.
        for (size_t field = 0; field < trip.fields.size(); ++field) {
            int accepted = 0;
            for (int typed = 0; typed <= trip.fields[field].highest; ++typed) {
                ValueFields fields{"1", "1", "1", "1", "1"};
                fields[field] = std::to_string(typed);
                const ValueResult written = encodeValues(geometry, trip.code, fields, kBlankField, 1);
                if (written.verdict != ValueVerdict::written) continue;
                ++accepted;
                // The decoder gets the same characters and rows as the encoder, and no colour.
                const DecodedCommands decoded = decodeCommands(written.command, trip.chars, trip.rows, false);
                const std::string what = describe(trip, fields) + " written as \"" + written.command + "\"";
                ASSERT_FALSE(decoded.problem) << what << ": " << problemText(*decoded.problem);
                ASSERT_EQ(decoded.codes.size(), 1u) << what;
                const EffectCode& code = decoded.codes[0];
                EXPECT_EQ(code.code, trip.code) << what;
                EXPECT_EQ(code.kind, trip.kind) << what;
                EXPECT_EQ(code.position, 1) << what;
                // Written at cursor 1, the code starts at position 1, and its length is the
                // distance the cursor moved: a code of 2 characters leaves the cursor at 3, so its
                // length is 2.
                EXPECT_EQ(code.length, written.cursor == 1 ? 16 : written.cursor - 1) << what;  // the cursor goes back to 1 after 16
                std::vector<int> expected;
                for (size_t i = 0; i < trip.fields.size(); ++i)
                    expected.push_back(i == field ? kept(trip.fields[i].kept, typed) : 1);
                ASSERT_EQ(code.values, expected) << what;
            }
            EXPECT_GT(accepted, 0) << trip.rows << " rows, " << trip.code << ": no value of field " << field + 1;
        }
    }
}

TEST(EffectDecoder, TheRoundTripsHoldEveryCodeOfTheCommandList)
{
    // Every command letter from '!' to '~' is tried with each suffix the variants use, and each
    // item goes through itemAction. The display is 20 characters wide and only the rows vary.
    for (int rows : {2, 4, 8}) {
        const PageGeometry geometry{20, static_cast<int16_t>(rows), false, 100};
        std::set<std::string> dialogCodes;
        for (int command = '!'; command <= '~'; ++command) {
            for (const char* rest : {"", "0", "1", "0C", "0F", "1C", "1F", "1U", "1I"}) {
                const std::string item = std::string("*") + static_cast<char>(command) + rest;
                const ItemAction action = itemAction(geometry, item);
                // A direct code must decode as exactly one directCode.
                if (action.kind == ItemKind::directCode) {
                    const DecodedCommands decoded = decodeCommands(action.code, 20, rows, false);
                    ASSERT_EQ(decoded.codes.size(), 1u) << rows << " rows, " << item;
                    EXPECT_EQ(decoded.codes[0].kind, K::directCode) << rows << " rows, " << item;
                }
                if (action.kind != ItemKind::valueDialog) continue;
                const ValueResult written = encodeValues(geometry, action.code, {"1", "1", "1", "1", "1"}, kBlankField, 1);
                if (written.verdict == ValueVerdict::noCode) continue;  // H1U on 8 rows
                // Each value dialog code must have a row in kRoundTrips for this number of rows.
                const bool held = std::any_of(std::begin(kRoundTrips), std::end(kRoundTrips), [&](const RoundTrip& trip) {
                    return trip.rows == rows && trip.code == action.code;
                });
                EXPECT_TRUE(held) << rows << " rows: " << action.code << " is not in the round trips";
                dialogCodes.insert(action.code);
            }
        }
        // The counts equal the rows kRoundTrips holds for 2, 4 and 8 rows.
        EXPECT_EQ(dialogCodes.size(), rows == 2 ? 12u : rows == 4 ? 20u : 19u) << rows << " rows";
    }
}

TEST(EffectDecoder, ReadsCodesOneAfterAnotherAtTheEncodersPositions)
{
    // Variant 2: p0 (start 5, end 12, speed 3, repetitions 2) at position 7,
    // after a delay, a blank and a direct code.
    std::string field = kBlankField;
    // On 2 rows, the start and end of p0 are written with three digits each.
    const PageGeometry geometry{20, 2, false, 100};
    field = encodeValues(geometry, "D", {"4", "1", "1", "1", "1"}, field, 1).command;
    // Index 4 and 5 of the field, which are positions 5 and 6, get the direct code C0. This leaves
    // blanks at positions 3 and 4.
    field.replace(4, 2, "C0");
    field = encodeValues(geometry, "p0", {"5", "12", "3", "2", "1"}, field, 9).command;
    // p0 is followed by start 005, end 012, speed 3 and repetitions 2; the fifth dialog value is
    // not written.
    ASSERT_EQ(field, "D4  C0p00050123" "2");
    const DecodedCommands decoded = decodeCommands(field, 20, 2, false);
    ASSERT_FALSE(decoded.problem);
    ASSERT_EQ(decoded.codes.size(), 3u);
    // Positions count from 1, and the two blanks produce no code, so three codes are read.
    EXPECT_EQ(decoded.codes[0].value(EffectValue::seconds), 4);
    EXPECT_EQ(decoded.codes[1].kind, K::directCode);
    EXPECT_EQ(decoded.codes[1].code, "C0");
    EXPECT_EQ(decoded.codes[1].position, 5);
    EXPECT_EQ(decoded.codes[2].position, 7);
    EXPECT_EQ(decoded.codes[2].value(EffectValue::startGraphic), 5);
    EXPECT_EQ(decoded.codes[2].value(EffectValue::endGraphic), 12);
    EXPECT_EQ(decoded.codes[2].value(EffectValue::speed), 3);
    EXPECT_EQ(decoded.codes[2].value(EffectValue::repetitions), 2);
}

// codesRead counts the codes decoded before the problem. position is the 1-based place of the
// problem, and text is the exact message.
struct BadField {
    int rows;
    bool colour;
    std::string field;
    size_t codesRead;       // codes read before the problem
    int position;           // where the problem is
    const char* text;
};

// In "D5Z", the D of 5 seconds is read, then Z at position 3 is unknown. A field whose last
// character starts a code has no room for its values. On a colour display, or one of 3 rows,
// nothing is read, and the position is that of the first character that is not blank.
const BadField kBadFields[] = {
    {2, false, "X", 0, 1, "unknown code 'X'"},
    {2, false, "D5Z", 1, 3, "unknown code 'Z'"},
    {2, false, "D5\xC8", 1, 3, "unknown code the character 200"},
    {2, false, "Q0", 0, 1, "unknown code 'Q'"},                // a direct code of 4 and 8 rows only
    {4, false, "C0", 0, 1, "unknown code 'C'"},                // a direct code of 2 rows only
    {4, false, "p2000100021", 0, 1, "unknown code 'p2'"},
    {4, false, "K2C05", 0, 1, "unknown code 'K2C'"},
    {8, false, "H1U5", 1, 3, "unknown code 'U'"},              // not a code of 8 rows: H of 1 second, then U
    {2, false, "P01", 0, 4, "P at position 1: a blank is not a digit (3 digits needed)"},
    {4, false, "P00x1", 0, 4, "P at position 1: 'x' is not a digit (4 digits needed)"},
    {2, false, "D/", 0, 2, "D at position 1: '/' is no value (values are written from '0' on)"},
    {2, false, "               D", 0, 16, "the field ends before the values of D"},
    {4, false, "            p000", 0, 13, "the field ends before the values of p0"},
    {2, false, "               C", 0, 16, "the field ends before the character of the direct code C"},
    {4, false, "P0000", 0, 1, "P: graphic pages are numbered from 1"},
    {4, false, "p000010002" "01", 0, 1, "p0: the speed of an animation is at least 1"},
    {4, false, "S511", 0, 1, "S: row 5 is not one of 1 to 4"},
    {4, false, "B311", 0, 1, "B: position 3 is not one of 1 to 2"},
    {4, false, "F422", 0, 1, "F: 2 lines from line 4 do not fit the display's 4"},
    {4, false, "N03", 0, 1, "N: line 0 is not one of the display's 4"},
    {4, false, "L53", 0, 1, "L: lines from the bottom: 5 is beyond 4"},
    {4, false, "J4", 0, 1, "J: position 4 is not one of 1, 2, 3"},
    {8, false, "J5", 0, 1, "J: position 5 is not one of 1, 2, 3, 4, 8"},
    {4, false, "T991", 0, 1, "T: position 99 is beyond 57"},
    {4, true, "D5", 0, 1,
     "the command field is not played: the effect codes are known for monochrome displays of 2, 4 and 8 rows, "
     "not for colour displays"},
    {3, false, "  D5", 0, 3,
     "the command field is not played: the effect codes are known for monochrome displays of 2, 4 and 8 rows, "
     "not for displays of 3 rows"},
};

TEST(EffectDecoder, ReportsUnknownAndMalformedCodesAndStopsThere)
{
    for (const BadField& bad : kBadFields) {
        // Every field is decoded for a display 16 characters wide.
        const DecodedCommands decoded = decodeCommands(bad.field, 16, bad.rows, bad.colour);
        ASSERT_TRUE(decoded.problem) << bad.field;
        EXPECT_EQ(decoded.codes.size(), bad.codesRead) << bad.field;
        EXPECT_EQ(decoded.problem->position, bad.position) << bad.field;
        EXPECT_EQ(decoded.problem->text, bad.text) << bad.field;
    }
}

TEST(EffectDecoder, TheSameCharactersAreOtherCodesOnOtherVariants)
{
    // "H1I5": on 2 rows the date for 1 second, then the time for 5; on 4 rows
    // the date and time for 5 seconds.
    const DecodedCommands twoRows = decodeCommands("H1I5", 20, 2, false);
    ASSERT_EQ(twoRows.codes.size(), 2u);
    EXPECT_EQ(twoRows.codes[0].kind, K::date);
    EXPECT_EQ(twoRows.codes[1].kind, K::time);
    EXPECT_EQ(twoRows.codes[1].value(EffectValue::seconds), 5);
    const DecodedCommands fourRows = decodeCommands("H1I5", 16, 4, false);
    ASSERT_EQ(fourRows.codes.size(), 1u);
    EXPECT_EQ(fourRows.codes[0].kind, K::dateAndTime);
    EXPECT_EQ(fourRows.codes[0].value(EffectValue::seconds), 5);
    // A blank field, and characters below 32, hold no codes and no problem.
    const DecodedCommands blank = decodeCommands(std::string("\t\r") + std::string(14, ' '), 16, 4, false);
    EXPECT_TRUE(blank.codes.empty());
    EXPECT_FALSE(blank.problem);
}

}  // namespace
