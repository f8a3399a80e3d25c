// The timetable of a paced line direction, on a virtual clock of nanoseconds.

#include "simulated_display/line_timetable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

std::vector<int64_t> dueTimes(LineTimetable& line, int64_t now)
{
    std::vector<int64_t> times;
    for (const TimedByte& byte : line.takeDue(now)) times.push_back(byte.due);
    return times;
}

// Byte times of 10 bits in whole nanoseconds, counted from the run's start:
// no rounding to microseconds and none that adds up over a run.
TEST(LineTimetable, ByteTimesAreCountedFromTheRunStart)
{
    struct Case {
        int baud;
        int64_t count;
        int64_t lastDue;  // ns after the start
    } cases[] = {
        {9600, 1, 1'041'666},           // 1041.666 us, not 1041 us
        {9600, 3, 3'125'000},           // not 3 x 1041666 = 3124998
        {19200, 19'200, 10'000'000'000},
        {38400, 38'400, 10'000'000'000},  // 260.416 us a byte; whole microseconds would give 9.984 s
        {38400, 7, 1'822'916},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baud);
        LineTimetable line(c.baud);
        const int64_t start = 5'000'000'000;
        line.hand(start, Bytes(static_cast<size_t>(c.count), 0x55));
        std::vector<int64_t> due = dueTimes(line, start + c.lastDue);
        ASSERT_EQ(due.size(), static_cast<size_t>(c.count));
        EXPECT_EQ(due.back() - start, c.lastDue);
        EXPECT_TRUE(line.empty());
    }
}

TEST(LineTimetable, NothingIsDueBeforeItsTime)
{
    LineTimetable line(9600);
    line.hand(0, {1, 2, 3});
    EXPECT_TRUE(line.takeDue(1'041'665).empty());
    EXPECT_EQ(line.nextDue(), 1'041'666);
    std::vector<TimedByte> first = line.takeDue(1'041'666);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].value, 1);
    EXPECT_EQ(line.nextDue(), 2'083'333);
}

// A reader that wakes late gets everything due at once, and the bytes after
// stay on the timetable instead of starting again from the late wake-up.
TEST(LineTimetable, ALateReaderCatchesUp)
{
    LineTimetable line(9600);
    line.hand(0, {1, 2, 3, 4, 5});
    std::vector<TimedByte> late = line.takeDue(3'500'000);  // woke 2.4 byte times late
    ASSERT_EQ(late.size(), 3u);
    EXPECT_EQ(late[0].value, 1);
    EXPECT_EQ(late[2].value, 3);
    EXPECT_EQ(late[2].due, 3'125'000);
    EXPECT_EQ(line.nextDue(), 4'166'666);
}

// Bytes handed to a busy line join its run; an idle line starts a new one.
TEST(LineTimetable, RunsJoinWhileBusyAndStartAnewWhenIdle)
{
    const int64_t byteTime = 1'041'666;
    LineTimetable line(9600);
    line.hand(0, {1, 2});
    line.hand(byteTime, {3});      // the line is still sending byte 2
    line.hand(2 * byteTime, {4});  // byte 3 is still going
    EXPECT_EQ(dueTimes(line, 10'000'000), (std::vector<int64_t>{1'041'666, 2'083'333, 3'125'000, 4'166'666}));
    line.hand(9'000'000, {5, 6});  // idle since 4.17 ms
    EXPECT_EQ(dueTimes(line, 20'000'000), (std::vector<int64_t>{9'000'000 + 1'041'666, 9'000'000 + 2'083'333}));
}

TEST(LineTimetable, WithoutALineSpeedEveryByteIsDueAtOnce)
{
    LineTimetable line(0);
    line.hand(700, {1, 2, 3});
    EXPECT_EQ(dueTimes(line, 700), (std::vector<int64_t>{700, 700, 700}));
    line.hand(800, {});
    EXPECT_TRUE(line.empty());
}

}  // namespace
