/*
 * Tests readScheduleLines, which reads a schedule file into a fixed array of scheduleLineCount
 * lines without quotes, and the two row readers, which turn one line into an active flag, eight
 * optional time fields and an optional page range. readScheduleRow reads 25-character lines with
 * 3-digit page fields. readScheduleRowLegacy reads 27-character lines with 4-digit page fields and
 * expects the marker at index 26. A blank field reads as nullopt.
 */
#include "varo/link/schedule_rows.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::array<std::string, scheduleLineCount>;
using Field = std::optional<int16_t>;
constexpr Field none = std::nullopt;  // a blank field

// "010108:00123118:00" read as month, day, hour and minute for the start, then for the end: 1 Jan
// 08:00 to 31 Dec 18:00.
const std::array<Field, 8> newYearToNewYearsEve = {1, 1, 8, 0, 12, 31, 18, 0};

TEST(ScheduleRows, ReadsAll41LinesOfAFile)
{
    TempDir dir;
    writeFileBytes(dir.file("time.sch"), fixtureBytes("schedule_25.sch"));
    Lines lines;
    EXPECT_EQ(readScheduleLines(dir.file("time.sch"), lines), 0);
    EXPECT_EQ(lines[0], std::string(25, ' '));
    EXPECT_EQ(lines[1], "010108:00123118:00012300*");
    EXPECT_EQ(lines[2], "031510:30031512:00  1  2 ");
    EXPECT_EQ(lines[40], std::string(25, ' '));
}

TEST(ScheduleRows, LinesTheFileDoesNotHoldAreEmptyAndInactive)
{
    TempDir dir;
    writeFileBytes(dir.file("time.sch"), fixtureBytes("schedule_short.sch"));  // 5 lines
    Lines lines;
    // Lines the file does not reach are reset to "" rather than keeping stale text, and "" reads
    // as inactive with either reader.
    lines.fill("stale line of an earlier, longer file   *");
    EXPECT_EQ(readScheduleLines(dir.file("time.sch"), lines), 0);
    EXPECT_EQ(lines[1], "010108:00123118:00012300*");
    EXPECT_EQ(lines[2], "not quoted");
    // Text outside quotes and leading spaces are kept as they stand.
    EXPECT_EQ(lines[4], "  ab");
    for (size_t i = 5; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], "") << i;
        EXPECT_FALSE(readScheduleRow(lines[i]).active) << i;
        EXPECT_FALSE(readScheduleRowLegacy(lines[i]).active) << i;
    }
}

TEST(ScheduleRows, LinesAfterTheFirst41AreNotRead)
{
    TempDir dir;
    writeFileBytes(dir.file("time.sch"), fixtureBytes("schedule_27.sch") + "\"extra\"\r\n");
    Lines lines;
    EXPECT_EQ(readScheduleLines(dir.file("time.sch"), lines), 0);
    EXPECT_EQ(lines[40], std::string(27, ' '));
}

TEST(ScheduleRows, AFileThatCannotBeReadLeavesEveryLineEmpty)
{
    TempDir dir;
    // A missing file and a directory both return nonzero and leave all 41 lines empty.
    for (const std::string& path : {dir.file("missing.sch"), dir.path()}) {
        Lines lines;
        lines.fill("x");
        EXPECT_NE(readScheduleLines(path, lines), 0) << path;
        EXPECT_EQ(lines, Lines{}) << path;
    }
}

// One parsed line: which reader to use and the fields it must yield.
struct RowCase {
    std::string line;
    bool legacy;
    bool active;
    std::array<Field, 8> timeFields;
    Field pageStart;
    Field pageEnd;
};

class ScheduleRowReading : public testing::TestWithParam<RowCase> {};

TEST_P(ScheduleRowReading, GivesTheFieldsOfTheRow)
{
    const RowCase& c = GetParam();
    ScheduleRow row = c.legacy ? readScheduleRowLegacy(c.line) : readScheduleRow(c.line);
    EXPECT_EQ(row.active, c.active);
    EXPECT_EQ(row.timeFields, c.timeFields);
    EXPECT_EQ(row.pageStart, c.pageStart);
    EXPECT_EQ(row.pageEnd, c.pageEnd);
}

const std::array<Field, 8> allBlank = {};

// The same 25-character line gives pages 12 and 300 as a 25-character row. Read as legacy it gives
// 123 and 0 and is inactive, since index 26 is past its end. A line cut short, as in "ab*", yields
// 0 for each missing field, not nullopt.
INSTANTIATE_TEST_SUITE_P(
    ScheduleFileRows, ScheduleRowReading,
    testing::Values(
        // Types 1 to 5: 25 characters, page fields 012 and 300.
        RowCase{"010108:00123118:00012300*", false, true, newYearToNewYearsEve, 12, 300},
        // Legacy: 27 characters, page fields 0012 and 0300 name the same pages.
        RowCase{"010108:00123118:0000120300*", true, true, newYearToNewYearsEve, 12, 300},
        // A 2-row display's row seen by the legacy transfer: no marker at 27.
        RowCase{"010108:00123118:00012300*", true, false, newYearToNewYearsEve, 123, 0},
        // Blank fields are nothing; blanks inside a field are ignored.
        RowCase{"    07:30           1300*", false, true, {none, none, 7, 30, none, none, none, none}, 1, 300},
        RowCase{"                 1      *", false, true, {none, none, none, none, none, none, none, 1}, none, none},
        RowCase{"                           ", true, false, allBlank, none, none},
        // Not active without the marker, whatever the fields hold.
        RowCase{"031510:30031512:00  1  2 ", false, false, {3, 15, 10, 30, 3, 15, 12, 0}, 1, 2},
        // A field without digits counts 0; a field cut off by the end of the line is not blank.
        RowCase{"ab*", false, true, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0}));

}  // namespace
