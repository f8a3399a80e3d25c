/*
 * Tests the editor's page operations end to end. Each test builds an Editor, writes a file of
 * 20-byte pages and scripts the answers of the host's input boxes, yes/no questions and warning
 * dialogs. It then runs one operation on the EditorCore and compares the bytes on disk, the slots
 * the canvas shows and the prompts that were recorded. Erase and insert shift the later pages,
 * delete blanks one part of one page, and block copy and erase work on ranges. makeTextFile writes
 * blank records into a chosen file, and printedLines turns pages into the lines of a printout.
 * Stray bytes past the last whole page are written over only after the user agrees.
 */
#include "lumo/core/page_operations.h"
#include "lumo/core/page_print.h"

#include "platform/virtual_host.h"
#include "tests/libraries/lumo/core/scripted_dialogs.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace {

// Pages of 4 characters in one row: page k holds its letter ("aaaa" for page 1)
// in the text area and the capital letter in the command field.
std::string page(int k)
{
    // page(2) is "bbbb" followed by 16 'B', 20 bytes in all; k counts from 1, so 'a' + k - 1 gives
    // page 1 the letter a.
    return std::string(4, static_cast<char>('a' + k - 1)) + std::string(16, static_cast<char>('A' + k - 1));
}

// A blank page as erase and insert leave it: 4 blank characters and a blank command field.
const std::string blankPage(20, ' ');

// The file of the given pages, 0 standing for a blank page.
std::string pages(std::initializer_list<int> numbers)
{
    std::string bytes;
    // pages({1, 0, 3}) is page(1), blankPage, page(3): 60 bytes.
    for (int k : numbers) bytes += k == 0 ? blankPage : page(k);
    return bytes;
}

// Test fixture that owns the folder, the scripted host and dialogs, and the EditorCore that uses
// them. Its settings default to a text file inside the folder and are then set to the geometry
// given.
class Editor {
public:
    explicit Editor(int16_t maxPages = 5, int16_t chars = 4, int16_t rows = 1, bool colour = false)
    {
        // defaultEditorSettings needs the folder, so dir must already exist; it does, as members
        // are built before the constructor body runs.
        core.settings = defaultEditorSettings(dir.path());
        core.settings.chars = chars;
        core.settings.rows = rows;
        // The settings keep colour as a number, 1 for colour pages.
        core.settings.colour = colour ? 1 : 0;
        // maxPages bounds the page numbers asked for: with the default 5, the prompt reads "Enter
        // a value from 1 to 5".
        core.settings.maxPages = maxPages;
    }

    // Writes the file and shows slots pages on the canvas from page 1.
    void start(const std::string& bytes, int16_t slots = 2)
    {
        // Overwrites whatever the path held, so each test starts from exactly these bytes.
        writeFileBytes(core.settings.textPath, bytes);
        core.canvas.resetLayout(slots);
    }

    // The whole file as it now is on disk, stray bytes included.
    std::string file() const { return readFileBytes(core.settings.textPath); }

    TempDir dir;
    VirtualHost host;
    ScriptedDialogs dialogs;
    // Declared after host and dialogs because it is built from them and members are constructed in
    // declaration order.
    EditorCore core{host, dialogs};
};

// An operation that asks for one page number, the box title it shows, the answer typed and the
// file it should leave.
struct AskedOperationCase {
    const char* name;
    void (*operation)(EditorCore&);
    const char* title;
    const char* answer;
    std::string file;
};

class AskedOperation : public testing::TestWithParam<AskedOperationCase> {};

TEST_P(AskedOperation, ChangesThePageAskedFor)
{
    const AskedOperationCase& c = GetParam();
    Editor editor;
    editor.start(pages({1, 2, 3, 4, 5}));
    editor.host.inputAnswers = {c.answer};
    c.operation(editor.core);
    EXPECT_EQ(editor.file(), c.file);
    EXPECT_EQ(editor.host.inputPrompts, std::vector<std::string>{"Enter a value from 1 to 5"});
    EXPECT_EQ(editor.host.inputTitles, std::vector<std::string>{c.title});
    EXPECT_EQ(editor.host.inputDefaults, std::vector<std::string>{"1"});
    EXPECT_TRUE(editor.host.messages.empty());
    // The canvas shows the file as it now is.
    EXPECT_EQ(editor.core.canvas.view.slotText[1] + editor.core.canvas.view.slotCommand[1], c.file.substr(20, 20));
}

