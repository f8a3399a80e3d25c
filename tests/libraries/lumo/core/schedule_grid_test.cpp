/*
 * Tests the schedule grid: parsing and normalising its fields, where each field lies in a 25- or
 * 27-character row, which entries count as active, and how saving, loading, refreshing and
 * deleting rows change the rows and the file. Grid bundles a temporary folder, a VirtualHost that
 * records messages and input prompts, ScriptedDialogs that answer file and conflict questions from
 * queues, and an EditorCore over both whose settings.rows sets the row length. Save and load take
 * their path from dialogs.fileAnswers, and an empty queue cancels the dialog. The last tests
 * rewrite the file behind the grid to check conflicts and refreshing.
 */
#include "lumo/core/schedule_grid.h"

#include "platform/ini_file.h"
#include "platform/quoted_item.h"
#include "platform/virtual_host.h"
#include "tests/libraries/lumo/core/scripted_dialogs.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const std::string blank25(25, ' ');
const std::string blank27(27, ' ');

class Grid {
public:
    // Four display rows by default, giving 27-character rows; clearSchedule blanks every row at
    // that length before any test code runs.
    explicit Grid(int16_t displayRows = 4)
    {
        core.settings = defaultEditorSettings(dir.path());
        core.settings.rows = displayRows;
        clearSchedule(grid, displayRows);
    }

    // The file's content when it holds the rows.
    static std::string fileOf(const ScheduleRows& rows)
    {
        std::string bytes;
        for (const std::string& row : rows) bytes += quotedItemLine(row);
        return bytes;
    }

    TempDir dir;
    VirtualHost host;
    ScriptedDialogs dialogs;
    EditorCore core{host, dialogs};
    ScheduleGrid grid;
};

TEST(ParseTime, GivesHoursAndMinutesOrBlanks)
{
    // Hours and minutes each take at most their first two characters, so "123:456" gives 12:45,
    // and an empty side counts as 0, so "7:" is 07:00. An hour above 23, a minute above 59, a
    // result of 00:00, a missing colon or any other character gives five blanks; outer spaces are
    // trimmed.
    const std::pair<const char*, const char*> cases[] = {
        {"7:30", "07:30"},   {"7:", "07:00"},     {":5", "00:05"},     {"24:00", "     "}, {"12:60", "     "},
        {"00:00", "     "},  {"1230", "     "},   {"", "     "},       {"     ", "     "}, {":", "     "},
        {":00", "     "},    {":59", "00:59"},    {":60", "     "},    {":123", "00:12"},  {"0:", "     "},
        {"a:", "     "},     {"23:59", "23:59"},  {"0:5", "00:05"},    {" 8:15 ", "08:15"}, {"12:", "12:00"},
        {"123:456", "12:45"}, {"1a:30", "     "}, {"12:3x", "     "}, {"9:0", "09:00"},   {"0:00", "     "},
    };
    for (auto [text, time] : cases) EXPECT_EQ(parseTime(text), time) << '"' << text << '"';
}

struct FieldCase {
    ScheduleField field;
    int16_t displayRows;
    const char* text;
    const char* value;
};

