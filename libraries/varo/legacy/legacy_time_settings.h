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
    HourOn = 0, MinOn = 1, OnSecond = 2,
    HourOff = 4, MinOff = 5, OffSecond = 6,
    BrightHourOn = 8, BrightMinOn = 9, BrightOnSecond = 10,
    BrightHourOff = 12, BrightMinOff = 13, BrightOffSecond = 14,
    Century = 16, FixedFour = 17,
    Hour = 18, Minute = 19, Second = 20, Month = 21, Day = 22, Year = 23, DayOfWeek = 24,
    FixedSixteen = 33, FixedTwentyEight = 34,
};
}  // namespace legacyrecord

// (Clock - 1) x 16 + (Language - 1): the language code, 16 more for 12-hour format.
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
