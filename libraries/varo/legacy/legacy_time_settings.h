#pragma once
// The time settings of the legacy displays: the language byte, the 35-byte
// time record and the 40 schedule entries of 14 bytes.

#include "platform/host.h"
#include "varo/core/varo_core.h"

#include <cstdint>
#include <string>

constexpr int kLegacyTimeRecordLength = 35;
constexpr int kLegacyScheduleEntryLength = 14;

// Byte positions (from 0) in the legacy time record; the bytes not named are
// 0. A received record stands in settingsBuffer one place further on, from
// index 1.
namespace legacyrecord {
enum Position : int {
    OnHour = 0, OnMinute = 1, OnSecond = 2,
    OffHour = 4, OffMinute = 5, OffSecond = 6,
    BrightOnHour = 8, BrightOnMinute = 9, BrightOnSecond = 10,
    BrightOffHour = 12, BrightOffMinute = 13, BrightOffSecond = 14,
    Century = 16, FixedFour = 17,
    Hour = 18, Minute = 19, Second = 20, Month = 21, Day = 22, Year = 23, DayOfWeek = 24,
    FixedSixteen = 33, FixedTwentyEight = 34,
};
}  // namespace legacyrecord

// (clockFormat - 1) x 16 + (language - 1): the language code, 16 more for 12-hour format.
uint8_t languageByteLegacy(const Settings& settings);

// The time record from the settings and the PC's clock.
std::string timeRecordLegacy(const Settings& settings, const LocalDateTime& now);

// The entry of one schedule row: eight fields, two page numbers, "*", "*" when
// column 27 is "*", else fourteen blanks.
std::string scheduleEntryLegacy(const std::string& row);

void sendTimeRecordLegacy(VaroCore& core);
void receiveTimeRecordLegacy(VaroCore& core, int32_t languageByte);
// Reads the schedule file and sends its 40 entries, entry 40 first.
void sendTimesLegacy(VaroCore& core);
// Receives 40 schedule entries into settingsBuffer.
void receiveTimesLegacy(VaroCore& core);
