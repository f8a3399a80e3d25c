/*
 * Tests the display-parameter window against a four-entry display table in Config.ini. It covers
 * start-up filling, ADD appending a table row, OK making the window the current display,
 * double-click taking a row's values, and the scroll-bar rules. The fixture starts a ShellRig from
 * kFourEntries, and form, mainFields and s are views into that rig, so each call's effect is read
 * straight from the windows and Settings. Cases that change the file use a fresh rig each, so one
 * case's saved row never reaches the next.
 */
#include "tests/libraries/varo/shell/shell_rig.h"
#include "varo/app/dispatch.h"
#include "varo/shell/display_table.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each row is the name padded to 12 characters, then rows, characters, refresh, text blocks,
// graphic blocks and scheduling, each right-aligned 7 wide as the column header lists. DisplaySize
// 96 by 32 gives the starting geometry.
const std::string kFourEntries =
    "[VaroSettings]\r\n"
    "DispNum=2\r\n"
    "Disp01=Mono 2R20C        2     20      0      1      1      1\r\n"
    "Disp02=Mono 4R16C        4     16      0      2      2      1\r\n"
    "Disp03=Color 2R20C       4     20      0      2      2      1\r\n"
    "Disp04=Mono 4R16CD       4     16      1      2      2      1\r\n"
    "[DisplaySize]\r\nX=96\r\nY=32\r\n";

class DisplayTable : public testing::Test {
protected:
    void SetUp() override { rig.start(kFourEntries); }

    // The window as a user fills it before ADD or OK.
    void fill(const std::string& chars, const std::string& rows, int refresh, int colour)
    {
        form.charactersPerRow = chars;
        form.rowCount = rows;
        form.displayRefreshIndex = refresh;
        form.displayTypeIndex = colour;
        // Text blocks, graphic blocks and scheduling are fixed at 2, 2 and 1, so tests vary only
        // geometry, refresh and colour.
        form.textBlocks = "2";
        form.graphicBlocks = "2";
        form.scheduling = "1";
    }

    ShellRig rig;
    DisplayParameterFields& form = rig.windows.displayParameters;
    MainWindowFields& mainFields = rig.windows.main;
    // A const view of the rig's Settings, so tests see what each call wrote there.
    const Settings& s = rig.core.settings;
};

TEST_F(DisplayTable, StartUpListsTheEntriesAndTakesTheRowsFromTheDisplayHeight)
{
    EXPECT_EQ(form.displayEntries.size(), 4u);
    EXPECT_EQ(form.columnHeader, " DISPLAY                    Rows       Char   Refresh   TxtBLK    GraBlk    Sched");
    // 16 characters and 4 rows come from the 96 by 32 pixels, the 4 being 32 pixel rows / 8. The
    // text page of 80 is 16 × 4 + 16.
    EXPECT_EQ(form.characterScroll, 16);
    EXPECT_EQ(form.rowScroll, 4);
    EXPECT_EQ(form.displayRefreshIndex, 0);
    EXPECT_EQ(form.displayTypeIndex, 0);
    EXPECT_EQ(form.textPageLength, "80");
    EXPECT_EQ(form.graphicPageLength, "384");
}

