// The simulated display in command sessions of both families: the command frame
// 0, "E", the page range, 3, then one letter and, for some letters, blocks.

#include "tests/libraries/simulated_display/display_rig.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Every command test uses this geometry; the rig hands it to the display whenever the display
// asks.
SimulatedGeometry commandGeometry() { return {4, 8, 2, 2, 4, 1}; }

// pagesOf reads only the first byte of each page, so 65 means untouched and 32 means cleared to
// blanks.
const Bytes kPage = {65, 66, 67, 68};

// A display holding text pages 1 to 4.
void preload(SimulatedDisplay& display)
{
    for (int page = 1; page <= 4; ++page) display.setTextPage(page, kPage);
}

// Returns one byte per text page 1 to 4, e.g. {65, 32, 32, 65} after clearing pages 2 and 3.
Bytes pagesOf(const SimulatedDisplay& display)
{
    Bytes firstBytes;
    for (int page = 1; page <= 4; ++page) firstBytes.push_back(display.textPage(page)[0]);
    return firstBytes;
}

// wakeRun picks the family, kShortWakeRun for types 1 to 5 and kLongWakeRun for legacy; the same
// letter can act in one family and do nothing in the other.
struct LetterCase {
    const char* name;
    int wakeRun;
    uint8_t letter;
    SimulatedAction action;
    Bytes pagesAfter;  // first byte of text pages 1 to 4 afterwards
    bool schedulingAfter;
};

// Lets gtest name the failing case in its output.
void PrintTo(const LetterCase& c, std::ostream* os) { *os << c.name; }

class SimulatedCommandLetters : public testing::TestWithParam<LetterCase> {};

TEST_P(SimulatedCommandLetters, ActsWithoutAnswering)
{
    const LetterCase& c = GetParam();
    DisplayRig rig(commandGeometry());
    preload(rig.display);
    // The range {2, 3, 5, 6} is text pages 2 to 3 and graphic pages 5 to 6, as the checks below
    // read it back.
    rig.command(c.wakeRun, {2, 3, 5, 6}, c.letter);
    EXPECT_EQ(rig.take(), Bytes{});
    const SimulatedCommand& command = rig.display.lastCommand();
    EXPECT_EQ(command.letter, c.letter);
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.startText, 2);
    EXPECT_EQ(command.endText, 3);
    EXPECT_EQ(command.startGraphic, 5);
    EXPECT_EQ(command.endGraphic, 6);
    // Only clear-block leaves pages 1 and 4 alone; clear-all blanks all four.
    EXPECT_EQ(pagesOf(rig.display), c.pagesAfter);
    // Scheduling is switched off only by K in the short family and by R in the legacy one.
    EXPECT_EQ(rig.display.schedulingEnabled, c.schedulingAfter);
    EXPECT_EQ(rig.display.session().direction, 3);
    // The session counts as legacy exactly when the long wake run opened it.
    EXPECT_EQ(rig.display.session().legacy, c.wakeRun == kLongWakeRun);
    EXPECT_TRUE(rig.display.session().completed);
    // The session is over: further bytes go unanswered.
    rig.feed({3, 9, 12});
    // Bytes that a brightness command would take get no answer once the session has completed.
    EXPECT_EQ(rig.take(), Bytes{});
}

INSTANTIATE_TEST_SUITE_P(
    Families, SimulatedCommandLetters,
    testing::Values(
        LetterCase{"clearAll", kShortWakeRun, 'P', SimulatedAction::clearAllTextPages, {32, 32, 32, 32}, true},
        LetterCase{"clearBlock", kShortWakeRun, 'D', SimulatedAction::clearPageBlock, {65, 32, 32, 65}, true},
        LetterCase{"disableK", kShortWakeRun, 'K', SimulatedAction::disableScheduling, {65, 65, 65, 65}, false},
        LetterCase{"unknownR", kShortWakeRun, 'R', SimulatedAction::none, {65, 65, 65, 65}, true},
        LetterCase{"unknownC", kShortWakeRun, 'C', SimulatedAction::none, {65, 65, 65, 65}, true},
        LetterCase{"unknownB", kShortWakeRun, 'B', SimulatedAction::none, {65, 65, 65, 65}, true},
        LetterCase{"legacyClearAll", kLongWakeRun, 'P', SimulatedAction::clearAllTextPages, {32, 32, 32, 32}, true},
        LetterCase{"legacyClearBlock", kLongWakeRun, 'D', SimulatedAction::clearPageBlock, {65, 32, 32, 65}, true},
        LetterCase{"legacyDisableR", kLongWakeRun, 'R', SimulatedAction::disableScheduling, {65, 65, 65, 65}, false},
        LetterCase{"legacyUnknownK", kLongWakeRun, 'K', SimulatedAction::none, {65, 65, 65, 65}, true}),
    [](const testing::TestParamInfo<LetterCase>& param) { return param.param.name; });

