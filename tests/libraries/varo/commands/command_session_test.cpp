/*
 * Runs function-list commands through a simulated session. CommandRig sets up display 7 with text
 * pages 300 to 301 and chooses an entry of names::FunctionTexts through chooseFunction. The tests
 * compare the bytes sent with the expected wake run, opening, frame and command letter, and check
 * what the simulated display did and what the panel shows. Type 3 and type 6 stand for the two
 * families, which differ in wake run length, opening byte, some letters and timing.
 */
#include "tests/libraries/varo/link/session_rig.h"
#include "varo/commands/function_list.h"
#include "varo/core/name_tables.h"

#include <gtest/gtest.h>

namespace {

struct CommandRig : SessionRig {
    // multiplex and scheduleFlag decide which commands the display offers, while the simulated
    // display's own scheduleFlag is set to 1 regardless.
    CommandRig(int16_t displayType, int16_t multiplex = 1, int16_t scheduleFlag = 0)
    {
        Settings& s = core.settings;
        s.displayType = displayType;
        s.multiplex = multiplex;
        s.scheduleFlag = scheduleFlag;
        s.displayNumber = 7;
        s.startTextPage = 300;
        s.endTextPage = 301;
        fields.functionListVisible = true;
        geometry.scheduleFlag = 1;
    }
    SessionOutcome choose(int entry) { return chooseFunction(core, fields, names::FunctionTexts[entry]); }
    MainWindowFields fields;
};

// The frame every case sends after the opening, the same in both families; the command letter
// follows it.
const Bytes kFrame{0, 'E', 1, 44, 1, 45, 0, 0, 0, 0, 3};

TEST(CommandSession, BytesOfEveryEntryInBothFamilies)
{
    struct Case {
        const char* name;
        int16_t displayType;
        int entry;
        Bytes expected;
        SimulatedAction action;
    } cases[] = {
        {"clear all, type 3", 3, 1, concat({repeat('S', 128), {'1', '0', '7', 1, 27}, kFrame, {'P'}}),
         SimulatedAction::clearAllTextPages},
        {"clear block, type 3", 3, 2, concat({repeat('S', 128), {'1', '0', '7', 1, 27}, kFrame, {'D'}}),
         SimulatedAction::clearPageBlock},
        {"disable scheduling, type 3", 3, 4, concat({repeat('S', 128), {'1', '0', '7', 1, 27}, kFrame, {'K'}}),
         SimulatedAction::disableScheduling},
        {"clear block, type 6", 6, 2, concat({repeat('S', 256), {'1', '0', '7', 6, 27}, kFrame, {'D'}}),
         SimulatedAction::clearPageBlock},
        {"disable scheduling, type 6", 6, 4, concat({repeat('S', 256), {'1', '0', '7', 6, 27}, kFrame, {'R'}}),
         SimulatedAction::disableScheduling},
    };
    // The family shows in the wake run of 128 or 256 'S' and in the fifth opening byte. Entry 4
    // sends 'K' to type 3 but 'R' to type 6.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandRig rig(c.displayType);
        EXPECT_EQ(rig.choose(c.entry), SessionOutcome::Completed);
        EXPECT_EQ(rig.sent(), c.expected);
        EXPECT_EQ(rig.display.lastCommand().action, c.action);
        // After a command, the panel names it on row 3 and the function list is hidden.
        EXPECT_EQ(rig.core.panel.trimmedRow(3), "  " + names::FunctionTexts[c.entry]);
        EXPECT_FALSE(rig.fields.functionListVisible);
    }
}

TEST(CommandSession, LegacyWaitsOneSecondBeforeTheLetter)
{
    CommandRig rig(6);
    int64_t frameEnd = -1, letterAt = -1;
    // The hook forwards each byte to the display and stamps the time at the end of the frame and
    // again at the letter. The frame ends after 256 wake bytes, 5 opening bytes and the frame
    // itself.
    rig.line->onByteFromProgram = [&](uint8_t byte) {
        rig.display.receive(byte);
        size_t count = rig.line->sentByProgram.size();
        if (count == 256 + 5 + kFrame.size()) frameEnd = rig.host.monotonicMicroseconds();
        if (count == 256 + 5 + kFrame.size() + 1) letterAt = rig.host.monotonicMicroseconds();
    };
    rig.choose(1);
    EXPECT_GE(letterAt - frameEnd, 1'000'000);
}