TEST_F(DisplayTable, AddWritesTheNextEntryInItsColumns)
{
    struct Case {
        const char* chars;
        const char* rows;
        int refresh, colour;
        const char* entry;
        const char* label;
    } cases[] = {
        {"16", "4", 0, 0, "Mono 4R16C  " "      4" "     16" "      0" "      2" "      2" "      1", " Mono 4R16C"},
        {"20", "4", 2, 1, "Color 2R20CD" "      4" "     20" "      2" "      2" "      2" "      1", " Color 2R20CD"},
        {"32", "16", 1, 0, "Mono16R32CD " "     16" "     32" "      1" "      2" "      2" "      1", " Mono16R32CD"},
        {"8", "6", 0, 1, "Color 3R8C  " "      6" "      8" "      0" "      2" "      2" "      1", " Color 3R8C"},
    };
    // A Color name halves the row count, so 4 rows read 2R and 6 read 3R. Any refresh other than 0
    // adds D, and a two-digit row count leaves no space after the word. The new row goes in as
    // Disp05 right after Disp04, and the rest of the file stays byte for byte.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ShellRig fresh;
        fresh.start(kFourEntries);
        DisplayParameterFields& f = fresh.windows.displayParameters;
        f.charactersPerRow = c.chars;
        f.rowCount = c.rows;
        f.displayRefreshIndex = c.refresh;
        f.displayTypeIndex = c.colour;
        f.textBlocks = "2";
        f.graphicBlocks = "2";
        f.scheduling = "1";
        std::string before = fresh.configBytes();
        addDisplayEntry(fresh.core, f);
        EXPECT_TRUE(fresh.host.messages.empty());
        EXPECT_EQ(std::string(c.entry).size(), 54u);
        EXPECT_EQ(f.displayEntries.size(), 5u);
        EXPECT_EQ(f.displayEntries.back(), c.entry);
        EXPECT_EQ(f.displayEntryIndex, -1);  // the new row is not selected
        EXPECT_EQ(f.modelNameCaption, c.label);
        std::string disp04 = "Disp04=Mono 4R16CD       4     16      1      2      2      1\r\n";
        std::string expected = before;
        expected.insert(before.find(disp04) + disp04.size(), "Disp05=" + std::string(c.entry) + "\r\n");
        EXPECT_EQ(fresh.configBytes(), expected);
    }
}

TEST_F(DisplayTable, AddStopsAtTheFirstBadValueWithItsMessage)
{
    struct Case {
        const char* name;
        std::function<void(DisplayParameterFields&)> change;
        const char* message;
        std::function<void(const Settings&)> check;
    } cases[] = {
        {"CHAR 33", [](DisplayParameterFields& f) { f.charactersPerRow = "33"; }, "ERROR (Bad Characters Number)",
         [](const Settings& st) { EXPECT_EQ(st.charactersPerRow, 33); }},
        {"CHAR empty", [](DisplayParameterFields& f) { f.charactersPerRow = ""; }, "ERROR (Bad Characters Number)",
         [](const Settings& st) { EXPECT_EQ(st.charactersPerRow, 0); }},
        {"CHAR too large for 16 bits", [](DisplayParameterFields& f) { f.charactersPerRow = "70000"; },
         "ERROR (Bad Characters Number)", [](const Settings& st) { EXPECT_EQ(st.charactersPerRow, 16); }},
        {"ROW 17", [](DisplayParameterFields& f) { f.rowCount = "17"; }, "ERROR (Bad Rows Number)",
         [](const Settings& st) {
             EXPECT_EQ(st.charactersPerRow, 16);
             EXPECT_EQ(st.textRows, 17);
             EXPECT_EQ(st.pixelRows, 136);
         }},
        {"no display refresh", [](DisplayParameterFields& f) { f.displayRefreshIndex = -1; },
         "ERROR (Bad Refresh Parameter)", [](const Settings& st) { EXPECT_EQ(st.textRows, 4); }},
        {"no display type", [](DisplayParameterFields& f) {
             f.displayRefreshIndex = 2;
             f.displayTypeIndex = -1;
         }, "ERROR (Bad Color Parameter)", [](const Settings& st) { EXPECT_EQ(st.multiplex, 2); }},
        {"graphic blocks 0", [](DisplayParameterFields& f) { f.graphicBlocks = "0"; },
         "ERROR (Bad Graphic Block Number)", [](const Settings& st) { EXPECT_EQ(st.graphicBlocks, 0); }},
        {"graphic blocks too large", [](DisplayParameterFields& f) { f.graphicBlocks = "40000"; },
         "ERROR (Bad Graphic Block Number)", [](const Settings& st) { EXPECT_EQ(st.graphicBlocks, 2); }},
        {"text blocks -1", [](DisplayParameterFields& f) { f.textBlocks = "-1"; }, "ERROR (Bad Text Block Number)",
         [](const Settings& st) { EXPECT_EQ(st.textBlocks, -1); }},
    };
    // Values taken before the bad one stay in Settings. A number that fits 16 bits is stored even
    // when out of range (33, -1, 0, and 17 with 136 = 17 × 8 pixel rows), while 70000 and 40000
    // leave the prior 16 and 2. The list and the file stay unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellRig fresh;
        fresh.start(kFourEntries);
        DisplayParameterFields& f = fresh.windows.displayParameters;
        f.charactersPerRow = "16";
        f.rowCount = "4";
        f.displayRefreshIndex = 0;
        f.displayTypeIndex = 0;
        f.textBlocks = "2";
        f.graphicBlocks = "2";
        f.scheduling = "1";
        c.change(f);
        std::string before = fresh.configBytes();
        addDisplayEntry(fresh.core, f);
        EXPECT_EQ(fresh.host.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(f.displayEntries.size(), 4u);
        EXPECT_EQ(fresh.configBytes(), before);
        c.check(fresh.core.settings);
    }
}

