// The simulated display in legacy page sessions, driven byte by byte as a
// program would drive it, with the exact bytes it answers.

#include "tests/libraries/simulated_display/display_rig.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Text pages of 50 bytes in 3 blocks of 16, graphic pages of 11 bytes in 2
// blocks of 5, a schedule.
SimulatedGeometry legacyGeometry() { return {50, 0, 2, 3, 11, 1}; }

Bytes bytesFrom(int first, int count)
{
    Bytes bytes;
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(first + i));
    return bytes;
}

// Sunday the 18th of December 2005 at 14:05:09; on 7:30, off 18:00, brightness
// on 6:30, off 22:00.
const Bytes kTimeRecord = {0x07, 0x30, 0, 0, 0x18, 0, 0, 0, 0x06, 0x30, 0, 0, 0x22, 0, 0, 0,
                           0x20, 4, 14, 5, 9, 12, 18, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 16, 28};

// An active entry whose first page is its own number.
Bytes scheduleEntry(int entry)
{
    return {1, 1, 8, 0, 12, 31, 18, 0, 0, static_cast<uint8_t>(entry), 0, 2, 42, 42};
}

Bytes entryOf(const SimulatedDisplay& display, int entry)
{
    const auto& stored = display.legacySchedule[static_cast<size_t>(entry - 1)];
    return Bytes(stored.begin(), stored.end());
}

// --- opening --------------------------------------------------------------

struct LegacyOpeningCase {
    const char* name;
    Bytes speedSwitch;   // what the program sends after the first answer
    Bytes secondAnswer;  // what the display answers to it
    bool modemLine;
    int speedByte;
};

void PrintTo(const LegacyOpeningCase& c, std::ostream* os) { *os << c.name; }

class SimulatedLegacyOpening : public testing::TestWithParam<LegacyOpeningCase> {};

TEST_P(SimulatedLegacyOpening, AnswersTheAddressAndTheSpeedSwitch)
{
    const LegacyOpeningCase& c = GetParam();
    DisplayRig rig(legacyGeometry(), 42);
    EXPECT_EQ(rig.address(42), kModeAnswer);
    rig.feed(c.speedSwitch);
    EXPECT_EQ(rig.take(), c.secondAnswer);
    // The header of a receive session with nothing to move: 83, 49, 6 and the
    // language byte (Greek, 12-hour clock).
    rig.display.language = 22;
    rig.feed({0, 67, 0, 0, 0, 0, 0, 0, 0, 0, 18});
    EXPECT_EQ(rig.take(), (Bytes{83, 49, 6, 22}));
    const SimulatedSession& s = rig.display.session();
    EXPECT_TRUE(s.legacy);
    EXPECT_EQ(s.modemLine, c.modemLine);
    EXPECT_EQ(s.speedByte, c.speedByte);
    EXPECT_EQ(s.sessionCommand, 67);
    EXPECT_TRUE(s.completed);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SimulatedLegacyOpening,
    testing::Values(LegacyOpeningCase{"direct300", {1, 27}, kModeAnswer, false, 1},
                    LegacyOpeningCase{"direct600", {2, 27}, kModeAnswer, false, 2},
                    LegacyOpeningCase{"direct1200", {3, 27}, kModeAnswer, false, 3},
                    LegacyOpeningCase{"direct2400", {4, 27}, kModeAnswer, false, 4},
                    LegacyOpeningCase{"direct4800", {5, 27}, kModeAnswer, false, 5},
                    LegacyOpeningCase{"direct9600", {6, 27}, kModeAnswer, false, 6},
                    LegacyOpeningCase{"direct19200", {7, 27}, kModeAnswer, false, 7},
                    LegacyOpeningCase{"direct38400", {8, 27}, kModeAnswer, false, 8},
                    LegacyOpeningCase{"modem", {255}, {}, true, -1}),
    [](const testing::TestParamInfo<LegacyOpeningCase>& param) { return param.param.name; });

TEST(SimulatedLegacyOpening, RefusesSpeedBytesOutsideOneToEight)
{
    for (uint8_t speedByte : {0, 9, 27}) {
        DisplayRig rig(legacyGeometry());
        rig.address(1);
        rig.feed({speedByte, 27});
        EXPECT_EQ(rig.take(), Bytes{}) << int(speedByte);
    }
}