// Sending 255 in place of a speed byte and 27 opens a modem line, and the command frame follows
// directly.
TEST(SimulatedCommands, FrameOnAModemLine)
{
    DisplayRig rig(commandGeometry());
    preload(rig.display);
    // The display answers address 7 though its own number is 1, because the onlyOwnAddress fault
    // is off.
    EXPECT_EQ(rig.address(7), kModeAnswer);
    rig.feed({255, 0, 69});
    // Pages 300 and 301 travel high byte first, 300 as 1 and 44.
    rig.feed(rangeBytes({300, 301, 0, 0}));
    rig.feed({3, 'D'});
    EXPECT_EQ(rig.take(), Bytes{});
    EXPECT_TRUE(rig.display.session().modemLine);
    EXPECT_EQ(rig.display.lastCommand().action, SimulatedAction::clearPageBlock);
    EXPECT_EQ(rig.display.lastCommand().startText, 300);
    EXPECT_EQ(rig.display.lastCommand().endText, 301);
    // The block cleared covers pages 300 to 301, so the preloaded pages 1 to 4 keep their bytes.
    EXPECT_EQ(pagesOf(rig.display), (Bytes{65, 65, 65, 65}));
}

// A later transmit session, direction 19, does not reset the command last recorded.
TEST(SimulatedCommands, LastCommandStaysUntilTheNextOne)
{
    DisplayRig rig(commandGeometry());
    rig.command(kLongWakeRun, {0, 0, 0, 0}, 'R');
    rig.openLegacyTransmit(0, {0, 0, 0, 0});
    EXPECT_EQ(rig.display.lastCommand().letter, 'R');
    EXPECT_EQ(rig.display.session().direction, 19);
}

// refuseBlock is the number of the block the display refuses, 0 for none.
struct BrightnessCase {
    const char* name;
    Bytes levels;  // smaller, larger, checksum
    int refuseBlock;
    Bytes answer;
    int minLevel, maxLevel;
};

void PrintTo(const BrightnessCase& c, std::ostream* os) { *os << c.name; }

class SimulatedCommandBrightness : public testing::TestWithParam<BrightnessCase> {};

// The display starts at levels 1 and 2. After B it waits, not completed, for three level bytes; it
// answers 6 and stores them, or answers 15 and keeps 1 and 2.
TEST_P(SimulatedCommandBrightness, AnswersTheLevels)
{
    const BrightnessCase& c = GetParam();
    DisplayRig rig(commandGeometry());
    rig.display.minBrightLevel = 1;
    rig.display.maxBrightLevel = 2;
    rig.display.faults.refuseBlock = c.refuseBlock;
    rig.command(kLongWakeRun, {0, 0, 0, 0}, 'B');
    EXPECT_EQ(rig.take(), Bytes{});
    EXPECT_EQ(rig.display.lastCommand().action, SimulatedAction::setBrightness);
    EXPECT_FALSE(rig.display.session().completed);
    rig.feed(c.levels);
    EXPECT_EQ(rig.take(), c.answer);
    EXPECT_TRUE(rig.display.session().completed);
    EXPECT_EQ(rig.display.minBrightLevel, c.minLevel);
    EXPECT_EQ(rig.display.maxBrightLevel, c.maxLevel);
}