TEST_F(DisplayTable, OkMakesTheWindowsValuesTheCurrentDisplay)
{
    struct Case {
        const char* chars;
        const char* rows;
        int colour;
        int row;
        int16_t x, y, displayType;
        const char* name;
    } cases[] = {
        {"13", "4", 0, 1, 80, 32, 2, "Mono4R13C"},
        {"16", "2", 0, -1, 96, 16, 0, "Mono2R16C"},
        {"20", "4", 1, 2, 120, 32, 3, "Color2R20C"},
        {"21", "", 0, 3, 128, 0, 4, "Mono0R21C"},
    };
    // displayType becomes the selected row plus one, or 0 with no row, and pixelsDown is rows × 8,
    // or 0 for empty rows. The main caption has no spaces, and the form caption is that name after
    // one leading space.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellRig fresh;
        fresh.start(kFourEntries);
        DisplayParameterFields& f = fresh.windows.displayParameters;
        f.charactersPerRow = c.chars;
        f.rowCount = c.rows;
        f.displayTypeIndex = c.colour;
        f.displayEntryIndex = c.row;
        f.textBlocks = "3";
        f.graphicBlocks = "5";
        f.scheduling = "0";
        acceptDisplayParameters(fresh.core, f, fresh.windows.main);
        const Settings& st = fresh.core.settings;
        EXPECT_TRUE(fresh.host.messages.empty());
        EXPECT_EQ(st.pixelsAcross, c.x);
        EXPECT_EQ(st.pixelsDown, c.y);
        EXPECT_EQ(st.pixelRows, c.y);
        EXPECT_EQ(st.displayType, c.displayType);
        EXPECT_EQ(st.colourIndex, c.colour);
        EXPECT_EQ(st.textBlocks, 3);
        EXPECT_EQ(st.graphicBlocks, 5);
        EXPECT_EQ(st.scheduleFlag, 0);
        EXPECT_EQ(fresh.windows.main.displayModelCaption, c.name);
        EXPECT_EQ(f.modelNameCaption, " " + std::string(c.name));
        EXPECT_EQ(fresh.windows.main.displaySystemCaption, "Multiplex Sistem");
    }
}

TEST_F(DisplayTable, OpeningSelectsTheCurrentEntrySoThatOkKeepsIt)
{
    // As after a restart: start-up selects no row.
    EXPECT_EQ(form.displayEntryIndex, -1);
    // Only types 1 to 4 name an entry, at row type − 1. Type 5 is past the four rows, and 0 or
    // below names none.
    const struct {
        int16_t displayType;
        int row;
    } cases[] = {{2, 1}, {4, 3}, {1, 0}, {5, -1}, {0, -1}, {-3, -1}};
    for (const auto& c : cases) {
        rig.core.settings.displayType = c.displayType;
        openDisplayParameterWindow(s, form);
        EXPECT_EQ(form.displayEntryIndex, c.row) << c.displayType;
    }
    // After opening with type 2, OK keeps type 2, with the caption built from the window's 16
    // characters and 4 rows.
    rig.core.settings.displayType = 2;
    openDisplayParameterWindow(s, form);
    acceptDisplayParameters(rig.core, form, mainFields);
    EXPECT_EQ(s.displayType, 2);
    EXPECT_EQ(mainFields.displayModelCaption, "Mono4R16C");
}