TEST(ScheduleField, NormalisesOnLeaving)
{
    // Months must be 1 to 12 and days 1 to 31, zero-padded to two digits after trimming, or they
    // become two blanks. Pages are padded to 4 digits with 4 display rows and to 3 with 2, so 12
    // gives 0012 or 012; 0, empty or non-digit text gives blanks of that width.
    const FieldCase cases[] = {
        {ScheduleField::monthOn, 4, "5", "05"},       {ScheduleField::monthOn, 4, "13", "  "},
        {ScheduleField::monthOff, 4, "0", "  "},      {ScheduleField::monthOff, 4, "12", "12"},
        {ScheduleField::monthOn, 4, "", "  "},        {ScheduleField::monthOn, 4, " 7 ", "07"},
        {ScheduleField::monthOn, 4, "a", "  "},       {ScheduleField::dayOn, 4, "31", "31"},
        {ScheduleField::dayOff, 4, "32", "  "},       {ScheduleField::dayOff, 2, "9", "09"},
        {ScheduleField::timeOn, 4, "7:30", "07:30"},  {ScheduleField::timeOff, 2, "24:00", "     "},
        {ScheduleField::pageStart, 4, "12", "0012"},  {ScheduleField::pageStart, 2, "12", "012"},
        {ScheduleField::pageEnd, 2, "300", "300"},    {ScheduleField::pageEnd, 4, "0", "    "},
        {ScheduleField::pageEnd, 4, "", "    "},      {ScheduleField::pageStart, 2, "abc", "   "},
        {ScheduleField::pageStart, 4, "1a", "    "},  {ScheduleField::pageStart, 4, "9999", "9999"},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(normaliseField(c.field, c.text, c.displayRows), c.value)
            << static_cast<int>(c.field) << " rows " << c.displayRows << " \"" << c.text << '"';
}

TEST(ScheduleField, FieldsLieAtTheirPositions)
{
    // In a 27-character row: month, day and time on at 0 to 8, month, day and time off at 9 to 17,
    // page start at 18 to 21, page end at 22 to 25, marker at 26. The 25-character row differs
    // only in its 3-digit pages at 18 and 21 and its marker at 24.
    const std::string row27 = "010208:00111218:3000120300*";
    const std::string row25 = "010208:00111218:30012300*";
    const std::pair<ScheduleField, const char*> fields27[] = {
        {ScheduleField::monthOn, "01"},  {ScheduleField::dayOn, "02"},     {ScheduleField::timeOn, "08:00"},
        {ScheduleField::monthOff, "11"}, {ScheduleField::dayOff, "12"},    {ScheduleField::timeOff, "18:30"},
        {ScheduleField::pageStart, "0012"}, {ScheduleField::pageEnd, "0300"}};
    for (auto [field, text] : fields27) EXPECT_EQ(entryField(row27, field, 4), text);
    EXPECT_EQ(entryField(row25, ScheduleField::timeOff, 2), "18:30");
    EXPECT_EQ(entryField(row25, ScheduleField::pageStart, 2), "012");
    EXPECT_EQ(entryField(row25, ScheduleField::pageEnd, 2), "300");
    EXPECT_EQ(entryMarker(row27, 4), '*');
    EXPECT_EQ(entryMarker(row25, 2), '*');
}

TEST(ScheduleField, ActiveWithATimeFieldOrBothPages)
{
    // Active when any of the first 18 characters, the date and time fields, is not blank, or when
    // both page fields are filled; one page alone is not enough.
    const std::pair<std::string, bool> cases[] = {
        {std::string(18, ' ') + "00120300 ", true},  {std::string(18, ' ') + "0012     ", false},
        {std::string(18, ' ') + "    0300 ", false}, {"05" + std::string(25, ' '), true},
        {std::string(17, ' ') + "5" + std::string(9, ' '), true}, {blank27, false},
    };
    for (const auto& [row, active] : cases) EXPECT_EQ(isActiveEntry(row, 4), active) << '"' << row << '"';
    EXPECT_TRUE(isActiveEntry(std::string(18, ' ') + "012300 ", 2));
    EXPECT_FALSE(isActiveEntry(std::string(18, ' ') + "012    ", 2));
}

TEST(ScheduleGrid, LeavingAFieldStoresItIntoTheEntryShown)
{
    Grid grid;
    // The grid row is added to firstEntry: with firstEntry 5, grid row 2 is entry 7.
    grid.grid.firstEntry = 5;
    EXPECT_EQ(leaveField(grid.grid, 2, ScheduleField::timeOn, "7:30", 4), "07:30");
    EXPECT_EQ(leaveField(grid.grid, 2, ScheduleField::pageEnd, "12", 4), "0012");
    // Only the two fields left are filled: time on at 4 to 8 and page end at 22 to 25; every other
    // character stays blank.
    EXPECT_EQ(grid.grid.rows[7], "    07:30" + std::string(13, ' ') + "0012 ");
    // An invalid time blanks the field in the entry too, not only in the value returned.
    EXPECT_EQ(leaveField(grid.grid, 2, ScheduleField::timeOn, "25:00", 4), "     ");
    EXPECT_EQ(grid.grid.rows[7], std::string(22, ' ') + "0012 ");
}

TEST(ScheduleGrid, SaveWritesEntry7AsLine2)
{
    Grid grid;
    // Grid row 6 is entry 7 here; with both pages filled it is active, so saving sorts it to row
    // 1, the file's second line, and gives it the * marker.
    leaveField(grid.grid, 6, ScheduleField::pageStart, "3", 4);
    leaveField(grid.grid, 6, ScheduleField::pageEnd, "4", 4);
    const std::string path = grid.dir.file("week.sch");
    grid.dialogs.fileAnswers = {path};
    EXPECT_TRUE(saveSchedule(grid.grid, grid.core));
    EXPECT_EQ(grid.core.settings.schedulePath, path);
    ScheduleRows expected;
    expected.fill(blank27);
    expected[1] = std::string(18, ' ') + "00030004*";
    EXPECT_EQ(readFileBytes(path), Grid::fileOf(expected));
    EXPECT_EQ(grid.grid.rows, expected);
    // The open-file request offers .sch files first, then all files.
    EXPECT_EQ(grid.dialogs.requests.back().filter, "Sched. File(*.sch)|*.sch|All Files(*.*)|*.*");
}

TEST(ScheduleGrid, SaveSortsDescendingAndKeepsRow0)
{
    // Two display rows, so every row is 25 characters.
    Grid grid(2);
    grid.grid.rows[0] = "first line of the file  *";
    grid.grid.rows[3] = "03" + std::string(23, ' ');
    grid.grid.rows[4] = std::string(18, ' ') + "001   *";  // only a page start: not active
    grid.grid.rows[9] = "12" + std::string(16, ' ') + "001002 ";
    grid.grid.rows[12] = "03" + std::string(22, ' ') + "*";
    const std::string path = grid.dir.file("time.sch");
    grid.dialogs.fileAnswers = {path};
    EXPECT_TRUE(saveSchedule(grid.grid, grid.core));
    // Row 0 stays first and keeps its * because its first 18 characters are not blank. The rest
    // sort in descending order of their text: 12 before the two 03 rows, then the page-only row,
    // blank until character 18, before the fully blank rows; active rows get * and the inactive
    // one loses it.
    ScheduleRows expected;
    expected.fill(blank25);
    expected[0] = "first line of the file  *";
    expected[1] = "12" + std::string(16, ' ') + "001002*";
    expected[2] = "03" + std::string(22, ' ') + "*";
    expected[3] = "03" + std::string(22, ' ') + "*";
    expected[4] = std::string(18, ' ') + "001    ";
    EXPECT_EQ(readFileBytes(path), Grid::fileOf(expected));
}

TEST(ScheduleGrid, SaveRecomputesTheMarkerOfRow0)
{
    Grid grid;
    // Row 0's marker is worked out like any entry's: blank except for the *, it is not active, so
    // the * becomes a blank.
    grid.grid.rows[0] = std::string(26, ' ') + "*";
    grid.dialogs.fileAnswers = {grid.dir.file("time.sch")};
    saveSchedule(grid.grid, grid.core);
    EXPECT_EQ(grid.grid.rows[0], blank27);
}

TEST(ScheduleGrid, SaveWithoutAFileChosenWritesNothing)
{
    Grid grid;
    // No file answer is queued, so the dialog returns an empty name and save stops before writing
    // or changing schedulePath.
    const std::string schedulePath = grid.core.settings.schedulePath;
    EXPECT_FALSE(saveSchedule(grid.grid, grid.core));
    EXPECT_EQ(grid.core.settings.schedulePath, schedulePath);
    EXPECT_FALSE(fileExists(schedulePath));
}

TEST(ScheduleGrid, LoadReadsTheFileAndKeepsRowsItDoesNotReach)
{
    Grid grid;
    grid.grid.rows[20] = "05" + std::string(25, ' ');
    grid.grid.firstEntry = 9;
    std::string bytes = quotedItemLine("head");
    for (int e = 1; e <= 10; ++e) bytes += quotedItemLine("1" + std::to_string(e % 10) + std::string(25, ' '));
    const std::string path = grid.dir.file("other.sch");
    writeFileBytes(path, bytes);
    grid.dialogs.fileAnswers = {path};
    // Loading fills rows 0 to 10 from the file, sets firstEntry back to 1 and leaves row 20, which
    // the file does not reach, as it was.
    EXPECT_TRUE(loadSchedule(grid.grid, grid.core));
    EXPECT_EQ(grid.core.settings.schedulePath, path);
    EXPECT_EQ(grid.grid.firstEntry, 1);
    EXPECT_EQ(grid.grid.rows[0], blank27);  // shorter than a row: blanks
    EXPECT_EQ(grid.grid.rows[10], "10" + std::string(25, ' '));
    EXPECT_EQ(grid.grid.rows[20], "05" + std::string(25, ' '));
    EXPECT_TRUE(grid.host.messages.empty());
}

TEST(ScheduleGrid, AMissingFileIsShownAndBlanksEveryRow)
{
    Grid grid;
    grid.grid.rows[3] = "05" + std::string(25, ' ');
    // The default schedulePath names no file in the fresh folder, so reading shows the system
    // error and leaves every row blank at the row length, not a default ScheduleRows as
    // readScheduleFile does.
    readSchedule(grid.grid, grid.core);
    EXPECT_EQ(grid.host.messages, std::vector<std::string>{grid.core.settings.schedulePath + ": No such file or directory"});
    ScheduleRows blank;
    blank.fill(blank27);
    EXPECT_EQ(grid.grid.rows, blank);
}

TEST(ScheduleGrid, DeleteRowAsksUntil1To40AndMovesTheEntriesUp)
{
    Grid grid;
    // Entries 1 to 40 hold 101 to 140 followed by 24 blanks, 27 characters each.
    for (size_t e = 1; e <= 40; ++e) grid.grid.rows[e] = std::to_string(100 + e) + std::string(24, ' ');
    ScheduleRows expected = grid.grid.rows;
    std::move(expected.begin() + 4, expected.end(), expected.begin() + 3);
    expected[40] = blank27;
    // 0, 41 and abc are refused and asked again with the same prompt, title and default; 3 removes
    // entry 3, moves entries 4 to 40 up one and blanks entry 40.
    grid.host.inputAnswers = {"0", "41", "abc", "3"};
    deleteScheduleRow(grid.grid, grid.core);
    EXPECT_EQ(grid.grid.rows, expected);
    EXPECT_EQ(grid.host.inputPrompts, std::vector<std::string>(4, "Enter a value from 1 to 40"));
    EXPECT_EQ(grid.host.inputTitles, std::vector<std::string>(4, "Delete Row "));
    EXPECT_EQ(grid.host.inputDefaults, std::vector<std::string>(4, "1"));

    // An empty answer after a refused one, or a cancelled box, ends with no row changed.
    grid.host.inputAnswers = {"41", ""};
    deleteScheduleRow(grid.grid, grid.core);
    EXPECT_EQ(grid.grid.rows, expected);
    grid.host.inputAnswers = {std::nullopt};
    deleteScheduleRow(grid.grid, grid.core);
    EXPECT_EQ(grid.grid.rows, expected);
}

TEST(ScheduleGrid, DeleteRow40BlanksIt)
{
    Grid grid(2);
    // Deleting the last entry moves nothing up; it is only blanked, at 25 characters for 2 display
    // rows.
    grid.grid.rows[40] = "05" + std::string(23, ' ');
    grid.host.inputAnswers = {"40"};
    deleteScheduleRow(grid.grid, grid.core);
    EXPECT_EQ(grid.grid.rows[40], blank25);
}

TEST(ScheduleGrid, ClearAllAndFittingMakeRowsOfTheRowLength)
{
    Grid grid(2);
    grid.grid.rows[0] = "x";
    grid.grid.rows[1] = "";
    grid.grid.rows[2] = "a row longer than 25 characters";
    // fitRows blanks rows shorter than the row length, the empty one included, but leaves longer
    // rows as they are; clearSchedule then blanks all of them, row 0 too.
    fitRows(grid.grid.rows, 2);
    EXPECT_EQ(grid.grid.rows[0], blank25);
    EXPECT_EQ(grid.grid.rows[1], blank25);
    EXPECT_EQ(grid.grid.rows[2], "a row longer than 25 characters");
    clearSchedule(grid.grid, 2);
    ScheduleRows blank;
    blank.fill(blank25);
    EXPECT_EQ(grid.grid.rows, blank);
}

}  // namespace

