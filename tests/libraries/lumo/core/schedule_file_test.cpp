/*
 * Checks how schedule rows are written to and read from a schedule file. Writing must give the
 * fixture bytes for 25- and 27-character rows, and reading those fixtures must give the same rows
 * back. Further cases cover short files, files with extra lines, unreadable paths, bytes above
 * 127, and saves that replace or fail to replace a file. Each test uses a fresh TempDir and a
 * VirtualHost whose messages record what the user would be shown.
 */
#include "lumo/core/schedule_file.h"

#include "platform/virtual_host.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace {

// The rows of the fixture schedule_<length>.sch: entry 1 active, naming pages
// 12 to 300; entry 2 filled but not active; all else blank.
ScheduleRows fixtureRows(int16_t length)
{
    ScheduleRows rows;
    rows.fill(std::string(static_cast<size_t>(length), ' '));
    // Any length other than 25 takes the 27-character branch. In the 25 form the pages have 3
    // digits (012, 300) and the marker is character 25; in the 27 form they have 4 (0012, 0300)
    // and the marker is character 27.
    if (length == 25) {
        rows[1] = "010108:00123118:00012300*";
        rows[2] = "031510:30031512:00  1  2 ";
    } else {
        rows[1] = "010108:00123118:0000120300*";
        rows[2] = "031510:30031512:00   1   2 ";
    }
    return rows;
}

// Only ever compared with one-name lists, so the unspecified order of directory_iterator does not
// matter.
std::vector<std::string> folderEntries(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    return names;
}

TEST(ScheduleFile, RowsHave25CharactersFor2RowsElse27)
{
    // Only 2 display rows give 25-character rows; 1, 3, 4 and 16 all give 27.
    const std::pair<int16_t, int16_t> cases[] = {{2, 25}, {1, 27}, {3, 27}, {4, 27}, {16, 27}};
    for (auto [displayRows, length] : cases) EXPECT_EQ(rowLength(displayRows), length) << displayRows;
}

class ScheduleFileOfRowLength : public testing::TestWithParam<int16_t> {
protected:
    // Parameter 25 names schedule_25.sch and 27 names schedule_27.sch.
    std::string fixture() const { return "schedule_" + std::to_string(GetParam()) + ".sch"; }
};

TEST_P(ScheduleFileOfRowLength, WritesOneQuotedRowPerLineWithCrLf)
{
    TempDir dir;
    VirtualHost host;
    EXPECT_TRUE(writeScheduleFile(dir.file("time.sch"), fixtureRows(GetParam()), host));
    EXPECT_EQ(readFileBytes(dir.file("time.sch")), fixtureBytes(fixture()));
    EXPECT_TRUE(host.messages.empty());
}

// Rows of only spaces must come back as spaces, neither shortened nor emptied.
TEST_P(ScheduleFileOfRowLength, ReadsTheRowsWithTheirBlanks)
{
    TempDir dir;
    VirtualHost host;
    writeFileBytes(dir.file("time.sch"), fixtureBytes(fixture()));
    ScheduleRows rows;
    EXPECT_TRUE(readScheduleFile(dir.file("time.sch"), rows, host));
    EXPECT_EQ(rows, fixtureRows(GetParam()));
    EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Lengths, ScheduleFileOfRowLength, testing::Values(25, 27));

// Only rows 0 to 4 take lines of schedule_short.sch; the rest keep "old", and the read still
// succeeds. Row 2 shows an unquoted line taken as it stands, and row 4 keeps its leading blanks.
TEST(ScheduleFile, RowsTheFileDoesNotReachKeepTheirContents)
{
    TempDir dir;
    VirtualHost host;
    writeFileBytes(dir.file("time.sch"), fixtureBytes("schedule_short.sch"));
    ScheduleRows rows;
    rows.fill("old");
    EXPECT_TRUE(readScheduleFile(dir.file("time.sch"), rows, host));
    ScheduleRows expected;
    expected.fill("old");
    expected[0] = "row zero";
    expected[1] = "010108:00123118:00012300*";
    expected[2] = "not quoted";
    expected[3] = "0101\xe9";
    expected[4] = "  ab";
    EXPECT_EQ(rows, expected);
}

