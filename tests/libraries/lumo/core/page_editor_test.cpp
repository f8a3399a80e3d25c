/*
 * Drives PageEditor with keys and checks its working copies, the page file and what each slot
 * shows. Canvas sizes the display for a temporary page file, writes pages as back-to-back
 * text-area and command-field records, and replays Steps. An int goes to keyPress, as a character
 * code or 8 for backspace, 13 for Enter and 27 for Escape; a CursorKey goes to keyDown. Editing
 * starts with startEditing on a slot, keys change the copies in edit, and Enter writes the record.
 * A colour text area holds a red plane, then a green plane.
 */
#include "lumo/core/page_editor.h"
#include "text_pages/row_centring.h"

#include "platform/ini_file.h"
#include "platform/virtual_host.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <variant>

#include <sys/stat.h>

namespace {

using Step = std::variant<int, CursorKey>;
using Steps = std::vector<Step>;

Steps typed(const std::string& text)
{
    Steps steps;
    // Each byte is read as unsigned, so Latin-1 bytes reach keyPress as 128 to 255 rather than as
    // negative codes.
    for (unsigned char c : text) steps.push_back(static_cast<int>(c));
    return steps;
}

Steps repeated(CursorKey key, int times)
{
    return Steps(static_cast<size_t>(times), key);
}

// length blanks with the given characters at their indexes (from 0).
std::string cells(size_t length, const std::map<size_t, char>& characters = {})
{
    std::string text(length, ' ');
    for (const auto& [index, character] : characters) text[index] = character;
    return text;
}

const std::string blank16(16, ' ');

// A colour page's text area is 2 * chars * rows bytes, a mono one chars * rows.
struct Display {
    int16_t chars, rows;
    bool colour;
};

const Display mono16x1{16, 1, false};
const Display mono16x2{16, 2, false};
const Display colour16x1{16, 1, true};
const Display colour16x2{16, 2, true};

class Canvas {
public:
    Canvas(Display display, int16_t maxPages = 10)
    {
        settings = defaultEditorSettings(dir.path());
        settings.chars = display.chars;
        settings.rows = display.rows;
        settings.colour = display.colour ? 1 : 0;
        settings.maxPages = maxPages;
    }

    // Writes the pages (text area and command field each) as the file, from page 1.
    void writePages(const std::vector<std::pair<std::string, std::string>>& pages)
    {
        std::string bytes;
        // Records have no separator, so page n starts at (n - 1) times the record size.
        for (const auto& [text, command] : pages) bytes += text + command;
        writeFileBytes(settings.textPath, bytes);
    }

    void run(const Steps& steps)
    {
        for (const Step& step : steps) {
            if (const int* code = std::get_if<int>(&step))
                editor.keyPress(*code);
            else
                editor.keyDown(std::get<CursorKey>(step));
        }
    }

