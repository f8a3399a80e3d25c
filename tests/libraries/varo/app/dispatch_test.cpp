/*
 * Tests the session entry points. selectDisplay maps a sign's columns, rows, colour word and
 * multiplex to a display code. transferPages and sessionPortOpen run a session over the
 * SessionRig's simulated line and display. A silent display lets only the opening go out, so the
 * bytes sent and the settings changed before any answer show which family a display type belongs
 * to and which line speed was set. The last tests check a port that is closed before a session
 * starts.
 */
#include "tests/libraries/varo/link/session_rig.h"
#include "varo/app/dispatch.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectDisplay, TheCatalogueOfDisplayTypes)
{
    struct Case {
        int16_t columns, rows;
        const char* colour;
        int16_t multiplex;
        const char* expected;
    } cases[] = {
        {96, 16, "MONO", 0, "011"},  {120, 16, "MONO", 0, "021"}, {144, 16, "MONO", 0, "031"},
        {168, 16, "MONO", 0, "041"}, {192, 16, "MONO", 0, "051"}, {96, 16, "MONO", 1, "191"},
        {96, 24, "MONO", 0, "161"},  {80, 24, "MONO", 2, "181"},  {80, 32, "MONO", 0, "171"},
        {96, 32, "MONO", 0, "061"},  {120, 32, "MONO", 1, "071"}, {144, 32, "MONO", 0, "080"},
        {192, 32, "MONO", 0, "090"}, {128, 32, "MONO", 0, "150"}, {96, 64, "MONO", 0, "100"},
        {120, 64, "MONO", 0, "110"}, {144, 64, "MONO", 0, "120"}, {96, 32, "COLOR", 0, "130"},
        {96, 64, "COLOR", 1, "140"}, {100, 20, "MONO", 0, "061"}, {96, 16, "mono", 0, "061"},
        {120, 16, "MONO", 3, "061"}, {96, 16, "COLOR", 0, "061"}, {96, 16, "MONO ", 0, "061"},
    };
    // The last five cases match nothing in the catalogue: an unlisted size, a lower-case or padded
    // colour word, a multiplex the size has no entry for, a colour 96 by 16. All of them fall back
    // to "061", the same code as 96 by 32 mono.
    for (const Case& c : cases)
        EXPECT_EQ(selectDisplay(c.columns, c.rows, c.colour, c.multiplex), c.expected)
            << c.columns << " x " << c.rows << " " << c.colour << " " << c.multiplex;
}

TEST(TransferDispatch, FamilyByTypeAndPageLengths)
{
    struct Case {
        int16_t displayType;
        bool firstFamily;
    } cases[] = {{1, true}, {5, true}, {6, false}, {0, false}, {-1, false}, {19, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.displayType);
        // A fresh rig per case, since the transfer changes settings and the line speed.
        SessionRig rig;
        Settings& s = rig.core.settings;
        s.displayType = c.displayType;
        s.charactersPerRow = 16;
        s.textRows = 2;
        s.pixelRows = 16;
        s.graphicBlocks = 4;
        s.textBlocks = 1;
        s.graphicPageLength = 99;
        s.currentBaudRate = 5;
        s.initialBaudRate = 3;
        rig.line->baud = 0;
        MainWindowFields fields;
        fields.remoteNumber = "7";
        fields.firstTextPage = "0";
        rig.core.panel.printAt("old text", 0, 8);
        // A silent display: only the opening goes out, which tells the family.
        rig.display.faults.silent = true;
        transferPages(rig.core, fields, Direction::Transmit);
        // The text page length becomes 48 for every type here. The graphic page length is
        // rewritten to 256 only for types 1 to 5 and otherwise keeps its 99.
        EXPECT_EQ(s.textPageLength, 48);
        EXPECT_EQ(s.graphicPageLength, c.firstFamily ? 256 : 99);
        // Types 1 to 5 are woken with 128 bytes and the others with 256. The three further bytes
        // complete the opening that the silent display never answers.
        EXPECT_EQ(rig.sent().size(), (c.firstFamily ? 128u : 256u) + 3);
        // Row 8 held old text before the session and is cleared by it.
        EXPECT_EQ(rig.core.panel.trimmedRow(8), "");
        EXPECT_EQ(rig.line->baud, 2400);  // the initial speed, before any switch
    }
}

TEST(TransferDispatch, ModemLineKeepsItsSpeed)
{
    SessionRig rig;
    Settings& s = rig.core.settings;
    s.displayType = 1;
    // communicationSystem 2 is the modem line: unlike the line in the test above, its speed is
    // left as found.
    s.communicationSystem = 2;
    rig.line->baud = 9600;
    rig.display.faults.silent = true;
    MainWindowFields fields;
    fields.remoteNumber = "7";
    transferPages(rig.core, fields, Direction::Receive);
    EXPECT_EQ(rig.line->baud, 9600);
}

TEST(TransferDispatch, APortThatIsNotOpenIsNamedAndNothingIsSent)
{
    SessionRig rig;
    rig.core.sio.SioDone(0);  // as after a failed opening
    MainWindowFields fields;
    fields.remoteNumber = "7";
    rig.core.panel.printAt("old text", 0, 8);
    // With port 0 closed, the transfer ends early before any byte and names the port on row 1. The
    // other rows end blank, row 8 with its old text among them.
    EXPECT_EQ(transferPages(rig.core, fields, Direction::Transmit), SessionOutcome::EndedEarly);
    EXPECT_TRUE(rig.sent().empty());
    EXPECT_EQ(rig.core.panel.trimmedRow(1), "     COM1 is not open (choose it in the communication settings)");
    for (int row : {0, 2, 3, 4, 8}) EXPECT_EQ(rig.core.panel.trimmedRow(row), "") << row;
}

TEST(TransferDispatch, APortWhoseDeviceWentAwayIsOpenedAgainForTheSession)
{
    SessionRig rig;
    rig.line->failed = true;  // unplugged
    EXPECT_LT(rig.core.sio.SioPutc(0, 'x'), 0);  // the library closes the failed port
    ASSERT_FALSE(rig.core.sio.isOpen(0));
    rig.line->failed = false;  // plugged in again
    // sessionPortOpen opens the closed port again and, on success, writes no message on row 1.
    EXPECT_TRUE(sessionPortOpen(rig.core));
    EXPECT_TRUE(rig.core.sio.isOpen(0));
    EXPECT_EQ(rig.core.panel.trimmedRow(1), "");
}

}  // namespace