// The family is told by the whole wake-up run before the address lead: a speed
// byte of 7 is 19200 baud to a legacy display and no speed to types 1 to 5.
struct WakeRunCase {
    const char* name;
    std::vector<int> runs;  // wake-up bytes, in pieces fed one after the other
    bool legacy;
};

void PrintTo(const WakeRunCase& c, std::ostream* os) { *os << c.name; }

class SimulatedLegacyWakeRun : public testing::TestWithParam<WakeRunCase> {};

TEST_P(SimulatedLegacyWakeRun, TellsTheFamily)
{
    const WakeRunCase& c = GetParam();
    DisplayRig rig(legacyGeometry());
    for (int run : c.runs) rig.feed(Bytes(static_cast<size_t>(run), 83));
    rig.feed({49, 48, 49});
    EXPECT_EQ(rig.take(), kModeAnswer);
    EXPECT_EQ(rig.display.session().legacy, c.legacy);
    rig.feed({7, 27});
    EXPECT_EQ(rig.take(), c.legacy ? kModeAnswer : Bytes{});
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SimulatedLegacyWakeRun,
    testing::Values(WakeRunCase{"run128", {128}, false},
                    WakeRunCase{"run255", {255}, false},
                    WakeRunCase{"run256", {256}, true},
                    WakeRunCase{"run128Then128", {128, 128}, true},
                    WakeRunCase{"run1000", {1000}, true}),
    [](const testing::TestParamInfo<WakeRunCase>& param) { return param.param.name; });

TEST(SimulatedLegacyOpening, ABrokenRunCountsOnlyItsLastPart)
{
    DisplayRig rig(legacyGeometry());
    rig.feed(Bytes(200, 83));
    rig.feed({32});
    rig.feed(Bytes(200, 83));
    rig.feed({49, 48, 49});
    EXPECT_EQ(rig.take(), kModeAnswer);
    EXPECT_FALSE(rig.display.session().legacy);
}

// The session command must be the family's: "C" for legacy page sessions, "E"
// for those of types 1 to 5; "E" with 3 is a command frame in both.
struct SessionCommandCase {
    const char* name;
    int wakeRun;
    Bytes header;
};

void PrintTo(const SessionCommandCase& c, std::ostream* os) { *os << c.name; }

class SimulatedLegacySessionCommand : public testing::TestWithParam<SessionCommandCase> {};

