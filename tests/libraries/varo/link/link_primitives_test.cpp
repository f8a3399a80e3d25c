/*
 * Tests the link primitives on MemoryLink, an in-memory line under a virtual clock. receiveByte
 * waits for a byte in 10 ms steps and warns on the status panel when a wait runs long. pause and
 * stepPause wait through the host. Small helpers convert BCD, set the line speed, format numbers
 * and place text on the status panel.
 */
#include "tests/libraries/varo/link/memory_link.h"
#include "varo/link/link_primitives.h"

#include "platform/number_text.h"

#include <gtest/gtest.h>

namespace {

using Link = MemoryLink;

// The time-out is counted in steps of 10 ms but waited in one piece.
TEST(ReceiveByte, WaitsInStepsOfTenMillisecondsAndWarnsFromStep201)
{
    // Steps are timeout / 10 + 1 for a timeout of 0 or more, and 0 when it is negative. So 1999
    // gives 200 steps, 2000 gives 201 and the RX Error(1) warning, and -5 makes no pause.
    struct Case {
        int16_t timeout;
        int steps;
        bool warned;
    } cases[] = {
        {1000, 101, false}, {1005, 101, false}, {1999, 200, false}, {2000, 201, true},
        {3000, 301, true},  {0, 1, false},      {-5, 0, false},
    };
    for (const Case& c : cases) {
        Link link;
        EXPECT_EQ(receiveByte(link.core, c.timeout), sio::kNoData) << c.timeout;
        EXPECT_EQ(link.host.pauseCount, c.steps > 0 ? 1 : 0) << c.timeout;
        EXPECT_EQ(link.host.monotonicMicroseconds(), c.steps * 10000LL) << c.timeout;
        EXPECT_EQ(link.core.panel.textAt(40, 1, 11), c.warned ? "RX Error(1)" : std::string(11, ' ')) << c.timeout;
    }
}

TEST(ReceiveByte, QueuedByteReturnsWithoutWaiting)
{
    Link link;
    link.line->peerSend(0xE5);
    EXPECT_EQ(receiveByte(link.core, 1000), 0xE5);
    EXPECT_EQ(link.host.pauseCount, 0);
}

TEST(ReceiveByte, ByteIsTakenWhenItArrivesAndItsStepCounts)
{
    struct Case {
        int64_t arrival;  // microseconds
        bool warned;      // the byte came during step 201 or later
    } cases[] = {{1, false}, {25'300, false}, {2'000'000, false}, {2'000'001, true}, {2'500'000, true}};
    for (const Case& c : cases) {
        Link link;
        link.host.schedule(c.arrival, [&] { link.line->peerSend(6); });
        EXPECT_EQ(receiveByte(link.core, 3000), 6) << c.arrival;
        EXPECT_EQ(link.host.pauseCount, 1) << c.arrival;
        EXPECT_EQ(link.host.monotonicMicroseconds(), c.arrival) << c.arrival;
        EXPECT_EQ(link.core.panel.textAt(40, 1, 11), c.warned ? "RX Error(1)" : std::string(11, ' ')) << c.arrival;
    }
}

TEST(ReceiveByte, OtherEventsDoNotEndTheWaitEarly)
{
    Link link;
    link.host.schedule(300'000, [] {});
    link.host.schedule(700'000, [&] { link.host.wakeWaits(); });
    EXPECT_EQ(receiveByte(link.core, 1000), sio::kNoData);
    // Neither event ends the wait, so all 101 steps of a 1000 ms timeout pass.
    EXPECT_EQ(link.host.monotonicMicroseconds(), 1'010'000);
    EXPECT_EQ(link.core.panel.textAt(40, 1, 11), std::string(11, ' '));
}

TEST(ReceiveByte, CancelInASessionEndsTheWaitAtOnce)
{
    Link link;
    link.core.session.sessionRunning = true;
    link.host.schedule(700'000, [&] {
        link.core.session.cancelRequested = true;
        link.host.wakeWaits();
    });
    // The cancel counts because a session is running, and it throws at the moment of the wake-up.
    EXPECT_THROW(receiveByte(link.core, 3000), SessionCancelled);
    EXPECT_EQ(link.host.monotonicMicroseconds(), 700'000);
}

TEST(ReceiveByte, ClosedPortEndsTheWaitAtOnce)
{
    Link link;
    link.line->failed = true;
    // A failed line gives a negative result without pausing and leaves the port closed.
    EXPECT_LT(receiveByte(link.core, 3000), 0);
    EXPECT_EQ(link.host.pauseCount, 0);
    EXPECT_FALSE(link.sio.isOpen(1));
}

TEST(Pause, StepPauseFollowsSdelay)
{
    Link link;
    link.core.settings.stepPauseMs = 0;
    // A step pause of 0 or less makes no pause at all.
    stepPause(link.core);
    link.core.settings.stepPauseMs = -4;
    stepPause(link.core);
    EXPECT_EQ(link.host.pauseCount, 0);
    link.core.settings.stepPauseMs = 50;
    stepPause(link.core);
    EXPECT_EQ(link.host.pauseCount, 1);
    EXPECT_EQ(link.host.monotonicMicroseconds(), 50000);
    pause(link.core, 0);
    EXPECT_EQ(link.host.pauseCount, 2);  // events are processed even for no time
    // pause takes seconds, so 0.0002 adds 200 µs to the 50 000 already passed.
    pause(link.core, 0.0002);  // four places after the point
    EXPECT_EQ(link.host.monotonicMicroseconds(), 50200);
}

TEST(Bcd, ConvertsBothWays)
{
    EXPECT_EQ(bcdToInt(0x23), 23);
    EXPECT_EQ(bcdToInt(0x59), 59);
    // A nibble above 9 is still weighed by ten: 0x1F gives 1 × 10 + 15 = 25.
    EXPECT_EQ(bcdToInt(0x1F), 25);
    EXPECT_EQ(intToBcd(23), 0x23);
    EXPECT_EQ(intToBcd(7), 0x07);
    EXPECT_EQ(intToBcd(0), 0);
    for (int high = 0; high <= 9; ++high)
        for (int low = 0; low <= 9; ++low) {
            int16_t b = static_cast<int16_t>(high * 16 + low);
            EXPECT_EQ(intToBcd(bcdToInt(b)), b);
        }
}

TEST(SetLinkBaud, SwitchesToTheWorkingSpeed)
{
    Link link;
    link.core.settings.currentBaudRate = 7;
    setLinkBaud(link.core);
    EXPECT_EQ(link.line->baud, 38400);
}

TEST(TextFunctions, NumberWithSignTrimBlanksTwoDigits)
{
    EXPECT_EQ(numberWithSign(7), " 7");
    EXPECT_EQ(numberWithSign(0), " 0");
    EXPECT_EQ(numberWithSign(-3), "-3");
    EXPECT_EQ(trimBlanks("  a b  "), "a b");
    EXPECT_EQ(twoDigits(5), "05");
    EXPECT_EQ(twoDigits(59), "59");
    // twoDigits keeps the last two digits, and numberWithSign puts a blank where a minus would go.
    EXPECT_EQ(twoDigits(123), "23");
}

TEST(StatusPanel, TextIsCutAtTheEdgesAndKeptUntilOverwritten)
{
    Link link;
    printAt(link.core, "ERROR", 2, 3);
    printAt(link.core, "OK", 2, 3);
    // Printing writes only its own characters, so OK over ERROR leaves ROR.
    EXPECT_EQ(link.core.panel.trimmedRow(3), "  OKROR");
    printAt(link.core, "abcdef", 74, 0);
    // A row holds 77 columns, so text from column 74 keeps three characters. At column -2 the two
    // characters before the edge are dropped.
    EXPECT_EQ(link.core.panel.row(0).substr(74), "abc");
    EXPECT_EQ(link.core.panel.row(0).size(), 77u);
    printAt(link.core, "xyz", -2, 8);
    EXPECT_EQ(link.core.panel.trimmedRow(8), "z");
    printAt(link.core, "lost", 0, 9);
    printAt(link.core, "lost", 0, -1);
    link.core.panel.clear();
    for (int row = 0; row < StatusPanel::kRows; ++row) EXPECT_EQ(link.core.panel.trimmedRow(row), "");
}

}  // namespace
