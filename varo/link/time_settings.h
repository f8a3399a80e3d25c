#pragma once
// The time settings (one 25-byte record) and the schedule (40 records of 13
// bytes) of the displays of types 1 to 5, sent after the pages of a session
// or received and shown.

#include "platform/host.h"
#include "varo/link/varo_core.h"

#include <string>

constexpr int kTimeSettingsLength = 25;
constexpr int kScheduleRecordLength = 13;
constexpr int kScheduleRecordCount = 40;
constexpr const char* kScheduleDumpName = "prova.sxt";

// The record from the settings and the PC's clock.
std::string timeSettingsRecord(const Settings& settings, const LocalDateTime& now);

// The schedule record of one row of the schedule file: "*", eight BCD fields
// and two page numbers when the row is active, else thirteen blanks.
std::string scheduleRecord(const std::string& row);

// Sends the time settings from the PC's clock, then the schedule (accspt_2r).
void sendTimeSettings(VaroCore& core);

// Receives the time settings, shows them with the display's language byte,
// receives the schedule (accspr_2r) and dumps it to "prova.sxt".
void receiveTimeSettings(VaroCore& core, int32_t languageByte);

// Reads the schedule file into scheduleLines; a file that cannot be read
// leaves every line empty and says so at (+0, +7).
void loadScheduleLines(VaroCore& core);

// Reads the schedule file and sends its 40 rows, row 40 first.
void accspt_2r(VaroCore& core);

// Receives the 40 schedule records into settingsBuffer.
void accspr_2r(VaroCore& core);