// sumModulo256: 200 + 255 = 455, and 455 - 256 = 199, so 199 is the right checksum. badSum sends
// 13 against a true 12. refused has a correct sum but the first block is refused.
INSTANTIATE_TEST_SUITE_P(
    Levels, SimulatedCommandBrightness,
    testing::Values(BrightnessCase{"accepted", {3, 9, 12}, 0, {6}, 3, 9},
                    BrightnessCase{"sumModulo256", {200, 255, 199}, 0, {6}, 200, 255},
                    BrightnessCase{"badSum", {3, 9, 13}, 0, {15}, 1, 2},
                    BrightnessCase{"refused", {3, 9, 12}, 1, {15}, 1, 2}),
    [](const testing::TestParamInfo<BrightnessCase>& param) { return param.param.name; });

// C turns scheduling on at once, then takes 40 entry blocks sent from 40 down, each answered with
// 6. Entry n ends in slot n - 1 with n at byte 9, and the session completes after the fortieth.
TEST(SimulatedCommands, EnableSchedulingTakesTheFortyEntries)
{
    DisplayRig rig(commandGeometry());
    rig.display.schedulingEnabled = false;
    rig.command(kLongWakeRun, {0, 0, 0, 0}, 'C');
    EXPECT_EQ(rig.take(), Bytes{});
    EXPECT_TRUE(rig.display.schedulingEnabled);
    EXPECT_EQ(rig.display.lastCommand().action, SimulatedAction::enableScheduling);
    for (int entry = 40; entry >= 1; --entry) {
        Bytes data = {1, 1, 8, 0, 12, 31, 18, 0, 0, static_cast<uint8_t>(entry), 0, 2, 42, 42};
        EXPECT_EQ(rig.block(data), Bytes{6}) << entry;
    }
    EXPECT_TRUE(rig.display.session().completed);
    for (int entry = 1; entry <= 40; ++entry)
        EXPECT_EQ(rig.display.legacySchedule[static_cast<size_t>(entry - 1)][9], entry) << entry;
    EXPECT_EQ(rig.display.session().replies.size(), 40u);
}

// The first block, entry 40, is refused and slot 39 stays blank (32). The second lands in slot 38,
// and after it the display stops answering, so slot 37 is untouched and the session never
// completes.
TEST(SimulatedCommands, EnableSchedulingWithFaults)
{
    DisplayRig rig(commandGeometry());
    rig.display.faults.refuseBlock = 1;
    rig.display.faults.stopAfterBlock = 2;
    rig.command(kLongWakeRun, {0, 0, 0, 0}, 'C');
    EXPECT_EQ(rig.block(Bytes(14, 9)), Bytes{15});
    EXPECT_EQ(rig.block(Bytes(14, 7)), Bytes{6});
    EXPECT_EQ(rig.block(Bytes(14, 7)), Bytes{});
    EXPECT_FALSE(rig.display.session().completed);
    EXPECT_EQ(rig.display.legacySchedule[39][0], 32);
    EXPECT_EQ(rig.display.legacySchedule[38][0], 7);
    EXPECT_EQ(rig.display.legacySchedule[37][0], 32);
}

// wrongModeAnswer puts 7 where the mode answer has 6, for the address and for the 9600 speed
// switch alike. Once the faults are reset, a silent display records no command, with letter 0, and
// clears nothing.
TEST(SimulatedCommands, OpeningFaultsApply)
{
    DisplayRig rig(commandGeometry());
    rig.display.faults.wrongModeAnswer = true;
    EXPECT_EQ(rig.address(1), (Bytes{83, 49, 7}));
    rig.feed({6, 27});
    EXPECT_EQ(rig.take(), (Bytes{83, 49, 7}));
    rig.display.faults = SimulatedFaults{};
    rig.display.faults.silent = true;
    preload(rig.display);
    rig.command(kLongWakeRun, {0, 0, 0, 0}, 'P');
    EXPECT_EQ(rig.take(), Bytes{});
    EXPECT_EQ(rig.display.lastCommand().letter, 0);
    EXPECT_EQ(pagesOf(rig.display), (Bytes{65, 65, 65, 65}));
}

}  // namespace
