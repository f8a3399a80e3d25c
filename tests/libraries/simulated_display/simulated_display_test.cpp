// The simulated display driven byte by byte as a program would drive it, with
// the exact bytes it answers.

#include "simulated_display/simulated_display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes kModeAnswer = {83, 49, 6};

// A small display: text pages of 3 bytes, graphic pages of 8 cells in 2 blocks.
SimulatedGeometry smallGeometry() { return {3, 8, 2}; }

struct Range {
    int startText, endText, startGraphic, endGraphic;
};

// A display and what it sent since the last call of take().
struct Rig {
    explicit Rig(int remoteNumber = 1) : display(smallGeometry, remoteNumber)
    {
        display.send = [this](uint8_t byte) { sent.push_back(byte); };
    }

    void feed(const Bytes& bytes)
    {
        for (uint8_t byte : bytes) display.receive(byte);
    }
    Bytes take()
    {
        Bytes bytes;
        bytes.swap(sent);
        return bytes;
    }

    // Wake-up run and address; returns the display's answer.
    Bytes address(int number)
    {
        feed(Bytes(128, 83));
        feed({49, static_cast<uint8_t>(48 + number / 10), static_cast<uint8_t>(48 + number % 10)});
        return take();
    }

    // A direct-line opening at 9600 baud and the session header up to and
    // including the direction byte.
    void open(int updateFlag, Range range, uint8_t direction)
    {
        address(1);
        feed({1, 27});
        take();
        feed({static_cast<uint8_t>(updateFlag), 69});
        for (int page : {range.startText, range.endText, range.startGraphic, range.endGraphic})
            feed({static_cast<uint8_t>(page / 256), static_cast<uint8_t>(page % 256)});
        feed({direction});
    }
    // A transmit session: the display is to receive; language 1.
    void openTransmit(int updateFlag, Range range)
    {
        open(updateFlag, range, 19);
        feed({1});
    }

    // Sends one block with the given checksum and returns the display's answer.
    Bytes block(const Bytes& data, uint8_t checksum)
    {
        feed(data);
        feed({checksum});
        return take();
    }
    Bytes block(const Bytes& data) { return block(data, sum(data)); }

    static uint8_t sum(const Bytes& data)
    {
        int total = 0;
        for (uint8_t byte : data) total += byte;
        return static_cast<uint8_t>(total % 256);
    }

    SimulatedDisplay display;
    Bytes sent;
};

Bytes withChecksum(Bytes data)
{
    data.push_back(Rig::sum(data));
    return data;
}

Bytes scheduleRecord(int number)
{
    return {42, 0x07, 0x30, 0x18, 0x00, 0x01, 0x12, 0x31, 0x12, 0, static_cast<uint8_t>(number), 1, 44};
}

// --- opening --------------------------------------------------------------

struct OpeningCase {
    const char* name;
    int address;
    Bytes addressBytes;
    Bytes speedSwitch;        // what the program sends after the first answer
    Bytes secondAnswer;       // what the display answers to it
    bool modemLine;
};

void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class SimulatedDisplayOpening : public testing::TestWithParam<OpeningCase> {};