namespace {

// The file another program writes: entry 1 starts "08".
std::string theirFile()
{
    ScheduleRows rows;
    rows.fill(std::string(27, ' '));
    // Only entry 1 differs from a blank file, so its first two characters show whose rows the grid
    // holds.
    rows[1].replace(0, 2, "08");
    return Grid::fileOf(rows);
}

TEST(ScheduleGrid, SaveAsksBeforeReplacingAFileAnotherProgramWrote)
{
    const std::string theirs = theirFile();
    struct SaveCase {
        const char* name;
        ConflictAnswer answer;
        bool saved;        // what saveSchedule gives, and the rows replaced the file
        bool rowsTheirs;   // the rows are the file's as read again
    } cases[] = {{"cancel", ConflictAnswer::cancel, false, false},
                 {"take theirs", ConflictAnswer::takeTheirs, false, true},
                 {"keep mine", ConflictAnswer::keepMine, true, false}};
    for (const SaveCase& c : cases) {
        Grid grid;
        const std::string path = grid.core.settings.schedulePath;
        readSchedule(grid.grid, grid.core);
        // The file did not exist at the read, so the rows are blanks; entry 1 is then changed to
        // 07 here.
        grid.grid.rows[1].replace(0, 2, "07");  // edited here
        writeFileBytes(path, theirs);
        // Sets the file's access and modification times to the fixed second 1000000000, with no
        // nanoseconds.
        const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
        utimensat(AT_FDCWD, path.c_str(), times, 0);
        grid.dialogs.fileAnswers = {path};
        grid.dialogs.conflictAnswers = {c.answer};
        // Each answer asks once, with the path. Cancel leaves the file and the edited rows; take
        // theirs leaves the file and reads its rows back; keep mine writes the rows over it.
        EXPECT_EQ(saveSchedule(grid.grid, grid.core), c.saved) << c.name;
        EXPECT_EQ(readFileBytes(path) == theirs, !c.saved) << c.name;
        EXPECT_EQ(grid.dialogs.scheduleConflicts, std::vector<std::string>{path}) << c.name;
        EXPECT_EQ(grid.grid.rows[1].substr(0, 2), c.rowsTheirs ? "08" : "07") << c.name;
        EXPECT_TRUE(grid.dialogs.warnings.empty()) << c.name;
        // Only keep mine saved, so only it tries a second save, which must not raise the question
        // count above 1.
        if (!c.saved) continue;
        grid.dialogs.fileAnswers = {path};  // the rows written are the rows read: no question
        EXPECT_TRUE(saveSchedule(grid.grid, grid.core));
        EXPECT_EQ(grid.dialogs.scheduleConflicts.size(), 1u);
    }
}

TEST(ScheduleGrid, RowsAreReadAgainOnlyWhenTheFileChangedAndNothingIsEdited)
{
    const std::string theirs = theirFile();
    struct RefreshCase {
        const char* name;
        bool written;  // another program wrote the file
        bool edited;   // a row was edited here
        bool readAgain;
    } cases[] = {{"written, not edited", true, false, true},
                 {"written, edited", true, true, false},
                 {"not written", false, false, false}};
    for (const RefreshCase& c : cases) {
        Grid grid;
        const std::string path = grid.core.settings.schedulePath;
        readSchedule(grid.grid, grid.core);
        // Row 2 is blank both in the grid and in their file, so only an edit here can make it
        // differ.
        if (c.edited) grid.grid.rows[2].replace(0, 2, "05");
        if (c.written) {
            writeFileBytes(path, theirs);
            const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
            utimensat(AT_FDCWD, path.c_str(), times, 0);
        }
        const ScheduleRows before = grid.grid.rows;
        // Rows are read again only when the file was written and nothing was edited; row 2 keeps
        // its earlier value in every case, and entry 1 shows 08 only when read again.
        EXPECT_EQ(refreshSchedule(grid.grid, grid.core), c.readAgain) << c.name;
        EXPECT_EQ(grid.grid.rows[1].substr(0, 2), c.readAgain ? "08" : before[1].substr(0, 2)) << c.name;
        EXPECT_EQ(grid.grid.rows[2], before[2]) << c.name;
        EXPECT_EQ(refreshSchedule(grid.grid, grid.core), false) << c.name;  // once only
    }
}

}  // namespace