TEST_P(SimulatedLegacySessionCommand, IgnoresOtherFamilysHeader)
{
    const SessionCommandCase& c = GetParam();
    DisplayRig rig(legacyGeometry());
    rig.address(1, c.wakeRun);
    rig.feed({255});
    rig.feed(c.header);
    EXPECT_EQ(rig.take(), Bytes{});
    rig.feed({1, 2, 3});  // would be a text block
    EXPECT_EQ(rig.take(), Bytes{});
    EXPECT_EQ(rig.display.lastCommand().letter, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, SimulatedLegacySessionCommand,
    testing::Values(SessionCommandCase{"legacyWithE", kLongWakeRun, {0, 69, 0, 1, 0, 1, 0, 0, 0, 0, 18}},
                    SessionCommandCase{"legacyWithCAnd3", kLongWakeRun, {0, 67, 0, 1, 0, 1, 0, 0, 0, 0, 3, 80}},
                    SessionCommandCase{"shortRunWithC", kShortWakeRun, {0, 67, 0, 1, 0, 1, 0, 0, 0, 0, 18}}),
    [](const testing::TestParamInfo<SessionCommandCase>& param) { return param.param.name; });

// --- transmit sessions: the display receives --------------------------------

TEST(SimulatedLegacyTransmit, StoresTextPagesInThreeBlocksOfSixteen)
{
    DisplayRig rig(legacyGeometry());
    rig.display.setTextPage(1, Bytes(50, 120));
    rig.openLegacyTransmit(0, {1, 2, 0, 0}, 22);
    EXPECT_EQ(rig.take(), Bytes{});  // no answer to the header of a transmit session
    EXPECT_EQ(rig.display.language, 22);
    EXPECT_EQ(rig.block(bytesFrom(1, 16)), Bytes{6});
    EXPECT_EQ(rig.block(bytesFrom(17, 16)), Bytes{6});
    EXPECT_EQ(rig.block(bytesFrom(33, 16)), Bytes{6});
    EXPECT_EQ(rig.block(bytesFrom(101, 16)), Bytes{6});
    EXPECT_EQ(rig.block(bytesFrom(117, 16), 0), Bytes{15});
    EXPECT_EQ(rig.block(bytesFrom(133, 16)), Bytes{6});
    EXPECT_TRUE(rig.display.session().completed);
    // The last two bytes of a page never travel: they keep what they held.
    Bytes page1 = bytesFrom(1, 48);
    page1.insert(page1.end(), {120, 120});
    EXPECT_EQ(rig.display.textPage(1), page1);
    // Page 2: the refused second block leaves blanks.
    Bytes page2 = bytesFrom(101, 16);
    page2.insert(page2.end(), 16, 32);
    Bytes third = bytesFrom(133, 16);
    page2.insert(page2.end(), third.begin(), third.end());
    page2.insert(page2.end(), {32, 32});
    EXPECT_EQ(rig.display.textPage(2), page2);
    EXPECT_EQ(rig.display.session().replies, (Bytes{6, 6, 6, 6, 15, 6}));
}

TEST(SimulatedLegacyTransmit, StoresGraphicBlocksAsRawBytes)
{
    DisplayRig rig(legacyGeometry());
    rig.openLegacyTransmit(0, {0, 9, 3, 4});  // text range ignored: its start is 0
    // All 8 bits count, in the byte and in the sum: 200 + 255 + 0 + 83 + 128 = 666.
    EXPECT_EQ(rig.block({200, 255, 0, 83, 128}, 154), Bytes{6});
    EXPECT_EQ(rig.block({64, 65, 66, 67, 68}, 74), Bytes{6});
    EXPECT_EQ(rig.block({255, 1, 0, 0, 0}, 64), Bytes{15});  // the sum of the low 6 bits
    EXPECT_EQ(rig.block({255, 1, 0, 0, 0}, 0), Bytes{6});
    EXPECT_TRUE(rig.display.session().completed);
    // 11 bytes in 2 blocks of 5: the last byte never travels and stays blank.
    EXPECT_EQ(rig.display.legacyGraphicPage(3), (Bytes{200, 255, 0, 83, 128, 64, 65, 66, 67, 68, 32}));
    EXPECT_EQ(rig.display.legacyGraphicPage(4), (Bytes{32, 32, 32, 32, 32, 255, 1, 0, 0, 0, 32}));
    // The graphic pages of types 1 to 5 are another store.
    EXPECT_EQ(rig.display.graphicBytes(3), Bytes{});
}

TEST(SimulatedLegacyTransmit, StoresTheTimeRecordAndTheEntriesByNumber)
{
    DisplayRig rig(legacyGeometry());
    rig.openLegacyTransmit(1, {0, 0, 0, 0});
    EXPECT_EQ(rig.block(kTimeRecord), Bytes{6});
    for (int entry = 40; entry >= 1; --entry) EXPECT_EQ(rig.block(scheduleEntry(entry)), Bytes{6}) << entry;
    EXPECT_TRUE(rig.display.session().completed);
    EXPECT_EQ(Bytes(rig.display.legacyTimeRecord.begin(), rig.display.legacyTimeRecord.end()), kTimeRecord);
    for (int entry = 1; entry <= 40; ++entry) EXPECT_EQ(entryOf(rig.display, entry), scheduleEntry(entry)) << entry;
    EXPECT_EQ(rig.display.session().replies.size(), 41u);
    // The settings of types 1 to 5 are another store.
    EXPECT_EQ(rig.display.timeSettings[0], 0);
    EXPECT_EQ(rig.display.schedule[0][0], 32);
}

TEST(SimulatedLegacyTransmit, ARefusedEntryKeepsWhatItHeld)
{
    DisplayRig rig(legacyGeometry());
    rig.openLegacyTransmit(1, {0, 0, 0, 0});
    EXPECT_EQ(rig.block(kTimeRecord, 0), Bytes{15});
    EXPECT_EQ(rig.block(scheduleEntry(40), 0), Bytes{15});
    for (int entry = 39; entry >= 1; --entry) rig.block(Bytes(14, 32));
    EXPECT_TRUE(rig.display.session().completed);
    EXPECT_EQ(rig.display.legacyTimeRecord, (std::array<uint8_t, 35>{}));
    EXPECT_EQ(entryOf(rig.display, 40), Bytes(14, 32));
}

// With the update flag the time record travels; the schedule only when the
// display keeps one (scheduleFlag exactly 1).
struct SettingsCase {
    const char* name;
    int updateFlag;
    int scheduleFlag;
    int blocks;  // the time record and the entries that travel
};

void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

class SimulatedLegacySettings : public testing::TestWithParam<SettingsCase> {};

TEST_P(SimulatedLegacySettings, TransmitTakesTheBlocksThatTravel)
{
    const SettingsCase& c = GetParam();
    DisplayRig rig(legacyGeometry());
    rig.geometry.scheduleFlag = c.scheduleFlag;
    rig.openLegacyTransmit(c.updateFlag, {0, 0, 0, 0});
    for (int block = 0; block < c.blocks; ++block)
        EXPECT_EQ(rig.block(block == 0 ? kTimeRecord : scheduleEntry(41 - block)), Bytes{6}) << block;
    EXPECT_TRUE(rig.display.session().completed);
    EXPECT_EQ(rig.block(kTimeRecord), Bytes{});  // back to idle
}

TEST_P(SimulatedLegacySettings, ReceiveSendsTheBlocksThatTravel)
{
    const SettingsCase& c = GetParam();
    DisplayRig rig(legacyGeometry());
    rig.geometry.scheduleFlag = c.scheduleFlag;
    std::copy(kTimeRecord.begin(), kTimeRecord.end(), rig.display.legacyTimeRecord.begin());
    rig.openLegacy(c.updateFlag, {0, 0, 0, 0}, 18);
    Bytes expected = {83, 49, 6, 0};
    for (int block = 0; block < c.blocks; ++block) {
        Bytes data = withChecksum(block == 0 ? kTimeRecord : Bytes(14, 32));
        expected.insert(expected.end(), data.begin(), data.end());
        EXPECT_EQ(rig.take(), expected) << block;
        expected.clear();
        rig.feed({6});
    }
    EXPECT_EQ(rig.take(), expected);  // without blocks: the answer to the header only
    EXPECT_TRUE(rig.display.session().completed);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, SimulatedLegacySettings,
    testing::Values(SettingsCase{"noUpdate", 0, 1, 0},
                    SettingsCase{"sched0", 1, 0, 1},
                    SettingsCase{"sched2", 1, 2, 1},
                    SettingsCase{"sched1", 1, 1, 41}),
    [](const testing::TestParamInfo<SettingsCase>& param) { return param.param.name; });

TEST(SimulatedLegacyTransmit, TakesTheGeometryWhenTheDataPhaseStarts)
{
    DisplayRig rig({50, 0, 2, 3, 11, 1});
    rig.openLegacy(0, {1, 1, 0, 0}, 19);
    rig.geometry = {48, 0, 2, 2, 11, 1};  // changed before the language byte: 2 blocks of 24
    rig.feed({0});
    EXPECT_EQ(rig.block(bytesFrom(1, 24)), Bytes{6});
    EXPECT_EQ(rig.block(bytesFrom(25, 24)), Bytes{6});
    EXPECT_TRUE(rig.display.session().completed);
    EXPECT_EQ(rig.display.textPage(1), bytesFrom(1, 48));
}

TEST(SimulatedLegacyTransmit, AWakeUpRunInsideABlockStartsOver)
{
    DisplayRig rig({400, 0, 2, 1, 11, 1});
    rig.openLegacyTransmit(0, {1, 1, 0, 0});
    rig.feed({200});
    EXPECT_EQ(rig.address(1), kModeAnswer);
    EXPECT_TRUE(rig.display.session().legacy);
    EXPECT_FALSE(rig.display.session().completed);
    EXPECT_EQ(rig.display.textPage(1), Bytes(400, 32));
}

// --- receive sessions: the display sends ------------------------------------

TEST(SimulatedLegacyReceive, SendsPagesRecordAndEntriesInOrder)
{
    DisplayRig rig(legacyGeometry());
    rig.display.language = 17;  // English, 12-hour clock
    rig.display.setTextPage(1, bytesFrom(100, 50));
    rig.display.setLegacyGraphicPage(2, bytesFrom(200, 11));
    std::copy(kTimeRecord.begin(), kTimeRecord.end(), rig.display.legacyTimeRecord.begin());
    for (int entry = 1; entry <= 40; ++entry) {
        Bytes data = scheduleEntry(entry);
        std::copy(data.begin(), data.end(), rig.display.legacySchedule[static_cast<size_t>(entry - 1)].begin());
    }

    rig.openLegacy(1, {1, 1, 2, 2}, 18);
    Bytes first = {83, 49, 6, 17};
    Bytes block1 = withChecksum(bytesFrom(100, 16));
    first.insert(first.end(), block1.begin(), block1.end());
    EXPECT_EQ(rig.take(), first);
    rig.feed({6});
    EXPECT_EQ(rig.take(), withChecksum(bytesFrom(116, 16)));
    rig.feed({15});  // a refusal changes nothing: the next block follows
    EXPECT_EQ(rig.take(), withChecksum(bytesFrom(132, 16)));
    rig.feed({6});
    EXPECT_EQ(rig.take(), (Bytes{200, 201, 202, 203, 204, 242}));  // 1010 mod 256
    rig.feed({6});
    EXPECT_EQ(rig.take(), (Bytes{205, 206, 207, 208, 209, 11}));   // 1035 mod 256
    rig.feed({6});
    EXPECT_EQ(rig.take(), withChecksum(kTimeRecord));
    for (int entry = 1; entry <= 40; ++entry) {
        rig.feed({6});
        EXPECT_EQ(rig.take(), withChecksum(scheduleEntry(entry))) << entry;
    }
    EXPECT_FALSE(rig.display.session().completed);
    rig.feed({6});
    EXPECT_EQ(rig.take(), Bytes{});
    EXPECT_TRUE(rig.display.session().completed);
    EXPECT_EQ(rig.display.session().replies.size(), 46u);
    EXPECT_EQ(rig.display.session().replies[1], 15);
}

TEST(SimulatedLegacyReceive, UnstoredPagesAreBlanks)
{
    DisplayRig rig({4, 0, 1, 2, 3, 1});
    rig.openLegacy(0, {5, 5, 6, 6}, 18);
    EXPECT_EQ(rig.take(), (Bytes{83, 49, 6, 0, 32, 32, 64}));
    rig.feed({6});
    EXPECT_EQ(rig.take(), (Bytes{32, 32, 64}));
    rig.feed({6});
    EXPECT_EQ(rig.take(), (Bytes{32, 32, 32, 96}));
    rig.feed({6});
    EXPECT_TRUE(rig.display.session().completed);
}

// --- faults -----------------------------------------------------------------

TEST(SimulatedLegacyFaults, SilentAnswersNothing)
{
    DisplayRig rig(legacyGeometry());
    rig.display.faults.silent = true;
    rig.openLegacy(1, {1, 1, 0, 0}, 18);
    EXPECT_EQ(rig.take(), Bytes{});
    rig.openLegacyTransmit(0, {1, 1, 0, 0});
    EXPECT_EQ(rig.block(bytesFrom(1, 16)), Bytes{});
    EXPECT_EQ(rig.display.textPage(1), Bytes(50, 32));
}

TEST(SimulatedLegacyFaults, WrongModeAnswerInEveryAnswer)
{
    DisplayRig rig(legacyGeometry());
    rig.display.faults.wrongModeAnswer = true;
    rig.display.language = 16;
    EXPECT_EQ(rig.address(1), (Bytes{83, 49, 7}));
    rig.feed({8, 27});
    EXPECT_EQ(rig.take(), (Bytes{83, 49, 7}));
    rig.feed({0, 67, 0, 0, 0, 0, 0, 0, 0, 0, 18});
    EXPECT_EQ(rig.take(), (Bytes{83, 49, 7, 16}));
}

TEST(SimulatedLegacyFaults, AnswersOnlyItsOwnAddress)
{
    DisplayRig rig(legacyGeometry(), 7);
    rig.display.faults.onlyOwnAddress = true;
    EXPECT_EQ(rig.address(8), Bytes{});
    rig.feed({6, 27});
    EXPECT_EQ(rig.take(), Bytes{});
    EXPECT_EQ(rig.address(7), kModeAnswer);
}

// Transmit sessions of 1 text page (2 blocks), 1 graphic page (2 blocks), the
// time record and the entries: blocks 1 and 2 the text page, 3 and 4 the graphic
// page, 5 the time record, 6 to 45 the entries from 40 down.
struct LegacyBlockFault {
    const char* name;
    SimulatedFaults faults;
    Bytes expectedReplies;  // to the first six blocks
    Bytes textPage;
    Bytes graphicPage;
    int entry40Page;        // byte 10 of entry 40 afterwards
};

void PrintTo(const LegacyBlockFault& c, std::ostream* os) { *os << c.name; }

class SimulatedLegacyFaultsReceived : public testing::TestWithParam<LegacyBlockFault> {};

TEST_P(SimulatedLegacyFaultsReceived, CountsEveryBlock)
{
    const LegacyBlockFault& c = GetParam();
    DisplayRig rig({4, 0, 2, 2, 4, 1});
    rig.display.faults = c.faults;
    rig.openLegacyTransmit(1, {1, 1, 1, 1});
    Bytes replies;
    for (const Bytes& data : {Bytes{1, 2}, Bytes{3, 4}, Bytes{200, 201}, Bytes{202, 203}, kTimeRecord, scheduleEntry(40)}) {
        Bytes reply = rig.block(data);
        replies.insert(replies.end(), reply.begin(), reply.end());
    }
    EXPECT_EQ(replies, c.expectedReplies);
    EXPECT_EQ(rig.display.textPage(1), c.textPage);
    EXPECT_EQ(rig.display.legacyGraphicPage(1), c.graphicPage);
    EXPECT_EQ(rig.display.legacySchedule[39][9], c.entry40Page);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, SimulatedLegacyFaultsReceived,
    testing::Values(
        LegacyBlockFault{"none", {}, {6, 6, 6, 6, 6, 6}, {1, 2, 3, 4}, {200, 201, 202, 203}, 40},
        LegacyBlockFault{"refuseSecondTextBlock", {false, false, 2, 0, 0, false}, {6, 15, 6, 6, 6, 6},
                         {1, 2, 32, 32}, {200, 201, 202, 203}, 40},
        LegacyBlockFault{"refuseGraphicBlock", {false, false, 3, 0, 0, false}, {6, 6, 15, 6, 6, 6},
                         {1, 2, 3, 4}, {32, 32, 202, 203}, 40},
        LegacyBlockFault{"refuseFirstEntry", {false, false, 6, 0, 0, false}, {6, 6, 6, 6, 6, 15},
                         {1, 2, 3, 4}, {200, 201, 202, 203}, 32},
        LegacyBlockFault{"stopAfterFirstTextBlock", {false, false, 0, 1, 0, false}, {6},
                         {1, 2, 32, 32}, {32, 32, 32, 32}, 32},
        LegacyBlockFault{"stopAfterTimeRecord", {false, false, 0, 5, 0, false}, {6, 6, 6, 6, 6},
                         {1, 2, 3, 4}, {200, 201, 202, 203}, 32}),
    [](const testing::TestParamInfo<LegacyBlockFault>& param) { return param.param.name; });

TEST(SimulatedLegacyFaults, CorruptsTheChecksumOfOneSentBlock)
{
    DisplayRig rig({4, 0, 1, 2, 4, 1});
    rig.display.setTextPage(1, {200, 100, 10, 1});
    rig.display.faults.corruptSentBlock = 2;
    rig.openLegacy(0, {1, 1, 0, 0}, 18);
    EXPECT_EQ(rig.take(), (Bytes{83, 49, 6, 0, 200, 100, 44}));
    rig.feed({6});
    EXPECT_EQ(rig.take(), (Bytes{10, 1, 12}));  // 11 plus 1
    rig.feed({15});
    EXPECT_TRUE(rig.display.session().completed);
}

TEST(SimulatedLegacyFaults, StopsSendingAfterOneBlock)
{
    DisplayRig rig({4, 0, 1, 2, 4, 1});
    rig.display.faults.stopAfterBlock = 1;
    rig.openLegacy(0, {1, 1, 0, 0}, 18);
    EXPECT_EQ(rig.take(), (Bytes{83, 49, 6, 0, 32, 32, 64}));
    rig.feed({6});
    EXPECT_EQ(rig.take(), Bytes{});
    EXPECT_FALSE(rig.display.session().completed);
    EXPECT_EQ(rig.address(1), kModeAnswer);  // awake again for the next session
}

}  // namespace