TEST_P(SimulatedDisplayOpening, AnswersTheAddressAndTheSpeedSwitch)
{
    const OpeningCase& c = GetParam();
    Rig rig(c.address);
    rig.feed(Bytes(128, 83));
    rig.feed(c.addressBytes);
    EXPECT_EQ(rig.take(), kModeAnswer);
    // The switch is told when its mark arrives, never on a modem line.
    int switches = 0;
    rig.display.onSpeedSwitch = [&] { ++switches; };
    rig.feed({c.speedSwitch.front()});
    EXPECT_EQ(switches, 0);
    rig.feed(Bytes(c.speedSwitch.begin() + 1, c.speedSwitch.end()));
    EXPECT_EQ(switches, c.modemLine ? 0 : 1);
    EXPECT_EQ(rig.take(), c.secondAnswer);
    // The header of a receive session with nothing to move: 83, 49, 6 and the language.
    rig.display.language = 4;
    rig.feed({0, 69, 0, 0, 0, 0, 0, 0, 0, 0, 18});
    EXPECT_EQ(rig.take(), (Bytes{83, 49, 6, 4}));
    EXPECT_EQ(rig.display.session().modemLine, c.modemLine);
    EXPECT_TRUE(rig.display.session().completed);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SimulatedDisplayOpening,
    testing::Values(OpeningCase{"direct9600", 7, {49, 48, 55}, {1, 27}, kModeAnswer, false},
                    OpeningCase{"direct19200", 99, {49, 57, 57}, {0, 27}, kModeAnswer, false},
                    OpeningCase{"direct300", 42, {49, 52, 50}, {6, 27}, kModeAnswer, false},
                    OpeningCase{"modem", 7, {49, 48, 55}, {255}, {}, true},
                    OpeningCase{"speed38400As255", 7, {49, 48, 55}, {255, 27}, kModeAnswer, false}),
    [](const testing::TestParamInfo<OpeningCase>& param) { return param.param.name; });

TEST(SimulatedDisplayOpening, RecordsTheSessionHeader)
{
    Rig rig;
    rig.address(1);
    rig.feed({5, 27, 1, 69, 1, 44, 1, 45, 0, 0, 0, 0, 18});
    const SimulatedSession& s = rig.display.session();
    EXPECT_EQ(s.speedByte, 5);
    EXPECT_FALSE(s.modemLine);
    EXPECT_EQ(s.updateFlag, 1);
    EXPECT_EQ(s.startText, 300);
    EXPECT_EQ(s.endText, 301);
    EXPECT_EQ(s.startGraphic, 0);
    EXPECT_EQ(s.direction, 18);
}

TEST(SimulatedDisplayOpening, NeedsTheWholeWakeUpRun)
{
    Rig rig;
    rig.feed(Bytes(127, 83));
    rig.feed({49, 48, 49});
    EXPECT_EQ(rig.take(), Bytes{});
    // A longer run is still a wake-up run.
    rig.feed(Bytes(200, 83));
    rig.feed({49, 48, 49});
    EXPECT_EQ(rig.take(), kModeAnswer);
}

TEST(SimulatedDisplayOpening, AnswersAnyAddressUnlessOnlyItsOwn)
{
    Rig rig(7);
    EXPECT_EQ(rig.address(8), kModeAnswer);
    rig.display.faults.onlyOwnAddress = true;
    EXPECT_EQ(rig.address(8), Bytes{});
    rig.feed({1, 27});  // not addressed: the speed switch goes unanswered
    EXPECT_EQ(rig.take(), Bytes{});
    EXPECT_EQ(rig.address(7), kModeAnswer);
}

TEST(SimulatedDisplayOpening, IgnoresAnUnknownSessionCommand)
{
    Rig rig;
    rig.address(1);
    rig.feed({1, 27});
    rig.take();
    rig.feed({0, 70, 0, 0, 0, 0, 0, 0, 0, 0, 18});
    EXPECT_EQ(rig.take(), Bytes{});
}

// --- transmit sessions: the display receives --------------------------------

TEST(SimulatedDisplayTransmit, StoresTextPagesWhoseChecksumMatches)
{
    Rig rig;
    rig.openTransmit(0, {1, 2, 0, 0});
    EXPECT_EQ(rig.take(), Bytes{});  // no answer to the header of a transmit session
    EXPECT_EQ(rig.display.language, 1);
    EXPECT_EQ(rig.block({200, 100, 10}, 54), Bytes{6});
    EXPECT_EQ(rig.block({65, 66, 67}, 199), Bytes{15});
    EXPECT_TRUE(rig.display.session().completed);
    EXPECT_EQ(rig.display.textPage(1), (Bytes{200, 100, 10}));
    EXPECT_EQ(rig.display.textPage(2), (Bytes{32, 32, 32}));  // refused: never stored
    EXPECT_EQ(rig.display.session().replies, (Bytes{6, 15}));
}

