/*
 * Builds and shows the legacy time settings: the language byte, the 35-byte time record moved as
 * one block, and the 14-byte schedule entries passed to the shared schedule-row senders and
 * receivers. A received record is read into settingsBuffer from index 1 and printed on the panel's
 * right-hand columns with the decoded language byte.
 */
#include "varo/legacy/legacy_time_settings.h"

#include "varo/core/name_tables.h"
#include "varo/core/wire_bytes.h"
#include "varo/link/link_primitives.h"
#include "varo/link/schedule_rows.h"
#include "varo/link/session_io.h"
#include "varo/link/time_settings.h"

namespace {

constexpr int kTimeRow = 5;

void showTimeRecord(VaroCore& core, int32_t languageByte)
{
    using namespace legacyrecord;
    // The received record starts at settingsBuffer[1], so position k is read from k + 1.
    auto received = [&](Position k) { return core.session.settingsBuffer[k + 1]; };
    // The set times arrive as BCD and are decoded, 0x23 becoming 23; the clock and date fields are
    // plain numbers, as timeRecordLegacy writes them.
    auto d = [&](Position k) { return twoDigits(bcdToInt(received(k))); };
    auto p = [&](Position k) { return twoDigits(received(k)); };
    printRelative(core, "ON Time", 53, 0);
    printRelative(core, d(OnHour) + ":" + d(OnMinute) + ":" + d(OnSecond), 62, 0);
    printRelative(core, "OFF Time", 53, 1);
    printRelative(core, d(OffHour) + ":" + d(OffMinute) + ":" + d(OffSecond), 62, 1);
    printRelative(core, "Br.On T.", 53, 2);
    printRelative(core, d(BrightOnHour) + ":" + d(BrightOnMinute) + ":" + d(BrightOnSecond), 62, 2);
    printRelative(core, "Br.OFF T.", 53, 3);
    printRelative(core, d(BrightOffHour) + ":" + d(BrightOffMinute) + ":" + d(BrightOffSecond), 62, 3);
    printRelative(core, "TIME ", 53, 4);
    printRelative(core, p(Hour) + ":" + p(Minute) + ":" + p(Second), 62, 4);
    printRelative(core, "DATE ", 53, 5);
    printRelative(core, p(Day) + "/" + p(Month) + "/" + std::to_string(bcdToInt(received(Century))) + p(Year), 60, 5);
    uint8_t day = received(DayOfWeek);
    // The day is counted from 0 in the record, one below the name table's index.
    printRelative(core, nameOrNumber(names::DayNames, day + 1L, day), 60, 6);
    // The inverse of languageByteLegacy: 18 splits into clock format 1 and language code 2.
    int format = languageByte >= 16 ? 1 : 0;
    int code = languageByte >= 16 ? languageByte - 16 : languageByte;
    printRelative(core, "Lan. " + nameOrNumber(names::LanguageNames, code + 1L, code), 53, 7);
    printRelative(core, "T. Format " + nameOrNumber(names::ClockNames, format + 1L, format), 53, 8);
}

}  // namespace

uint8_t languageByteLegacy(const Settings& s)
{
    // Language 3 in 12-hour format (clockFormat 2) gives 16 + 2 = 18; language 1 in 24-hour format
    // gives 0.
    return static_cast<uint8_t>((s.clockFormat - 1) * 16 + (s.language - 1));
}

std::string timeRecordLegacy(const Settings& s, const LocalDateTime& now)
{
    using namespace legacyrecord;
    // Bytes not set here, the seconds of the set times among them, stay 0.
    std::string record(kLegacyTimeRecordLength, '\0');
    record[OnHour] = bcdByte(s.hourOn);
    record[OnMinute] = bcdByte(s.minuteOn);
    record[OffHour] = bcdByte(s.hourOff);
    record[OffMinute] = bcdByte(s.minuteOff);
    record[BrightOnHour] = bcdByte(s.brightHourOn);
    record[BrightOnMinute] = bcdByte(s.brightMinuteOn);
    record[BrightOffHour] = bcdByte(s.brightHourOff);
    record[BrightOffMinute] = bcdByte(s.brightMinuteOff);
    // Only the set times and the century are BCD; the clock, date and day of week go as plain
    // numbers.
    record[Century] = bcdByte(now.year / 100);
    record[FixedFour] = 4;
    record[Hour] = static_cast<char>(now.hour);
    record[Minute] = static_cast<char>(now.minute);
    record[Second] = static_cast<char>(now.second);
    record[Month] = static_cast<char>(now.month);
    record[Day] = static_cast<char>(now.day);
    record[Year] = static_cast<char>(now.year % 100);
    record[DayOfWeek] = static_cast<char>(now.dayOfWeek - 1);
    record[FixedSixteen] = 16;
    record[FixedTwentyEight] = 28;
    return record;
}

std::string scheduleEntryLegacy(const std::string& line)
{
    ScheduleRow row = readScheduleRowLegacy(line);
    // An inactive row gives 14 blanks; in an active one a page of 300 goes as the bytes 1 and 44
    // (300 / 256, 300 % 256), and an absent field or page as blanks.
    if (!row.active) return std::string(kLegacyScheduleEntryLength, wire::kBlank);
    std::string entry;
    for (const auto& field : row.timeFields) entry += field ? static_cast<char>(*field) : wire::kBlank;
    for (const auto& page : {row.pageStart, row.pageEnd}) {
        if (page) {
            entry += static_cast<char>(*page / 256);
            entry += static_cast<char>(*page % 256);
        } else {
            entry += "  ";
        }
    }
    return entry + std::string(2, wire::kActiveMark);
}

void sendTimeRecordLegacy(VaroCore& core)
{
    printRelative(core, "TX setting time", 0, kTimeRow);
    sendBlock(core, timeRecordLegacy(core.settings, core.host.localNow()), kTimeRow, kTimeSettingsBlock);
}

void receiveTimeRecordLegacy(VaroCore& core, int32_t languageByte)
{
    printRelative(core, "Rx Setting Time", 0, kTimeRow);
    // The record lands in settingsBuffer from index 1, where showTimeRecord reads it.
    receiveIntoSettingsBuffer(core, 1, kLegacyTimeRecordLength, kTimeRow, kTimeSettingsBlock);
    showTimeRecord(core, languageByte);
}

void sendTimesLegacy(VaroCore& core)
{
    sendScheduleRows(core, scheduleEntryLegacy);
}

void receiveTimesLegacy(VaroCore& core)
{
    receiveScheduleRows(core, kLegacyScheduleEntryLength, true);
}