TEST(ScheduleFile, OnlyTheFirst41LinesAreRead)
{
    TempDir dir;
    VirtualHost host;
    // One quoted line after the whole fixture; the rows must still equal the fixture's, so the
    // extra line is ignored.
    std::string content = fixtureBytes("schedule_25.sch") + "\"extra line\"\r\n";
    writeFileBytes(dir.file("time.sch"), content);
    ScheduleRows rows;
    EXPECT_TRUE(readScheduleFile(dir.file("time.sch"), rows, host));
    EXPECT_EQ(rows, fixtureRows(25));
}

// A missing file and a path that is a folder both fail: the rows become those of a default
// ScheduleRows, and the only message is the path followed by the system's error text.
TEST(ScheduleFile, AFileThatCannotBeReadShowsTheErrorAndEmptiesAllRows)
{
    TempDir dir;
    const std::pair<std::string, std::string> cases[] = {
        {dir.file("missing.sch"), dir.file("missing.sch") + ": No such file or directory"},
        {dir.path(), dir.path() + ": Is a directory"},
    };
    for (const auto& [path, message] : cases) {
        // A fresh host per case, so each message list holds only that case's error.
        VirtualHost host;
        ScheduleRows rows = fixtureRows(27);
        EXPECT_FALSE(readScheduleFile(path, rows, host));
        EXPECT_EQ(rows, ScheduleRows{});
        EXPECT_EQ(host.messages, std::vector<std::string>{message});
    }
}

TEST(ScheduleFile, BytesAbove127AreWrittenAndReadUnchanged)
{
    TempDir dir;
    VirtualHost host;
    ScheduleRows rows = fixtureRows(25);
    rows[0] = "\xa0\xc1\xff";
    ASSERT_TRUE(writeScheduleFile(dir.file("time.sch"), rows, host));
    // The first 7 bytes are the opening quote, the 3 raw bytes, the closing quote, CR and LF.
    EXPECT_EQ(readFileBytes(dir.file("time.sch")).substr(0, 7), "\"\xa0\xc1\xff\"\r\n");
    ScheduleRows back;
    ASSERT_TRUE(readScheduleFile(dir.file("time.sch"), back, host));
    EXPECT_EQ(back, rows);
}

TEST(ScheduleFile, SavingReplacesTheWholeFileAndLeavesNothingBehind)
{
    TempDir dir;
    VirtualHost host;
    // The old file is 5000 bytes longer than the new one, so any old tail left behind would show
    // in the bytes compared; mode 0640 must survive the save, and no other file may remain in the
    // folder.
    writeFileBytes(dir.file("time.sch"), fixtureBytes("schedule_27.sch") + std::string(5000, 'x'));
    chmod(dir.file("time.sch").c_str(), 0640);
    ASSERT_TRUE(writeScheduleFile(dir.file("time.sch"), fixtureRows(25), host));
    EXPECT_EQ(readFileBytes(dir.file("time.sch")), fixtureBytes("schedule_25.sch"));
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"time.sch"});
    struct stat info {};
    ASSERT_EQ(stat(dir.file("time.sch").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(ScheduleFile, AFailedSaveShowsTheErrorAndLeavesTheOldFileWhole)
{
    TempDir dir;
    VirtualHost host;
    // A folder named time.sch cannot be replaced by a file, and no/such does not exist. Both saves
    // fail, the folder keeps its file, no other entry appears, and each failure gives one message,
    // the second also naming the missing folder.
    std::filesystem::create_directory(dir.file("time.sch"));  // cannot be replaced by a file
    writeFileBytes(dir.file("time.sch/keep"), "kept");
    EXPECT_FALSE(writeScheduleFile(dir.file("time.sch"), fixtureRows(25), host));
    EXPECT_FALSE(writeScheduleFile(dir.file("no/such/time.sch"), fixtureRows(25), host));
    EXPECT_EQ(readFileBytes(dir.file("time.sch/keep")), "kept");
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"time.sch"});
    const std::string missingFolder = " (the folder " + dir.file("no/such") + " does not exist)";
    EXPECT_EQ(host.messages, (std::vector<std::string>{dir.file("time.sch") + ": Is a directory",
                                                       dir.file("no/such/time.sch") + ": No such file or directory" +
                                                           missingFolder}));
}

}  // namespace