TEST(SimulatedDisplayTransmit, StoresGraphicBlocksAsCells)
{
    Rig rig;
    rig.openTransmit(0, {0, 5, 2, 3});  // text range ignored: its start is 0
    EXPECT_EQ(rig.block({1, 2, 3, 4}, 10), Bytes{6});
    // Only the low 6 bits of a cell count, in the cell and in the sum.
    EXPECT_EQ(rig.block({65, 66, 67, 68}, 10), Bytes{6});
    EXPECT_EQ(rig.block({63, 0, 0, 63}, 126), Bytes{6});
    EXPECT_EQ(rig.block({1, 1, 1, 1}, 5), Bytes{15});
    EXPECT_TRUE(rig.display.session().completed);
    EXPECT_EQ(rig.display.graphicCells(2), (Bytes{1, 2, 3, 4, 1, 2, 3, 4}));
    EXPECT_EQ(rig.display.graphicBytes(2), (Bytes{4, 32, 196, 4, 32, 196}));
    // Page 3: the refused second block leaves the blank cells.
    EXPECT_EQ(rig.display.graphicCells(3), (Bytes{63, 0, 0, 63, 8, 2, 0, 32}));
    EXPECT_EQ(rig.display.graphicBytes(3), (Bytes{0xFC, 0x00, 0x3F, 32, 32, 32}));
}

TEST(SimulatedDisplayTransmit, StoresTimeSettingsAndScheduleByRecordNumber)
{
    Rig rig;
    rig.openTransmit(1, {0, 0, 0, 0});
    Bytes settings = {0x07, 0x30, 0, 0x22, 0, 0, 0x20, 0, 0x08, 0, 0, 0x20, 0, 0,
                      0x09, 0x07, 0x14, 2, 0x05, 0x03, 0x24, 0, 0, 0, 0};
    EXPECT_EQ(rig.block(settings), Bytes{6});
    Bytes emptyRecord(13, 32);
    for (int record = 40; record >= 1; --record) {
        const Bytes data = record == 3 ? scheduleRecord(3) : emptyRecord;
        EXPECT_EQ(rig.block(data), Bytes{6}) << record;
        if (record == 40) {
            EXPECT_EQ(Rig::sum(data), 160);
        }
    }
    EXPECT_TRUE(rig.display.session().completed);
    EXPECT_EQ(Bytes(rig.display.timeSettings.begin(), rig.display.timeSettings.end()), settings);
    EXPECT_EQ(Bytes(rig.display.schedule[2].begin(), rig.display.schedule[2].end()), scheduleRecord(3));
    EXPECT_EQ(Bytes(rig.display.schedule[0].begin(), rig.display.schedule[0].end()), emptyRecord);
    EXPECT_EQ(rig.display.session().replies.size(), 41u);
}

TEST(SimulatedDisplayTransmit, AWholeSessionThenTheNextOne)
{
    Rig rig;
    rig.openTransmit(1, {1, 1, 1, 1});
    EXPECT_EQ(rig.block({200, 100, 10}), Bytes{6});
    EXPECT_EQ(rig.block({1, 2, 3, 4}), Bytes{6});
    EXPECT_EQ(rig.block({5, 6, 7, 8}), Bytes{6});
    EXPECT_EQ(rig.block(Bytes(25, 0)), Bytes{6});
    for (int record = 40; record >= 1; --record) EXPECT_EQ(rig.block(scheduleRecord(record)), Bytes{6});
    EXPECT_TRUE(rig.display.session().completed);
    EXPECT_EQ(rig.display.schedule[39][10], 40);
    EXPECT_EQ(rig.display.schedule[0][10], 1);
    // Back to idle: further bytes go unanswered, a new session is answered.
    rig.feed({200, 100, 10, 54});
    EXPECT_EQ(rig.take(), Bytes{});
    rig.openTransmit(0, {2, 2, 0, 0});
    EXPECT_EQ(rig.block({1, 2, 3}), Bytes{6});
    EXPECT_EQ(rig.display.textPage(1), (Bytes{200, 100, 10}));
    EXPECT_EQ(rig.display.textPage(2), (Bytes{1, 2, 3}));
}