    TempDir dir;
    VirtualHost host;
    EditorSettings settings;
    PageEditor editor{settings, host};
};

// cursor is the expected 1-based cursor, and text and command are the expected working copies.
struct KeyCase {
    const char* name;
    Display display;
    std::string fileText;
    std::string fileCommand;
    EditorFlags flags;
    CanvasField field;
    Steps steps;
    int16_t cursor;
    std::string text;
    std::string command;
};

class CanvasKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(CanvasKeys, ChangeTheWorkingCopies)
{
    const KeyCase& c = GetParam();
    Canvas canvas(c.display);
    canvas.writePages({{c.fileText, c.fileCommand}});
    canvas.editor.resetLayout(1);
    canvas.editor.flags = c.flags;
    ASSERT_TRUE(canvas.editor.startEditing(CanvasHit{0, c.field}));
    canvas.run(c.steps);
    EXPECT_EQ(canvas.editor.state(), CanvasState::editing);
    EXPECT_EQ(canvas.editor.edit.cursor, c.cursor);
    EXPECT_EQ(canvas.editor.edit.currentText, c.text);
    EXPECT_EQ(canvas.editor.edit.currentCommand, c.command);
    // No case presses Enter, so the file must be exactly as written.
    EXPECT_EQ(readFileBytes(canvas.settings.textPath), c.fileText + c.fileCommand);
}

// Default flags write red: a typed character goes into the red plane only.
const EditorFlags normal{};
// The third value turns on the mode that sets bit 7 of typed characters. The fourth is the ink: 2
// writes the green plane and 3 writes both.
const EditorFlags greek{false, false, true, 1};
const EditorFlags greenInk{false, false, false, 2};
const EditorFlags yellowInk{false, false, false, 3};
// Characters at both ends of each row make shifts carry C and D across the end of row 1 and push Z
// off the last cell.
const std::string shiftPage = cells(32, {{0, 'A'}, {1, 'B'}, {15, 'C'}, {16, 'D'}, {31, 'Z'}});
// R, S and T lie in the red plane (0 to 31) and G and H in the green one (32 to 63). Each plane
// shifts within itself, so an insert at cell 1 pushes T and H off.
const std::string shiftColour = cells(64, {{0, 'R'}, {15, 'S'}, {31, 'T'}, {32, 'G'}, {63, 'H'}});

// Backspace blanks the cell under the cursor, then moves back, wrapping from cell 1 to cell 32 on
// a 16-by-2 page. Insert and delete shift the rest of the field, not just the row. Bit 7 turns a,
// blank and b into 0xE1, 0xA0 and 0xE2, but the command field stores plain a and b. In "CMD
// EF", insert at cell 2 pushes F off, then delete at cell 4 removes D and blanks the last cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasKeys,
    testing::Values(
        KeyCase{"SixteenCharactersStopOnTheLastCell", mono16x1, cells(16), blank16, normal,
                CanvasField::textArea, typed("ABCDEFGHIJKLMNOP"), 16, "ABCDEFGHIJKLMNOP", blank16},
        KeyCase{"CharactersPastTheLastCellAreRefused", mono16x1, cells(16), blank16, normal, CanvasField::textArea,
                typed("ABCDEFGHIJKLMNOPQRS"), 16, "ABCDEFGHIJKLMNOP", blank16},
        KeyCase{"AMoveAtTheEndTakesCharactersAgain", mono16x1, cells(16), blank16, normal, CanvasField::textArea,
                [] {
                    // Q arrives after the cursor has stopped on cell 16 and is refused.
                    Steps steps = typed("ABCDEFGHIJKLMNOPQ");
                    // Left moves the cursor to 15, so Z fills cell 15, W cell 16, and V is refused
                    // again.
                    steps.insert(steps.end(), {CursorKey::left, 'Z', 'W', 'V'});
                    return steps;
                }(),
                16, "ABCDEFGHIJKLMNZW", blank16},
        KeyCase{"TheCommandFieldStopsAtSixteen", mono16x1, cells(16), blank16, normal, CanvasField::commandField,
                typed("0123456789ABCDEFGH"), 16, cells(16), "0123456789ABCDEF"},
        KeyCase{"BackspaceAtCellOneGoesToCell32", mono16x2, cells(32, {{0, 'X'}, {1, 'Y'}}), blank16, normal,
                CanvasField::textArea, Steps{8}, 32, cells(32, {{1, 'Y'}}), blank16},
        KeyCase{"BackspaceBlanksTheCursorCellInBothPlanes", colour16x1, cells(32, {{0, 'A'}, {2, 'C'}, {18, 'C'}}),
                blank16, normal, CanvasField::textArea, Steps{CursorKey::right, CursorKey::right, 8}, 2,
                cells(32, {{0, 'A'}}), blank16},
        KeyCase{"RightStopsAtTheLastColumn", mono16x2, cells(32), blank16, normal, CanvasField::textArea,
                repeated(CursorKey::right, 20), 16, cells(32), blank16},
        KeyCase{"DownStopsOnTheLastRow", mono16x2, cells(32), blank16, normal, CanvasField::textArea,
                Steps{CursorKey::right, CursorKey::down, CursorKey::down}, 18, cells(32), blank16},
        KeyCase{"UpAndLeftStopAtTheEdges", mono16x2, cells(32), blank16, normal, CanvasField::textArea,
                Steps{CursorKey::down, CursorKey::left, CursorKey::up, CursorKey::up}, 1, cells(32), blank16},
        KeyCase{"InsertShiftsAcrossTheRowEnd", mono16x2, shiftPage, blank16, normal, CanvasField::textArea,
                Steps{CursorKey::insert}, 1, cells(32, {{1, 'A'}, {2, 'B'}, {16, 'C'}, {17, 'D'}}), blank16},
        KeyCase{"DeleteShiftsAcrossTheRowEnd", mono16x2, shiftPage, blank16, normal, CanvasField::textArea,
                Steps{CursorKey::del}, 1, cells(32, {{0, 'B'}, {14, 'C'}, {15, 'D'}, {30, 'Z'}}), blank16},
        KeyCase{"InsertShiftsBothColourPlanes", colour16x2, shiftColour, blank16, normal, CanvasField::textArea,
                Steps{CursorKey::insert}, 1, cells(64, {{1, 'R'}, {16, 'S'}, {33, 'G'}}), blank16},
        KeyCase{"DeleteShiftsBothColourPlanes", colour16x2, shiftColour, blank16, normal, CanvasField::textArea,
                Steps{CursorKey::right, CursorKey::del}, 2,
                cells(64, {{0, 'R'}, {14, 'S'}, {30, 'T'}, {32, 'G'}, {62, 'H'}}),
                blank16},
        KeyCase{"GreekModeSetsBitSeven", mono16x1, cells(16), blank16, greek, CanvasField::textArea, typed("a b"),
                4, cells(16, {{0, '\xE1'}, {1, '\xA0'}, {2, '\xE2'}}), blank16},
        KeyCase{"Latin1CharactersAreStoredAsTheyAre", mono16x1, cells(16), blank16, normal, CanvasField::textArea,
                Steps{233}, 2, cells(16, {{0, '\xE9'}}), blank16},
        KeyCase{"RedLeavesTheGreenPlaneBlank", colour16x1, cells(32, {{16, 'g'}}), blank16, normal,
                CanvasField::textArea, typed("X"), 2, cells(32, {{0, 'X'}}), blank16},
        KeyCase{"GreenLeavesTheRedPlaneBlank", colour16x1, cells(32, {{0, 'r'}}), blank16, greenInk,
                CanvasField::textArea, typed("X"), 2, cells(32, {{16, 'X'}}), blank16},
        KeyCase{"YellowWritesBothPlanes", colour16x1, cells(32), blank16, yellowInk, CanvasField::textArea,
                typed("X"), 2, cells(32, {{0, 'X'}, {16, 'X'}}), blank16},
        KeyCase{"CommandFieldTakesPlainCharactersOnly", colour16x1, cells(32), blank16, greek,
                CanvasField::commandField, Steps{'a', 'b', 200, 8, 9}, 3, cells(32), cells(16, {{0, 'a'}, {1, 'b'}})},
        KeyCase{"CommandFieldWrapsAtSixteen", mono16x1, cells(16), blank16, normal, CanvasField::commandField,
                Steps{CursorKey::down, CursorKey::right, CursorKey::left, 'x'}, 2, cells(16),
                cells(16, {{0, 'x'}})},
        KeyCase{"CommandFieldInsertAndDelete", mono16x1, cells(16), "CMD           EF", normal,
                CanvasField::commandField,
                Steps{CursorKey::right, CursorKey::insert, CursorKey::right, CursorKey::right, CursorKey::del},
                4, cells(16), "C M           E "},
        KeyCase{"KeysOutsideTheRangesAreIgnored", mono16x1, cells(16), blank16, normal, CanvasField::textArea,
                Steps{0, 9, 10, 31, 256}, 1, cells(16), blank16}),
    [](const testing::TestParamInfo<KeyCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(CanvasEditing, EnterWritesExactlyTheRecord)
{
    Canvas canvas(mono16x2);
    // A 16-by-2 mono record is 48 bytes: 32 of text area and 16 of command field.
    const std::string blankRecord(48, ' ');
    canvas.writePages({{cells(32), blank16}, {cells(32), blank16}, {cells(32), blank16}});
    canvas.editor.resetLayout(2);
    // Slot 1 shows page 2, so Enter must rewrite only the middle record and leave pages 1 and 3 as
    // they were.
    ASSERT_TRUE(canvas.editor.startEditing(CanvasHit{1, CanvasField::textArea}));
    canvas.run(typed("HI"));
    canvas.run(Steps{13});
    EXPECT_EQ(canvas.editor.state(), CanvasState::idle);
    EXPECT_EQ(readFileBytes(canvas.settings.textPath), blankRecord + "HI" + std::string(46, ' ') + blankRecord);
    // After a successful Enter the slot shows the text area just written.
    EXPECT_EQ(canvas.editor.view.slotText[1], cells(32, {{0, 'H'}, {1, 'I'}}));

    ASSERT_TRUE(canvas.editor.startEditing(CanvasHit{1, CanvasField::commandField}));
    // The command field's 16 bytes are written after the 32 of text, keeping the text written
    // before.
    canvas.run(typed("D5"));
    canvas.run(Steps{13});
    EXPECT_EQ(readFileBytes(canvas.settings.textPath),
              blankRecord + "HI" + std::string(30, ' ') + "D5" + std::string(14, ' ') + blankRecord);
    EXPECT_EQ(canvas.host.beeps, 2);
    EXPECT_TRUE(canvas.host.messages.empty());
}

TEST(CanvasEditing, APageThatCannotBeWrittenStaysInEditingAsTyped)
{
    Canvas canvas(mono16x1);
    canvas.writePages({{cells(16, {{0, 'O'}, {1, 'K'}}), blank16}});
    const std::string file = canvas.settings.textPath;
    canvas.settings.textPath = canvas.dir.file("sub");  // a folder: the write fails
    ASSERT_EQ(mkdir(canvas.settings.textPath.c_str(), 0755), 0);
    canvas.editor.resetLayout(1);
    ASSERT_TRUE(canvas.editor.startEditing(CanvasHit{0, CanvasField::textArea}));
    canvas.run(typed("NEW"));
    canvas.run(Steps{13});
    ASSERT_EQ(canvas.host.messages.size(), 1u);
    // The message is the path followed by the system's error text.
    EXPECT_EQ(canvas.host.messages[0], canvas.settings.textPath + ": Is a directory");
    // The failed write leaves the page in editing, with the typed text shown instead of the file's
    // OK.
    EXPECT_EQ(canvas.editor.state(), CanvasState::editing);
    EXPECT_EQ(canvas.editor.shownText(0), cells(16, {{0, 'N'}, {1, 'E'}, {2, 'W'}}));
    canvas.editor.redrawPages();  // a redraw keeps the typed page too
    EXPECT_EQ(canvas.editor.shownText(0), cells(16, {{0, 'N'}, {1, 'E'}, {2, 'W'}}));

    canvas.settings.textPath = file;  // the cause mended: Enter again writes it
    // Enter is tried again from the same working copies; the file now holds one record, NEW then
    // blanks, and a blank command field.
    canvas.run(Steps{13});
    EXPECT_EQ(canvas.editor.state(), CanvasState::idle);
    EXPECT_EQ(readFileBytes(file), "NEW" + std::string(13, ' ') + blank16);
    EXPECT_EQ(canvas.editor.shownText(0), cells(16, {{0, 'N'}, {1, 'E'}, {2, 'W'}}));
}

TEST(CanvasEditing, FiftyTwoCharactersIntoATwoByTwentyPageKeepTheFirstForty)
{
    // A 20-by-2 page holds 40 cells: the fortieth character fills cell 40, the cursor stays there,
    // and the last twelve are refused.
    Canvas canvas(Display{20, 2, false});
    canvas.editor.resetLayout(1);
    ASSERT_TRUE(canvas.editor.startEditing(CanvasHit{0, CanvasField::textArea}));
    const std::string typedText = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    canvas.run(typed(typedText));
    EXPECT_EQ(canvas.editor.edit.cursor, 40);
    EXPECT_EQ(canvas.host.beeps, 13);  // the cursor stopping, then each of the 12 refused
    canvas.run(Steps{13});
    // No pages were written before, so Enter creates the file with this single record.
    EXPECT_EQ(readFileBytes(canvas.settings.textPath), typedText.substr(0, 40) + blank16);
}

TEST(CanvasEditing, EnterInCentreModeCentresTheRows)
{
    Canvas canvas(mono16x2);
    canvas.editor.resetLayout(1);
    canvas.editor.flags.centreMode = true;
    ASSERT_TRUE(canvas.editor.startEditing(CanvasHit{0, CanvasField::textArea}));
    canvas.run(typed("ABC"));
    canvas.run(Steps{13});
    // ABC leaves 13 blanks in its row, 6 before it and 7 after; the blank second row stays blank.
    EXPECT_EQ(readFileBytes(canvas.settings.textPath), "      ABC       " + std::string(32, ' '));
}

TEST(CanvasEditing, EscapeShowsThePageAsTheFileHoldsIt)
{
    Canvas canvas(mono16x1);
    canvas.writePages({{cells(16, {{0, 'O'}, {1, 'K'}}), "D5              "}});
    const std::string file = readFileBytes(canvas.settings.textPath);
    canvas.editor.resetLayout(1);
    ASSERT_TRUE(canvas.editor.startEditing(CanvasHit{0, CanvasField::textArea}));
    // Escape after typing and an insert drops every change to the working copies and returns to
    // idle.
    canvas.run(Steps{'Z', 'Z', CursorKey::insert, 27});
    EXPECT_EQ(canvas.editor.state(), CanvasState::idle);
    EXPECT_EQ(canvas.editor.shownText(0), cells(16, {{0, 'O'}, {1, 'K'}}));
    EXPECT_EQ(canvas.editor.shownCommand(0), "D5              ");
    EXPECT_EQ(readFileBytes(canvas.settings.textPath), file);
}

TEST(CanvasEditing, KeysAndPressesDependOnTheState)
{
    Canvas canvas(mono16x1);
    canvas.editor.resetLayout(2);
    // In idle, characters, cursor keys and Enter change nothing: the cursor stays at 1 and no file
    // is created.
    canvas.run(Steps{'A', CursorKey::right, 13});
    EXPECT_EQ(canvas.editor.edit.cursor, 1);
    EXPECT_FALSE(fileExists(canvas.settings.textPath));
    // resetLayout(2) gives slots 0 and 1, so slot 2 is refused.
    EXPECT_FALSE(canvas.editor.startEditing(CanvasHit{2, CanvasField::textArea}));
    ASSERT_TRUE(canvas.editor.startEditing(CanvasHit{0, CanvasField::textArea}));
    canvas.run(typed("AB"));
    // While slot 0 is being edited, a press on another slot is refused and editing stays where it
    // was.
    EXPECT_FALSE(canvas.editor.startEditing(CanvasHit{1, CanvasField::commandField}));
    EXPECT_EQ(canvas.editor.edit.currentSlot, 0);
    EXPECT_EQ(canvas.editor.edit.cursor, 3);
    EXPECT_EQ(canvas.editor.shownText(0), cells(16, {{0, 'A'}, {1, 'B'}}));
    EXPECT_EQ(canvas.editor.shownText(1), cells(16));
}

TEST(CanvasEditing, ScrollBarKeepsTheSlotsWithinThePages)
{
    Canvas canvas(mono16x1, 400);
    std::vector<std::pair<std::string, std::string>> pages;
    for (int page = 1; page <= 400; ++page)
        pages.push_back({cells(16, {{0, static_cast<char>('0' + page % 10)}}), blank16});
    canvas.writePages(pages);
    canvas.editor.resetLayout(4);
    // scrollTo(value) shows page value + 1 first, capped at maxPages minus the slot count plus 1.
    // With 400 pages and 4 slots, both 396 and 399 give 397.
    struct { int value; int16_t firstPage; } cases[] = {{0, 1}, {9, 10}, {396, 397}, {399, 397}};
    for (const auto& c : cases) {
        canvas.editor.scrollTo(c.value);
        EXPECT_EQ(canvas.editor.view.firstPage, c.firstPage) << c.value;
        // Slot 3 shows page firstPage + 3, whose first cell holds the last digit of that page's
        // number.
        EXPECT_EQ(canvas.editor.shownText(3)[0], static_cast<char>('0' + (c.firstPage + 3) % 10));
    }
    // Scrolling to 1 would put page 2 first, but with 2 pages and 4 slots the first page is held
    // at 1.
    canvas.settings.maxPages = 2;
    canvas.editor.scrollTo(1);
    EXPECT_EQ(canvas.editor.view.firstPage, 1);
}

// text is a whole text area, and centred is the area centreRows must return for it.
struct CentreCase {
    const char* name;
    Display display;
    std::string text;
    std::string centred;
};

class CanvasCentring : public testing::TestWithParam<CentreCase> {};

TEST_P(CanvasCentring, SharesTheBlanksOfEachRow)
{
    const CentreCase& c = GetParam();
    EXPECT_EQ(centreRows(c.text, PageGeometry{c.display.chars, c.display.rows, c.display.colour, 10}), c.centred);
}

// Each row's span, from its first to its last non-blank cell, moves so its blanks are shared, with
// the odd one after it. XYZ's 13 blanks become 6 before and 7 after, and "A  B" gets 6 on each
// side. In colour a column counts if either plane uses it, so both planes move by the same 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasCentring,
    testing::Values(
        CentreCase{"ThreeLettersAnywhere", mono16x2, "ABC             " "           XYZ  ",
                   "      ABC       " "      XYZ       "},
        CentreCase{"BlankRowStaysBlank", mono16x2, std::string(16, ' ') + "A  B            ",
                   std::string(16, ' ') + "      A  B      "},
        CentreCase{"FullRowStays", mono16x1, "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
        CentreCase{"ColourPlanesMoveTogether", colour16x1, "RY              " " YG             ",
                   "      RY        " "       YG       "}),
    [](const testing::TestParamInfo<CentreCase>& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