TEST_F(DisplayTable, OkKeepsTheDisplaySystemAndDoesNotRecomputeThePageLengths)
{
    fill("20", "2", 2, 0);  // DIRECT_NEW chosen by hand
    // The settings' multiplex wins over the hand-chosen refresh: OK sets the refresh back to index
    // 1, while the caption still ends in D and the system reads DD.
    rig.core.settings.multiplex = 1;
    acceptDisplayParameters(rig.core, form, mainFields);
    EXPECT_EQ(s.multiplex, 1);
    EXPECT_EQ(form.displayRefreshIndex, 1);
    EXPECT_EQ(mainFields.displayModelCaption, "Mono2R20CD");
    EXPECT_EQ(mainFields.displaySystemCaption, "DD System");
    EXPECT_EQ(s.textPageLength, 80);  // still 16 x 4 + 16
    EXPECT_EQ(s.graphicPageLength, 384);
    EXPECT_EQ(rig.configBytes(), kFourEntries);  // nothing saved
}

TEST_F(DisplayTable, OkWithoutDisplayTypeGoesOnWithAnEmptyColourWord)
{
    // A missing display type is reported once, but OK goes on. The caption has no colour word and
    // reads 0 rows, while pixelsAcross is still set.
    fill("16", "4", 0, -1);
    acceptDisplayParameters(rig.core, form, mainFields);
    EXPECT_EQ(rig.host.messages, std::vector<std::string>{"ERROR (Bad Color Parameter)"});
    EXPECT_EQ(mainFields.displayModelCaption, "0R16C");
    EXPECT_EQ(s.pixelsAcross, 96);
}

TEST_F(DisplayTable, DoubleClickTakesTheRowsValuesThroughTheScrollBars)
{
    // A double-click copies the row into the window and Settings: 16 pixel rows from 2 × 8, a text
    // page of 56 = 20 × 2 + 16, a graphic page of 240, and the row's block and scheduling columns.
    chooseDisplayEntry(rig.core, form, 0);  // Mono 2R20C: 2 rows of 20
    EXPECT_TRUE(rig.host.messages.empty());
    EXPECT_EQ(form.modelNameCaption, " Mono 2R20C  ");
    EXPECT_EQ(form.charactersPerRow, "20");
    EXPECT_EQ(form.rowCount, "2");
    EXPECT_EQ(form.characterScroll, 20);
    EXPECT_EQ(form.rowScroll, 2);
    EXPECT_EQ(s.charactersPerRow, 20);
    EXPECT_EQ(s.textRows, 2);
    EXPECT_EQ(s.pixelRows, 16);
    EXPECT_EQ(s.textPageLength, 56);
    EXPECT_EQ(s.graphicPageLength, 240);
    EXPECT_EQ(form.textPageLength, "56");
    EXPECT_EQ(form.graphicPageLength, "240");
    EXPECT_EQ(form.textBlocks, "1");
    EXPECT_EQ(form.graphicBlocks, "1");
    EXPECT_EQ(form.scheduling, "1");

    // A refresh column of 1 selects refresh index 1 and multiplex 1. A Color name selects type
    // index 1 and sets multiplex back to 0.
    chooseDisplayEntry(rig.core, form, 3);  // Mono 4R16CD: DIRECT_OLD
    EXPECT_EQ(form.displayRefreshIndex, 1);
    EXPECT_EQ(s.multiplex, 1);
    EXPECT_EQ(form.displayTypeIndex, 0);
    chooseDisplayEntry(rig.core, form, 2);  // Color 2R20C
    EXPECT_EQ(form.displayTypeIndex, 1);
    EXPECT_EQ(s.multiplex, 0);
}