TEST(SimulatedDisplayTransmit, AWakeUpRunInsideABlockStartsOver)
{
    SimulatedDisplay display([] { return SimulatedGeometry{200, 8, 2}; });
    Bytes sent;
    display.send = [&sent](uint8_t byte) { sent.push_back(byte); };
    for (int i = 0; i < 128; ++i) display.receive(83);
    for (uint8_t byte : Bytes{49, 48, 49, 255, 0, 69, 0, 1, 0, 1, 0, 0, 0, 0, 19, 1, 200}) display.receive(byte);
    sent.clear();
    // 128 wake-up bytes inside the 200 bytes of the page: a new session starts.
    for (int i = 0; i < 128; ++i) display.receive(83);
    for (uint8_t byte : Bytes{49, 48, 49}) display.receive(byte);
    EXPECT_EQ(sent, kModeAnswer);
    EXPECT_FALSE(display.session().completed);
    EXPECT_EQ(display.textPage(1), Bytes(200, 32));
}

TEST(SimulatedDisplayTransmit, TakesTheGeometryWhenTheSessionStarts)
{
    SimulatedGeometry geometry{2, 8, 1};
    SimulatedDisplay display([&geometry] { return geometry; });
    Bytes sent;
    display.send = [&sent](uint8_t byte) { sent.push_back(byte); };
    for (int i = 0; i < 128; ++i) display.receive(83);
    for (uint8_t byte : Bytes{49, 48, 49, 1, 27, 0, 69, 0, 1, 0, 1, 0, 1, 0, 1, 19, 1}) display.receive(byte);
    geometry = {3, 4, 1};  // changed after the start: this session keeps 2 and 8
    sent.clear();
    for (uint8_t byte : Bytes{9, 9, 18, 1, 2, 3, 4, 5, 6, 7, 8, 36}) display.receive(byte);
    EXPECT_EQ(sent, (Bytes{6, 6}));
    EXPECT_EQ(display.textPage(1), (Bytes{9, 9, 32}));
    EXPECT_EQ(display.graphicCells(1), (Bytes{1, 2, 3, 4}));
}

// --- receive sessions: the display sends ------------------------------------

