/*
 * Checks the byte records built for the display's time settings and for one schedule row, each
 * compared byte by byte with the expected values.
 */
#include "varo/link/time_settings.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> bytesOf(const std::string& record)
{
    return std::vector<int>(reinterpret_cast<const unsigned char*>(record.data()),
                            reinterpret_cast<const unsigned char*>(record.data()) + record.size());
}

TEST(TimeSettingsRecord, FromTheSettingsAndThePcClock)
{
    Settings s;
    s.hourOn = 7;
    s.minuteOn = 30;
    s.hourOff = 22;
    s.minuteOff = 5;
    s.brightHourOn = 8;
    s.brightMinuteOn = 0;
    s.brightHourOff = 19;
    s.brightMinuteOff = 45;
    s.clockFormat = 2;
    LocalDateTime now{2024, 3, 5, 14, 7, 9, 2};  // Tuesday 5 March 2024 14:07:09
    std::string record = timeSettingsRecord(s, now);
    ASSERT_EQ(record.size(), 25u);
    // Each time value is written with its decimal digits as hex digits: minuteOn 30 becomes 0x30,
    // and the clock 14:07:09 appears seconds first as 0x09, 0x07, 0x14.
    std::vector<int> expected{0x07, 0x30, 0, 0x22, 0x05, 0, 0x20, 1, 0x08, 0x00, 0, 0x19, 0x45,
                              0,    0x09, 0x07, 0x14, 2, 0x05, 0x03, 0x24, 0, 0, 0, 0};
    EXPECT_EQ(bytesOf(record), expected);
}

TEST(ScheduleRecord, RowsOfTheScheduleFile)
{
    // Two-character fields at 1, 3, 5, 8, 10, 12, 14, 17; pages at 19 and 22; "*" last.
    struct Case {
        const char* row;
        std::vector<int> bytes;
    } cases[] = {
        {"010307 00123108 00  1300*", {'*', 0x01, 0x03, 0x07, 0x00, 0x12, 0x31, 0x08, 0x00, 0, 1, 1, 44}},
        {"  03   0012  08        7*", {'*', ' ', 0x03, ' ', 0x00, 0x12, ' ', 0x08, ' ', ' ', ' ', 0, 7}},
        {"010307 00123108 00  1300 ", std::vector<int>(13, ' ')},
        {"", std::vector<int>(13, ' ')},
    };
    // A page number takes two bytes, high byte first, so 300 becomes 1, 44. A row that does not
    // end in '*', or an empty row, gives 13 spaces.
    for (const Case& c : cases) EXPECT_EQ(bytesOf(scheduleRecord(c.row)), c.bytes) << '"' << c.row << '"';
}

}  // namespace
