#pragma once
// The time settings (one 25-byte record) and the schedule (40 records of 13
// bytes) of the displays of types 1 to 5, sent after the pages of a session
// or received and shown.

#include "platform/host.h"
#include "varo/core/varo_core.h"

#include <string>

constexpr int kTimeSettingsLength = 25;

// Byte positions (from 0) in the time settings record. A received record
// stands in settingsBuffer one place further on, from index 1.
namespace timerecord {
enum Position : int {
    OnHour = 0, OnMinute = 1, OnThird = 2,
    OffHour = 3, OffMinute = 4, OffThird = 5,
    Century = 6, TimeFormat = 7,
    BrightOnHour = 8, BrightOnMinute = 9, BrightOnThird = 10,
    BrightOffHour = 11, BrightOffMinute = 12, BrightOffThird = 13,
    Second = 14, Minute = 15, Hour = 16, DayOfWeek = 17, Day = 18, Month = 19, Year = 20,
};
}  // namespace timerecord
constexpr int kScheduleRecordLength = 13;
constexpr int kScheduleRecordCount = 40;
constexpr const char* kScheduleDumpName = "prova.sxt";

// The record from the settings and the PC's clock.
std::string timeSettingsRecord(const Settings& settings, const LocalDateTime& now);

// The schedule record of one row of the schedule file: "*", eight BCD fields
// and two page numbers when the row is active, else thirteen blanks.
std::string scheduleRecord(const std::string& row);

// Sends the time settings from the PC's clock, then the schedule (sendSchedule).
void sendTimeSettings(VaroCore& core);

// Receives the time settings, shows them with the display's language byte,
// receives the schedule (receiveSchedule) and dumps it to "prova.sxt",
// replaced in one step (a dump that cannot be written is said at (+0, +7)).
void receiveTimeSettings(VaroCore& core, int32_t languageByte);

// Reads the schedule file into scheduleLines; a file that cannot be read
// leaves every line empty and says so at (+0, +7).
void loadScheduleLines(VaroCore& core);

// Reads the schedule file and sends its 40 rows, row 40 first, each as
// recordOf makes it; "TX timer" and the row numbers at row +6.
void sendScheduleRows(VaroCore& core, std::string (*recordOf)(const std::string& row));

// Receives 40 records of length bytes into settingsBuffer, record r at
// (r - 1) x length + 1; "RX timer" and the record numbers at row +6, with
// their blank or trimmed.
void receiveScheduleRows(VaroCore& core, int length, bool trimmedNumbers);

// Receives a block of length bytes into settingsBuffer from index first on and
// answers it, the verdict at (+46, row); the block carries what.
void receiveIntoSettingsBuffer(VaroCore& core, int first, int length, int row, const FailedBlock& what);

// The time settings (or the legacy time record) and schedule record r (or entry r), as failed blocks.
constexpr FailedBlock kTimeSettingsBlock{FailedBlock::Item::TimeSettings};
FailedBlock scheduleRecordBlock(int r);

// Reads the schedule file and sends its 40 rows, row 40 first.
void sendSchedule(VaroCore& core);

// Receives the 40 schedule records into settingsBuffer.
void receiveSchedule(VaroCore& core);