TEST(CommandSession, BrightnessLevelsSortedAndStored)
{
    struct Case {
        const char* high;
        const char* low;
        Bytes levels;
        int16_t min, max;
    } cases[] = {{"9", "3", {3, 9, 12}, 3, 9}, {"-5", "200", {0, 200, 200}, 0, 200}, {"2.5", "7", {2, 7, 9}, 2, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.high);
        CommandRig rig(6, 1);
        rig.fields.brightHighLevel = c.high;
        rig.fields.brightLowLevel = c.low;
        EXPECT_EQ(rig.choose(5), SessionOutcome::Completed);
        Bytes sent = rig.sent();
        // The letter 'B' and its three level bytes are the last four bytes sent.
        EXPECT_EQ(Bytes(sent.end() - 4, sent.end()), concat({{'B'}, c.levels}));
        EXPECT_EQ(rig.core.settings.minBrightnessLevel, c.min);
        EXPECT_EQ(rig.core.settings.maxBrightnessLevel, c.max);
        EXPECT_EQ(rig.display.minBrightLevel, c.levels[0]);
        EXPECT_EQ(rig.core.panel.textAt(48, 3, 5), "OK   ");
    }
    // When the display refuses the block, the command ends with errors and shows ERROR, yet the
    // levels are still stored in the settings.
    CommandRig refused(6, 1);
    refused.display.faults.refuseBlock = 1;
    refused.fields.brightHighLevel = "1";
    refused.fields.brightLowLevel = "2";
    EXPECT_EQ(refused.choose(5), SessionOutcome::CompletedWithErrors);
    EXPECT_EQ(refused.core.panel.textAt(48, 3, 5), "ERROR");
    EXPECT_EQ(refused.core.settings.maxBrightnessLevel, 2);
}

TEST(CommandSession, EnableSchedulingSendsTheScheduleEntries)
{
    CommandRig rig(6, 0, 0);
    // A quoted header line comes first, then one entry. Its digits go out two at a time as byte
    // values, "31" as 31, and '*' as its character code 42.
    writeFileBytes(rig.core.settings.schedulePath, "\"x\"\r\n\"010108 00123118 0000010002*\"\r\n");
    EXPECT_EQ(rig.choose(3), SessionOutcome::Completed);
    EXPECT_TRUE(rig.display.schedulingEnabled);
    const auto& first = rig.display.legacySchedule[0];
    EXPECT_EQ(Bytes(first.begin(), first.end()), (Bytes{1, 1, 8, 0, 12, 31, 18, 0, 0, 1, 0, 2, 42, 42}));
}

TEST(CommandSession, CommandsNotOfferedAreRefusedWithoutSending)
{
    struct Case {
        int16_t displayType, multiplex, scheduleFlag;
        int entry;
    } cases[] = {{3, 1, 0, 3}, {3, 1, 0, 5}, {6, 0, 0, 5}, {6, 1, 1, 3}};
    // Type 3 refuses entries 3 and 5, type 6 with multiplex 0 refuses 5, and type 6 with
    // scheduleFlag 1 refuses 3. Each refusal sends nothing and shows the message once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        CommandRig rig(c.displayType, c.multiplex, c.scheduleFlag);
        EXPECT_EQ(rig.choose(c.entry), SessionOutcome::EndedEarly);
        EXPECT_TRUE(rig.sent().empty());
        EXPECT_EQ(rig.host.messages, std::vector<std::string>{"Function not available"});
        EXPECT_EQ(rig.host.messageTitles, std::vector<std::string>{"INFORMATION"});
        EXPECT_FALSE(rig.fields.functionListVisible);
    }
    CommandRig escape(3);
    // The escape entry ends the choice with nothing sent and no message.
    EXPECT_EQ(chooseFunction(escape.core, escape.fields, "****[ESCAPE]****"), SessionOutcome::EndedEarly);
    EXPECT_TRUE(escape.sent().empty());
    EXPECT_TRUE(escape.host.messages.empty());
}

TEST(CommandSession, OpeningFailuresOfBothFamilies)
{
    struct Case {
        const char* name;
        int16_t displayType;
        bool silent;
        int steps;
        const char* row3;
    } cases[] = {
        {"silent type 3", 3, true, 201, "  Display not answering"},
        {"wrong mode, type 3", 3, false, 0, ""},
        {"wrong mode, type 6", 6, false, 0, "  Display not answering"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandRig rig(c.displayType);
        if (c.silent)
            rig.display.faults.silent = true;
        else
            rig.display.faults.wrongModeAnswer = true;
        // A silent type 3 display is waited for through 201 pauses before row 3 reports it. A
        // wrong mode answer ends at once, with the not-answering text only for type 6. Every case
        // leaves the continue prompt on row 4.
        EXPECT_EQ(rig.choose(1), SessionOutcome::EndedEarly);
        EXPECT_EQ(rig.host.pauseCount, c.steps);
        EXPECT_EQ(rig.core.panel.trimmedRow(3), c.row3);
        EXPECT_EQ(rig.core.panel.trimmedRow(4), "  Press the mouse button to continue");
    }
}

TEST(CommandSession, ModemLineSendsTheMarkAndKeepsItsSpeed)
{
    CommandRig rig(3);
    rig.core.settings.communicationSystem = 2;
    EXPECT_EQ(rig.choose(1), SessionOutcome::Completed);
    // On the modem line, 255 takes the place of the type byte and the 27 after the address, and no
    // speed is set, so baud stays 0.
    EXPECT_EQ(rig.sent(), concat({repeat('S', 128), {'1', '0', '7', 255}, kFrame, {'P'}}));
    EXPECT_EQ(rig.line->baud, 0);
}

}  // namespace