TEST(SimulatedDisplayReceive, SendsPagesSettingsAndScheduleInOrder)
{
    Rig rig;
    rig.display.language = 2;
    rig.display.setTextPage(1, {200, 100, 10});
    rig.display.setGraphicBytes(1, {4, 32, 196, 0xFC, 0x00, 0x3F});
    for (size_t i = 0; i < rig.display.timeSettings.size(); ++i)
        rig.display.timeSettings[i] = static_cast<uint8_t>(i + 1);
    for (int record = 1; record <= 40; ++record) {
        Bytes data = scheduleRecord(record);
        std::copy(data.begin(), data.end(), rig.display.schedule[static_cast<size_t>(record - 1)].begin());
    }

    rig.open(1, {1, 2, 1, 1}, 18);
    EXPECT_EQ(rig.take(), (Bytes{83, 49, 6, 2, 200, 100, 10, 54}));
    rig.feed({6});
    EXPECT_EQ(rig.take(), (Bytes{32, 32, 32, 96}));  // page 2 never stored
    rig.feed({6});
    EXPECT_EQ(rig.take(), (Bytes{1, 2, 3, 4, 10}));
    rig.feed({15});  // a refusal changes nothing: the next block follows
    EXPECT_EQ(rig.take(), (Bytes{63, 0, 0, 63, 126}));
    rig.feed({6});
    EXPECT_EQ(rig.take(), withChecksum({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                        14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
    for (int record = 1; record <= 40; ++record) {
        rig.feed({6});
        EXPECT_EQ(rig.take(), withChecksum(scheduleRecord(record))) << record;
    }
    EXPECT_FALSE(rig.display.session().completed);
    rig.feed({6});
    EXPECT_EQ(rig.take(), Bytes{});
    EXPECT_TRUE(rig.display.session().completed);
    EXPECT_EQ(rig.display.session().replies.size(), 45u);
    EXPECT_EQ(rig.display.session().replies[2], 15);
}

TEST(SimulatedDisplayReceive, UnstoredGraphicPageIsBlankBytes)
{
    Rig rig;
    rig.open(0, {0, 0, 4, 4}, 18);
    EXPECT_EQ(rig.take(), (Bytes{83, 49, 6, 0, 8, 2, 0, 32, 42}));
    rig.feed({6});
    EXPECT_EQ(rig.take(), (Bytes{8, 2, 0, 32, 42}));
    EXPECT_EQ(rig.display.graphicBytes(4), Bytes(6, 32));
}

// --- faults -----------------------------------------------------------------

TEST(SimulatedDisplayFaults, SilentAnswersNothing)
{
    Rig rig;
    rig.display.faults.silent = true;
    rig.open(0, {1, 1, 0, 0}, 18);
    EXPECT_EQ(rig.take(), Bytes{});
    rig.openTransmit(0, {1, 1, 0, 0});
    EXPECT_EQ(rig.block({1, 2, 3}), Bytes{});
    EXPECT_EQ(rig.display.textPage(1), Bytes(3, 32));
}

TEST(SimulatedDisplayFaults, WrongModeAnswerInEveryAnswer)
{
    Rig rig;
    rig.display.faults.wrongModeAnswer = true;
    EXPECT_EQ(rig.address(1), (Bytes{83, 49, 7}));
    rig.feed({1, 27});
    EXPECT_EQ(rig.take(), (Bytes{83, 49, 7}));
    rig.feed({0, 69, 0, 0, 0, 0, 0, 0, 0, 0, 18});
    EXPECT_EQ(rig.take(), (Bytes{83, 49, 7, 0}));
}

// Transmit sessions of 1 text page, 1 graphic page (2 blocks) and the settings:
// block 1 the text page, 2 and 3 the graphic blocks, 4 the time settings,
// 5 to 44 the schedule records.
struct ReceivedBlockFault {
    const char* name;
    SimulatedFaults faults;
    Bytes expectedReplies;  // to the first five blocks
    bool graphicStored;
};

void PrintTo(const ReceivedBlockFault& c, std::ostream* os) { *os << c.name; }

class SimulatedDisplayFaultsReceived : public testing::TestWithParam<ReceivedBlockFault> {};

TEST_P(SimulatedDisplayFaultsReceived, CountsEveryBlock)
{
    const ReceivedBlockFault& c = GetParam();
    Rig rig;
    rig.display.faults = c.faults;
    rig.openTransmit(1, {1, 1, 1, 1});
    Bytes replies;
    for (const Bytes& data : {Bytes{7, 8, 9}, Bytes{1, 2, 3, 4}, Bytes{5, 6, 7, 8}, Bytes(25, 1), Bytes(13, 32)}) {
        Bytes reply = rig.block(data);
        replies.insert(replies.end(), reply.begin(), reply.end());
    }
    EXPECT_EQ(replies, c.expectedReplies);
    EXPECT_EQ(rig.display.textPage(1), (Bytes{7, 8, 9}));
    EXPECT_EQ(rig.display.graphicCells(1)[0], c.graphicStored ? 1 : 8);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, SimulatedDisplayFaultsReceived,
    testing::Values(ReceivedBlockFault{"none", {}, {6, 6, 6, 6, 6}, true},
                    ReceivedBlockFault{"refuseGraphicBlock", {false, false, 2, 0, 0, false}, {6, 15, 6, 6, 6}, false},
                    ReceivedBlockFault{"refuseTimeSettings", {false, false, 4, 0, 0, false}, {6, 6, 6, 15, 6}, true},
                    ReceivedBlockFault{"stopAfterTextPage", {false, false, 0, 1, 0, false}, {6}, false},
                    ReceivedBlockFault{"stopAfterGraphicBlock", {false, false, 0, 2, 0, false}, {6, 6}, true}),
    [](const testing::TestParamInfo<ReceivedBlockFault>& param) { return param.param.name; });

TEST(SimulatedDisplayFaults, StoppedDisplayWakesUpForTheNextSession)
{
    Rig rig;
    rig.display.faults.stopAfterBlock = 1;
    rig.openTransmit(0, {1, 2, 0, 0});
    EXPECT_EQ(rig.block({1, 2, 3}), Bytes{6});
    EXPECT_EQ(rig.block({4, 5, 6}), Bytes{});
    EXPECT_FALSE(rig.display.session().completed);
    EXPECT_EQ(rig.address(1), kModeAnswer);
}

TEST(SimulatedDisplayFaults, CorruptsTheChecksumOfOneSentBlock)
{
    Rig rig;
    rig.display.setTextPage(1, {200, 100, 10});
    rig.display.setTextPage(2, {200, 100, 10});
    rig.display.faults.corruptSentBlock = 2;
    rig.open(0, {1, 3, 0, 0}, 18);
    EXPECT_EQ(rig.take(), (Bytes{83, 49, 6, 0, 200, 100, 10, 54}));
    rig.feed({6});
    EXPECT_EQ(rig.take(), (Bytes{200, 100, 10, 55}));
    rig.feed({15});
    EXPECT_EQ(rig.take(), (Bytes{32, 32, 32, 96}));
}

TEST(SimulatedDisplayFaults, StopsSendingAfterOneBlock)
{
    Rig rig;
    rig.display.faults.stopAfterBlock = 1;
    rig.open(0, {1, 3, 0, 0}, 18);
    EXPECT_EQ(rig.take(), (Bytes{83, 49, 6, 0, 32, 32, 32, 96}));
    rig.feed({6});
    EXPECT_EQ(rig.take(), Bytes{});
}

// --- a program that went away -----------------------------------------------

// A program killed or unplugged in the middle of a session leaves the display
// where it was; the next program's wake-up run starts a new session at once,
// and the display says nothing before that session's mode answer.
TEST(SimulatedDisplayInterrupted, AWakeUpRunStartsANewSessionAtAnyPoint)
{
    struct Case {
        const char* name;
        void (*leave)(Rig& rig);
    } cases[] = {
        {"waiting for the reply to a sent block", [](Rig& r) { r.open(0, {1, 3, 0, 0}, 18); }},
        {"between received blocks", [](Rig& r) { r.openTransmit(0, {1, 3, 0, 0}), r.block({1, 2, 3}); }},
        {"inside a received block", [](Rig& r) { r.openTransmit(0, {1, 3, 0, 0}), r.feed({1}); }},
        {"inside the header", [](Rig& r) { r.address(1), r.feed({1, 27, 0, 69, 0}); }},
    };
    for (const Case& c : cases) {
        Rig rig;
        c.leave(rig);
        rig.take();
        EXPECT_EQ(rig.address(1), kModeAnswer) << c.name;
        rig.feed({1, 27});
        EXPECT_EQ(rig.take(), kModeAnswer) << c.name;
    }
}

// A block that fails its checksum on an "S" may be the start of a wake-up run:
// it is not answered while more "S" follow. The program's next block ends the
// wait; the held block counts as refused.
TEST(SimulatedDisplayInterrupted, ABlockHeldForAWakeUpRunGivesWayToTheNextBlock)
{
    Rig rig;
    rig.openTransmit(0, {1, 2, 0, 0});
    EXPECT_EQ(rig.block({1, 2, 3}, 83), Bytes{});
    EXPECT_EQ(rig.block({4, 5, 6}), Bytes{6});
    EXPECT_EQ(rig.display.textPage(1), Bytes(3, 32));
    EXPECT_EQ(rig.display.textPage(2), (Bytes{4, 5, 6}));
    EXPECT_TRUE(rig.display.session().completed);
}

}  // namespace