// Erasing page 3 moves pages 4 and 5 down one and blanks the last. Inserting at 2 moves pages 2 to
// 4 up, and page 5 falls off because the file keeps maxPages pages. Deleting a page blanks only
// the 4 text bytes of page 2 and keeps its 16 'B's, while deleting the command page does the
// reverse.
INSTANTIATE_TEST_SUITE_P(
    Cases, AskedOperation,
    testing::Values(
        AskedOperationCase{"ErasePage3Of5", erasePage, "ERASE PAGE ", "3", pages({1, 2, 4, 5, 0})},
        AskedOperationCase{"ErasePage5BlanksTheLast", erasePage, "ERASE PAGE ", "5", pages({1, 2, 3, 4, 0})},
        AskedOperationCase{"InsertAt2Of5", insertPage, "Insert text.page", "2", pages({1, 0, 2, 3, 4})},
        AskedOperationCase{"DeletePageKeepsTheCommandField", deletePage, "Delete page", "2",
                           pages({1}) + std::string(4, ' ') + std::string(16, 'B') + pages({3, 4, 5})},
        AskedOperationCase{"DelCoPageKeepsTheText", deleteCommandPage, "Delete a command page", "2",
                           pages({1}) + "bbbb" + std::string(16, ' ') + pages({3, 4, 5})}),
    [](const testing::TestParamInfo<AskedOperationCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(PageOperations, DeletePageBlanksBothPlanesOfAColourPage)
{
    // maxPages 2, 4 × 1 characters, colour on.
    Editor editor(2, 4, 1, true);
    // A colour page here holds 4 bytes of one plane, 4 of the other and the 16-byte command field,
    // 24 bytes in all. Deleting page 1 blanks its first 8 bytes and keeps its command field and
    // page 2.
    editor.start("RRRRGGGG" + std::string(16, 'C') + "rrrrgggg" + std::string(16, 'c'));
    editor.host.inputAnswers = {"1"};
    deletePage(editor.core);
    EXPECT_EQ(editor.file(), std::string(8, ' ') + std::string(16, 'C') + "rrrrgggg" + std::string(16, 'c'));
}

// answers are the texts of successive input boxes, with nullopt for a cancelled box. page is the
// number askPageNumber returns, and boxes is how many boxes it showed.
struct AskCase {
    const char* name;
    std::vector<std::optional<std::string>> answers;
    int16_t page;
    size_t boxes;
};

class AskPageNumber : public testing::TestWithParam<AskCase> {};

TEST_P(AskPageNumber, AsksUntilAPageOrZero)
{
    const AskCase& c = GetParam();
    VirtualHost host;
    host.inputAnswers.assign(c.answers.begin(), c.answers.end());
    host.inputAnswers.push_back("7");  // never reached
    EXPECT_EQ(askPageNumber(host, "prompt", "title", 400), c.page);
    EXPECT_EQ(host.inputPrompts.size(), c.boxes);
}

// Zero, an empty answer, a cancelled box and text with no number all return 0 after one box. 401,
// above the maximum of 400, and -3 are asked again. A number followed by text counts, so " 12
// pages" gives 12.
INSTANTIATE_TEST_SUITE_P(Cases, AskPageNumber,
                         testing::Values(AskCase{"ZeroCancels", {"0"}, 0, 1},
                                         AskCase{"EmptyCancels", {""}, 0, 1},
                                         AskCase{"CancelledBoxCancels", {std::nullopt}, 0, 1},
                                         AskCase{"TextCancels", {"abc"}, 0, 1},
                                         AskCase{"AboveMaxPagesAsksAgain", {"401", "400"}, 400, 2},
                                         AskCase{"NegativeAsksAgain", {"-3", "0"}, 0, 2},
                                         AskCase{"LeadingNumberCounts", {" 12 pages"}, 12, 1}),
                         [](const testing::TestParamInfo<AskCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST(PageOperations, CancelledBoxChangesNothing)
{
    Editor editor;
    editor.start(pages({1, 2, 3, 4, 5}));
    // Each operation gets its own answer of 0, which cancels it, so the file must come out as it
    // went in.
    for (auto operation : {erasePage, insertPage, deletePage, deleteCommandPage}) {
        editor.host.inputAnswers = {"0"};
        operation(editor.core);
    }
    EXPECT_EQ(editor.file(), pages({1, 2, 3, 4, 5}));
}

TEST(PageOperations, GoTo400Of400With4SlotsShows397To400)
{
    Editor editor(400);
    std::string bytes;
    // Page k holds the 4 characters of 1000 + k, such as "1397" for page 397, and a blank command
    // field.
    for (int k = 1; k <= 400; ++k) bytes += std::to_string(1000 + k) + std::string(16, ' ');
    editor.start(bytes, 4);
    // 401 is refused and asked again, which is why the title is recorded twice.
    editor.host.inputAnswers = {"401", "400"};
    goToPage(editor.core);
    // Going to page 400 with 4 slots starts the view at 400 - 4 + 1 = 397, so the last slot shows
    // page 400.
    EXPECT_EQ(editor.core.canvas.view.firstPage, 397);
    EXPECT_EQ(editor.core.canvas.view.slotText, (std::vector<std::string>{"1397", "1398", "1399", "1400"}));
    EXPECT_EQ(editor.host.inputTitles, (std::vector<std::string>{"Go to text.page N.", "Go to text.page N."}));

    editor.host.inputAnswers = {"12"};
    goToPage(editor.core);
    // Page 12 leaves room for all 4 slots below the maximum, so it becomes the first page as
    // asked.
    EXPECT_EQ(editor.core.canvas.view.firstPage, 12);
    EXPECT_EQ(editor.core.canvas.view.slotText[0], "1012");
}

// Erasing or inserting a page before the slots moves the pages they show: the
// slots are read again, so that editing one never writes a stale copy back.
TEST(PageOperations, ErasingAPageBeforeTheSlotsReadsThemAgain)
{
    Editor editor;
    editor.start(pages({1, 2, 3, 4, 5}));
    // scrollTo(2) puts page 3 in the first slot, as the assertion below shows.
    editor.core.canvas.scrollTo(2);
    ASSERT_EQ(editor.core.canvas.view.slotText[0], "cccc");
    editor.host.inputAnswers = {"1"};
    erasePage(editor.core);
    // After erasing page 1, the file is 2, 3, 4, 5, blank, so pages 3 and 4 now hold d and e.
    EXPECT_EQ(editor.core.canvas.view.slotText, (std::vector<std::string>{"dddd", "eeee"}));
    editor.host.inputAnswers = {"1"};
    insertPage(editor.core);
    // Inserting at page 1 gives blank, 2, 3, 4, 5, so pages 3 and 4 hold c and d again.
    EXPECT_EQ(editor.core.canvas.view.slotText, (std::vector<std::string>{"cccc", "dddd"}));
}

TEST(PageOperations, ErasePage1Of9999MovesEveryRecord)
{
    Editor editor(9999);
    std::string bytes;
    // substr(1) of 10000 + k gives 4 digits, "0001" to "9999", so each record is distinct and a
    // misplaced one shows.
    for (int k = 1; k <= 9999; ++k) bytes += std::to_string(10000 + k).substr(1) + std::string(16, 'x');
    editor.start(bytes);
    editor.host.inputAnswers = {"1"};
    erasePage(editor.core);
    // Every record moves down by 20 bytes, and a blank page fills the 9999th.
    EXPECT_EQ(editor.file(), bytes.substr(20) + blankPage);
}

// A record moves as the editor shows it: control codes and missing bytes become
// blanks. What the file holds beyond the last page stays.
TEST(PageOperations, ShiftsMoveRecordsAsShownAndKeepWhatLiesBeyondThePages)
{
    // Byte 0x07 is a control code; shownSecond is the same record with it turned into a blank.
    const std::string second = "b\x07" "bb" + std::string(16, 'B');
    const std::string shownSecond = "b bb" + std::string(16, 'B');
    struct Case {
        const char* name;
        void (*operation)(EditorCore&);
        const char* answer;
        std::string before, after;
    } cases[] = {
        {"insert", insertPage, "2", pages({1}) + second + pages({3, 4, 5}) + "\x01" "tail",
         pages({1, 0}) + shownSecond + pages({3, 4}) + "\x01" "tail"},
        {"erase, short file", erasePage, "1", pages({1}) + second + "cc",
         shownSecond + "cc" + std::string(18, ' ') + pages({0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor editor;
        editor.start(c.before);
        editor.host.inputAnswers = {c.answer};
        c.operation(editor.core);
        EXPECT_EQ(editor.file(), c.after);
        EXPECT_TRUE(editor.host.messages.empty());
    }
}

// One operation on page 1 of a 10-page file, the yes/no answer, how many questions it asked and
// the file it leaves.
struct StrayBytesCase {
    const char* name;
    void (*operation)(EditorCore&);
    bool agreed;
    size_t questions;
    std::string file;
};

// A file of 5 pages of 20 bytes and 3 stray bytes where page 6 would go.
TEST(PageOperations, StrayBytesAreWrittenOverOnlyWhenTheUserAgrees)
{
    const std::string stray = "xyz";
    // Deleting page 1 writes only page 1, so it never reaches the stray bytes. Erasing or
    // inserting at page 1 moves every page up to maxPages 10, including page 6 where the stray
    // bytes lie. It asks once, and a refusal leaves the whole file unchanged. When the user agrees
    // to the erase, pages 2 to 5 move down and page 6 moves to page 5 as "xyz" padded with 17
    // blanks. Pages 6 to 10 become 100 blanks, giving a 200-byte file.
    const StrayBytesCase cases[] = {
        {"delete page 1: stray bytes untouched", deletePage, false, 0,
         std::string(4, ' ') + std::string(16, 'A') + pages({2, 3, 4, 5}) + stray},
        {"erase page 1 moves page 6: refused", erasePage, false, 1, pages({1, 2, 3, 4, 5}) + stray},
        {"erase page 1 moves page 6: agreed", erasePage, true, 1,
         pages({2, 3, 4, 5}) + stray + std::string(17, ' ') + std::string(100, ' ')},
        {"insert page 1 moves page 6: refused", insertPage, false, 1, pages({1, 2, 3, 4, 5}) + stray},
    };
    for (const StrayBytesCase& c : cases) {
        Editor editor(10);
        editor.start(pages({1, 2, 3, 4, 5}) + stray);
        editor.host.inputAnswers = {"1"};
        // One yes/no answer per case; the delete case leaves it unused.
        editor.host.yesNoAnswers = {c.agreed};
        c.operation(editor.core);
        EXPECT_EQ(editor.file(), c.file) << c.name;
        EXPECT_EQ(editor.host.questions.size(), c.questions) << c.name;
        EXPECT_TRUE(editor.host.messages.empty()) << c.name;
    }
}

TEST(PageOperations, BlockOperationsAskOnlyWhenTheyReachTheStrayBytes)
{
    Editor editor(10);
    editor.start(pages({1, 2, 3, 4, 5}) + "xyz");
    editor.host.yesNoAnswers = {false, false};
    copyBlock(editor.core, 1, 2, 3);  // pages 3 and 4: no stray byte there
    eraseBlock(editor.core, 5, 7);    // reaches page 6: refused
    copyBlock(editor.core, 1, 2, 5);  // pages 5 and 6: refused
    // Only the first copy took effect: the refused erase left page 5 as it was too, so a refusal
    // drops the whole block, not just the part past the stray bytes.
    EXPECT_EQ(editor.file(), pages({1, 2, 1, 2, 5}) + "xyz");
    // The erase and the second copy each asked once.
    EXPECT_EQ(editor.host.questions.size(), 2u);
}

TEST(PageOperations, AFileThatCannotBeOpenedIsShownOnce)
{
    Editor editor(9999);
    // Opening a folder as the text file fails.
    editor.core.settings.textPath = editor.dir.path();  // a folder
    editor.core.canvas.resetLayout(2);
    editor.host.inputAnswers = {"1"};
    erasePage(editor.core);
    // The error appears once, with the path and the system's text, although erasing page 1 moves
    // every page up to 9999.
    EXPECT_EQ(editor.host.messages, std::vector<std::string>{editor.dir.path() + ": Is a directory"});
}

// A copyBlock call from page start to end onto destination, and the file it should leave.
struct CopyCase {
    const char* name;
    int16_t start, end, destination;
    std::string file;
};

class CopyBlock : public testing::TestWithParam<CopyCase> {};

TEST_P(CopyBlock, CopiesAscendingOrNotAtAll)
{
    const CopyCase& c = GetParam();
    // maxPages 14, with 14 pages of the letters a to n.
    Editor editor(14);
    editor.start(pages({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    copyBlock(editor.core, c.start, c.end, c.destination);
    EXPECT_EQ(editor.file(), c.file);
}

const std::string untouched = pages({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});

// Swapped numbers are taken in order, so 5, 3 is the block 3 to 5; destination 4 lies inside it,
// and nothing is copied. Copying 3 to 5 onto 1 or 2 goes page by page upward, so each page is read
// before it is overwritten: onto 2 gives 1, 3, 4, 5, 5. Copying 1 to 10 onto 12 writes pages 12 to
// 21, past maxPages, and the file grows to 21 pages. A bound of 0, a bound above 14 or a negative
// destination does nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopyBlock,
    testing::Values(
        CopyCase{"DestinationInsideTheSwappedBlock", 5, 3, 4, untouched},
        CopyCase{"ThreeToFiveOntoOne", 3, 5, 1, pages({3, 4, 5, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})},
        CopyCase{"OverlapBelowTheSource", 3, 5, 2, pages({1, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})},
        CopyCase{"SwappedNumbersCopyAfterTheBlock", 2, 1, 13, pages({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2})},
        CopyCase{"BeyondMaxPagesGrowsTheFile", 1, 10, 12,
                 pages({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
        CopyCase{"ZeroDoesNothing", 0, 3, 6, untouched},
        CopyCase{"AboveMaxPagesDoesNothing", 1, 15, 6, untouched},
        CopyCase{"NegativeDoesNothing", 1, 2, -6, untouched}),
    [](const testing::TestParamInfo<CopyCase>& testInfo) { return std::string(testInfo.param.name); });

// Which operations write the file in place and which replace it: only those
// whose write lands on pages they throw away may write in place, as a write cut
// short there loses nothing else; moves onto pages still to be read replace
// the file. The file as a whole is what counts: its inode tells which.
struct WriteWayCase {
    // Test name. The answer is empty for the block operations, which ask for nothing.
    const char* name;
    const char* answer;  // the page asked for, if any
    void (*operation)(EditorCore&);
    // Whether the file keeps its inode, that is, whether it was written in place rather than
    // replaced.
    bool inPlace;
    std::string file;
};

class WriteWay : public testing::TestWithParam<WriteWayCase> {};

ino_t inodeOf(const std::string& path)
{
    struct stat status {};
    // st_ino of the path, or 0 when stat fails.
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_P(WriteWay, InPlaceOnlyOverPagesThrownAway)
{
    const WriteWayCase& c = GetParam();
    Editor editor;
    editor.start(pages({1, 2, 3, 4, 5}));
    const ino_t before = inodeOf(editor.core.settings.textPath);
    editor.host.inputAnswers = {c.answer};
    c.operation(editor.core);
    EXPECT_EQ(editor.file(), c.file);
    // Equal inodes mean the bytes were rewritten inside the same file.
    EXPECT_EQ(inodeOf(editor.core.settings.textPath) == before, c.inPlace);
    EXPECT_TRUE(editor.host.messages.empty());
    // No copy is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(editor.dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// Deleting a page, deleting a block and copying onto pages apart from the source write only pages
// whose old content is discarded, so they write in place. Copying 2 to 4 onto 1 writes pages 1 to
// 3 while pages 2 to 4 are still to be read, so it replaces the file. Erase and insert move every
// later page and also replace it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteWay,
    testing::Values(
        WriteWayCase{"DeletePage", "2", deletePage, true,
                     pages({1}) + "    " + std::string(16, 'B') + pages({3, 4, 5})},
        WriteWayCase{"DelCoPage", "2", deleteCommandPage, true,
                     pages({1}) + "bbbb" + std::string(16, ' ') + pages({3, 4, 5})},
        WriteWayCase{"DeleteBlock", "", [](EditorCore& core) { eraseBlock(core, 2, 3); }, true, pages({1, 0, 0, 4, 5})},
        WriteWayCase{"CopyBlockAfterItsSource", "", [](EditorCore& core) { copyBlock(core, 1, 2, 3); }, true,
                     pages({1, 2, 1, 2, 5})},
        WriteWayCase{"CopyBlockBeforeItsSourceApart", "", [](EditorCore& core) { copyBlock(core, 4, 5, 1); }, true,
                     pages({4, 5, 3, 4, 5})},
        WriteWayCase{"CopyBlockOntoItsOwnSource", "", [](EditorCore& core) { copyBlock(core, 2, 4, 1); }, false,
                     pages({2, 3, 4, 4, 5})},
        WriteWayCase{"ErasePage", "2", erasePage, false, pages({1, 3, 4, 5, 0})},
        WriteWayCase{"InsertPage", "2", insertPage, false, pages({1, 0, 2, 3, 4})}),
    [](const testing::TestParamInfo<WriteWayCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(PageOperations, EraseBlockBlanksTheBlockInEitherOrder)
{
    Editor editor;
    editor.start(pages({1, 2, 3, 4, 5}));
    // 4, 2 is taken as the block 2 to 4.
    eraseBlock(editor.core, 4, 2);
    EXPECT_EQ(editor.file(), pages({1, 0, 0, 0, 5}));
    // 6 is above maxPages 5, so this erase does nothing.
    eraseBlock(editor.core, 1, 6);
    EXPECT_EQ(editor.file(), pages({1, 0, 0, 0, 5}));
    // The slots, read again, show page 1 and the blank page 2.
    EXPECT_EQ(editor.core.canvas.view.slotText, (std::vector<std::string>{"aaaa", "    "}));
}

TEST(PageOperations, BlockFieldsAreReadAsWholeNumbers)
{
    // Leading blanks are skipped, and reading stops at the first non-digit, so "2.5" gives 2. The
    // minus sign is kept. 99999 does not fit an int16_t and gives 0, like empty or non-numeric
    // text.
    const std::pair<const char*, int16_t> cases[] = {{"12", 12}, {" 7", 7}, {"", 0},      {"abc", 0},
                                                     {"2.5", 2}, {"-3", -3}, {"99999", 0}};
    for (auto [text, number] : cases) EXPECT_EQ(blockFieldNumber(text), number) << text;
}

TEST(PageOperations, BlockDialogTexts)
{
    // destination tells whether the dialog also asks for a destination page; of the three, only
    // copy does.
    const BlockDialogText copy = blockDialogText(BlockOperation::copy, 400);
    const BlockDialogText erase = blockDialogText(BlockOperation::erase, 400);
    const BlockDialogText print = blockDialogText(BlockOperation::print, 400);
    EXPECT_EQ(copy.caption, "Copy a block of pages");
    EXPECT_EQ(copy.prompt, "Enter a value from 1 to 400");
    EXPECT_TRUE(copy.destination);
    EXPECT_EQ(erase.caption, "Erase a block of pages");
    EXPECT_EQ(erase.prompt, "Enter a value from 1 to 400");
    EXPECT_FALSE(erase.destination);
    EXPECT_EQ(print.caption, "Print pages");
    // The print prompt differs from the others in wording and spacing and is matched as it stands.
    EXPECT_EQ(print.prompt, "Insert a value from 1 to  400");
    EXPECT_FALSE(print.destination);
}

TEST(MakeTextFile, WritesBlankRecordsAndKeepsTheBytesBeyondThem)
{
    Editor editor;
    editor.start(pages({1, 2}));
    // An existing file of 7 pages and a tail, longer than the 5 blank records makeTextFile writes
    // for maxPages 5.
    const std::string newFile = editor.dir.file("new.img");
    writeFileBytes(newFile, pages({1, 2, 3, 4, 5, 6, 7}) + "tail");
    // The warning is accepted, and the input box then receives the new path.
    editor.dialogs.warningAnswers = {true};
    editor.host.inputAnswers = {newFile};
    makeTextFile(editor.core);

    EXPECT_EQ(editor.dialogs.warnings,
              (std::vector<std::pair<std::string, std::string>>{
                  {"This command creates a new text file. WARNING if the file exist, will be substituite. "
                   "Choose OK to continue ",
                   "Create text file"}}));
    EXPECT_EQ(editor.host.inputPrompts, std::vector<std::string>{" "});
    EXPECT_EQ(editor.host.inputTitles, std::vector<std::string>{"File name"});
    EXPECT_EQ(editor.host.inputDefaults, std::vector<std::string>{".img"});
    // The editor switches to the new file, and its slots show its blank pages.
    EXPECT_EQ(editor.core.settings.textPath, newFile);
    // Only the first 5 records are blanked; pages 6 and 7 and the tail stay.
    EXPECT_EQ(readFileBytes(newFile), pages({0, 0, 0, 0, 0, 6, 7}) + "tail");
    EXPECT_EQ(editor.core.canvas.view.slotText, (std::vector<std::string>{"    ", "    "}));
    // The file was replaced whole: nothing else is left in the folder.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(editor.dir.path()))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    // testo.img is the editor's own text file that start() wrote; new.img is the only other entry.
    EXPECT_EQ(names, (std::vector<std::string>{"new.img", "testo.img"}));
}

TEST(MakeTextFile, CreatesAMissingFile)
{
    Editor editor;
    editor.dialogs.warningAnswers = {true};
    editor.host.inputAnswers = {editor.dir.file("made.img")};
    makeTextFile(editor.core);
    // 5 blank records for maxPages 5: 100 blanks.
    EXPECT_EQ(readFileBytes(editor.dir.file("made.img")), pages({0, 0, 0, 0, 0}));
}

TEST(MakeTextFile, CancelOrAnEmptyNameChangesNothing)
{
    Editor editor;
    editor.start(pages({1, 2}));
    const std::string textPath = editor.core.settings.textPath;
    // The first call's warning is refused and the second's accepted.
    editor.dialogs.warningAnswers = {false, true};
    editor.host.inputAnswers = {""};
    makeTextFile(editor.core);
    // Refusing the warning ends the command before the name is asked.
    EXPECT_TRUE(editor.host.inputPrompts.empty());
    makeTextFile(editor.core);
    EXPECT_EQ(editor.host.inputPrompts.size(), size_t(1));
    // An empty name, given after acceptance, keeps the old path and file.
    EXPECT_EQ(editor.core.settings.textPath, textPath);
    EXPECT_EQ(editor.file(), pages({1, 2}));
}

TEST(PrintedLines, TwoRowPagesGiveTheDashedLineAndTwoLines)
{
    // maxPages 3, 16 characters by 2 rows: a record is 32 text bytes and 16 command bytes, 48 in
    // all.
    Editor editor(3, 16, 2);
    const std::string command(16, 'K');
    // Page 1 is blank. Page 2's rows are the two 16-byte halves, and its command is 16 'K'. Page
    // 3's file ends after 4 command bytes.
    editor.start(std::string(48, ' ') + "Row one of two  Second row here " + command + "Third page      " +
                 std::string(16, '.') + "CMD3");
    const std::string margin(10, ' ');
    // Each printed page is a 70-dash line, then each row with a 10-blank margin before and after
    // it, then an empty line. The first row carries the command field and the second "Command
    // pag." with the page number. Page 3's short command field is padded with 12 blanks.
    const std::vector<std::string> expected = {
        std::string(70, '-'),
        margin + "Row one of two  " + margin + command,
        margin + "Second row here " + margin + "Command pag.  2",
        "",
        std::string(70, '-'),
        margin + "Third page      " + margin + "CMD3" + std::string(12, ' '),
        margin + std::string(16, '.') + margin + "Command pag.  3",
        "",
    };
    // The range given by 3 and 2 prints pages 2 and 3 in ascending order; page 1 is not printed.
    EXPECT_EQ(printedLines(editor.core.settings, 3, 2, editor.host), expected);
    EXPECT_TRUE(editor.host.messages.empty());
}

TEST(PrintedLines, EveryRowOfATallPagePrints)
{
    // maxPages 1, 2 characters by 16 rows.
    Editor editor(1, 2, 16);
    std::string text;
    for (int r = 0; r < 16; ++r) text += std::string(2, static_cast<char>('A' + r));
    editor.start(text + std::string(16, 'c'));
    const std::vector<std::string> lines = printedLines(editor.core.settings, 1, 1, editor.host);
    // The dash line, two rows with extras, 14 rows of text only and the empty line.
    ASSERT_EQ(lines.size(), size_t(1 + 2 + 14 + 1));
    EXPECT_EQ(lines[1], std::string(10, ' ') + "AA" + std::string(10, ' ') + std::string(16, 'c'));
    EXPECT_EQ(lines[2], std::string(10, ' ') + "BB" + std::string(10, ' ') + "Command pag.  1");
    // Rows 3 to 16 carry no command text, so each line ends right after the row.
    for (int r = 2; r < 16; ++r)
        EXPECT_EQ(lines[static_cast<size_t>(r + 1)], std::string(10, ' ') + std::string(2, static_cast<char>('A' + r)));
}

TEST(PrintedLines, OneRowPagesAndColourPages)
{
    Editor oneRow(1, 4, 1);
    oneRow.start(page(1));
    // With one row, the command field goes on the row, and "Command pag." gets a line of its own.
    // That line is indented by 14 blanks, the 10-blank margin plus the 4-character row, and then
    // the second margin.
    EXPECT_EQ(printedLines(oneRow.core.settings, 1, 1, oneRow.host),
              (std::vector<std::string>{std::string(70, '-'), std::string(10, ' ') + "aaaa" + std::string(10, ' ') +
                                                                  std::string(16, 'A'),
                                        std::string(14, ' ') + std::string(10, ' ') + "Command pag.  1", ""}));

    Editor colour(1, 2, 2, true);
    // A colour page of 2 × 2: "RRrr" holds the first plane's two rows and "GGgg" the second's;
    // only the first plane's rows print.
    colour.start("RRrrGGgg" + std::string(16, 'c'));
    const std::vector<std::string> lines = printedLines(colour.core.settings, 1, 1, colour.host);
    EXPECT_EQ(lines[1], std::string(10, ' ') + "RR" + std::string(10, ' ') + std::string(16, 'c'));
    EXPECT_EQ(lines[2], std::string(10, ' ') + "rr" + std::string(10, ' ') + "Command pag.  1");
}

TEST(PrintedLines, NothingForPagesOutOfRangeOrAMissingFileReadsBlank)
{
    Editor editor;
    editor.start(pages({1, 2}));
    // 0 is below page 1 and 6 is above maxPages 5, so nothing prints.
    EXPECT_TRUE(printedLines(editor.core.settings, 0, 2, editor.host).empty());
    EXPECT_TRUE(printedLines(editor.core.settings, 1, 6, editor.host).empty());
    editor.core.settings.textPath = editor.dir.file("missing.img");
    // Page 5 of a missing file prints as blank and draws no message.
    const std::vector<std::string> lines = printedLines(editor.core.settings, 5, 5, editor.host);
    ASSERT_EQ(lines.size(), size_t(4));
    // The 10-blank margin, 4 blank characters and the second margin make 24 blanks, then comes a
    // blank 16-byte command field.
    EXPECT_EQ(lines[1], std::string(24, ' ') + std::string(16, ' '));
    EXPECT_TRUE(editor.host.messages.empty());
}

}  // namespace