TEST_F(DisplayTable, DoubleClickOnAnUnreadableRowSaysErrore)
{
    // Row 4 carries refresh 3 and row 5 a name with neither Mono nor Color, and each double-click
    // reports once.
    form.displayEntries.push_back("Color 2R20C       4     20      3      2      2      1");
    form.displayEntries.push_back("Sign         2     20      0      1      1      1");
    rig.core.settings.multiplex = 0;
    chooseDisplayEntry(rig.core, form, 4);
    EXPECT_EQ(rig.host.messages, std::vector<std::string>{"ERRORE"});
    EXPECT_EQ(s.multiplex, 0);
    EXPECT_EQ(form.displayRefreshIndex, 0);
    EXPECT_EQ(form.displayTypeIndex, 1);  // the colour is still taken over

    chooseDisplayEntry(rig.core, form, 5);
    EXPECT_EQ(rig.host.messages, (std::vector<std::string>{"ERRORE", "ERRORE"}));
    EXPECT_EQ(form.displayTypeIndex, 1);
}

TEST_F(DisplayTable, ScrollBarChangeRules)
{
    // CHAR: textRows from the pixel rows, then the page lengths.
    rig.core.settings.textRows = 7;
    // Changing the characters recomputes textRows from pixelRows, ignoring the 7 set above, then
    // both page lengths, so 96 = 20 × 4 + 16.
    EXPECT_TRUE(setGeometryScroll(rig.core, form, GeometryScroll::Characters, 20));
    EXPECT_EQ(s.charactersPerRow, 20);
    EXPECT_EQ(s.textRows, 4);  // 32 pixel rows / 8
    EXPECT_EQ(s.textPageLength, 96);
    EXPECT_EQ(s.graphicPageLength, 480);  // 32 x 15
    EXPECT_EQ(form.charactersPerRow, "20");

    // ROW: the pixel rows from textRows.
    EXPECT_TRUE(setGeometryScroll(rig.core, form, GeometryScroll::Rows, 2));
    // Changing the rows sets pixelRows to 2 × 8 = 16, then 56 = 20 × 2 + 16 and 240 = 16 × 15.
    EXPECT_EQ(s.pixelRows, 16);
    EXPECT_EQ(s.textPageLength, 56);
    EXPECT_EQ(s.graphicPageLength, 240);
    EXPECT_EQ(form.rowCount, "2");

    // The same value runs no rule; one the bar cannot take is reported.
    rig.core.settings.textRows = 9;
    EXPECT_TRUE(setGeometryScroll(rig.core, form, GeometryScroll::Characters, 20));
    EXPECT_EQ(s.textRows, 9);
    // 33 and 17 are past the bars' ends, so each is refused with a message and the bar keeps its
    // value.
    EXPECT_FALSE(setGeometryScroll(rig.core, form, GeometryScroll::Characters, 33));
    EXPECT_FALSE(setGeometryScroll(rig.core, form, GeometryScroll::Rows, 17));
    EXPECT_EQ(rig.host.messages, (std::vector<std::string>{"Error 380 occurred", "Error 380 occurred"}));
    EXPECT_EQ(form.characterScroll, 20);
    EXPECT_EQ(form.rowScroll, 2);
}

TEST(DemoDisplayTable, EachEntryIsTheCatalogueTypeOfItsNumber)
{
    ShellRig rig;
    // The demo's own Config.ini is read from the examples folder beside the fixtures.
    rig.start(readFileBytes(TEST_FIXTURES "/../../examples/demo/Config.ini"));
    DisplayParameterFields& form = rig.windows.displayParameters;
    const Settings& s = rig.core.settings;
    ASSERT_EQ(form.displayEntries.size(), 19u);
    // For each of the 19 rows, choosing the row and then pressing OK must give displayType row +
    // 1. selectDisplay on the resulting pixels, colour and multiplex must then name the same
    // number in all but its last character.
    for (int row = 0; row < 19; ++row) {
        SCOPED_TRACE(form.displayEntries[static_cast<size_t>(row)]);
        chooseDisplayEntry(rig.core, form, row);
        form.displayEntryIndex = row;
        acceptDisplayParameters(rig.core, form, rig.windows.main);
        EXPECT_EQ(s.displayType, row + 1);
        std::string type = selectDisplay(s.pixelsAcross, s.pixelsDown, s.colourIndex == 1 ? "COLOR" : "MONO", s.multiplex);
        EXPECT_EQ(std::stoi(type.substr(0, type.size() - 1)), row + 1);
    }
    EXPECT_TRUE(rig.host.messages.empty());
}

}  // namespace
