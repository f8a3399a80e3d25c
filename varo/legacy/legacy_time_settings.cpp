/*
 * Packs and shows the legacy display's time record and builds its schedule entries.
 * timeRecordLegacy stores the on, off and brightness times as BCD and the current clock as plain
 * bytes. The send and receive functions print a status line on row 5 before moving the block. A
 * received record lands in the session's settings buffer, where showTimeRecord reads each field
 * one index above where timeRecordLegacy writes it, such as hour on at 1 instead of 0.
 */
#include "varo/legacy/legacy_time_settings.h"

#include "varo/link/link_primitives.h"
#include "varo/link/schedule_rows.h"
#include "varo/link/session_io.h"
#include "varo/link/time_settings.h"
#include "varo/core/name_tables.h"

namespace {

constexpr int kTimeRow = 5;

char bcd(int value)
{
    return static_cast<char>(intToBcd(static_cast<int16_t>(value)));
}

void showTimeRecord(VaroCore& core, int32_t languageByte)
{
    const auto& b = core.session.settingsBuffer;
    // d decodes the BCD time bytes, and p prints the clock bytes, which are sent as plain binary.
    auto d = [&](int k) { return twoDigits(bcdToInt(b[k])); };
    auto p = [&](int k) { return twoDigits(b[k]); };
    printRelative(core, "ON Time", 53, 0);
    printRelative(core, d(1) + ":" + d(2) + ":" + d(3), 62, 0);
    printRelative(core, "OFF Time", 53, 1);
    printRelative(core, d(5) + ":" + d(6) + ":" + d(7), 62, 1);
    printRelative(core, "Br.On T.", 53, 2);
    printRelative(core, d(9) + ":" + d(10) + ":" + d(11), 62, 2);
    printRelative(core, "Br.OFF T.", 53, 3);
    printRelative(core, d(13) + ":" + d(14) + ":" + d(15), 62, 3);
    printRelative(core, "TIME ", 53, 4);
    printRelative(core, p(19) + ":" + p(20) + ":" + p(21), 62, 4);
    printRelative(core, "DATE ", 53, 5);
    // The date prints as day/month/ and then the year, built from the BCD century byte and the
    // plain two-digit year byte.
    printRelative(core, p(23) + "/" + p(22) + "/" + std::to_string(bcdToInt(b[17])) + p(24), 60, 5);
    // Day names are looked up from 1, while the byte counts from 0.
    printRelative(core, nameOrNumber(names::DayNames, b[25] + 1L, b[25]), 60, 6);
    // Splits the language byte that languageByteLegacy builds. For example, 18 gives time format 1
    // and language code 2.
    int format = languageByte >= 16 ? 1 : 0;
    int code = languageByte >= 16 ? languageByte - 16 : languageByte;
    printRelative(core, "Lan. " + nameOrNumber(names::LanguageNames, code + 1L, code), 53, 7);
    printRelative(core, "T. Format " + nameOrNumber(names::ClockNames, format + 1L, format), 53, 8);
}

}  // namespace

uint8_t languageByteLegacy(const Settings& s)
{
    // (Clock - 1) * 16 + (Language - 1); Clock 2 with Language 3 gives 16 + 2 = 18.
    return static_cast<uint8_t>((s.Clock - 1) * 16 + (s.Language - 1));
}

std::string timeRecordLegacy(const Settings& s, const LocalDateTime& now)
{
    // The record is zero-filled, so positions not set below are sent as 0.
    std::string record(kLegacyTimeRecordLength, '\0');
    record[0] = bcd(s.HourOn);
    record[1] = bcd(s.MinOn);
    record[4] = bcd(s.HourOff);
    record[5] = bcd(s.MinOff);
    record[8] = bcd(s.BrightHourOn);
    record[9] = bcd(s.BrightMinOn);
    record[12] = bcd(s.BrightHourOff);
    record[13] = bcd(s.BrightMinOff);
    // The century is stored as BCD, while the time and date bytes from 18 onwards are plain
    // binary.
    record[16] = bcd(now.year / 100);
    record[17] = 4;
    record[18] = static_cast<char>(now.hour);
    record[19] = static_cast<char>(now.minute);
    record[20] = static_cast<char>(now.second);
    record[21] = static_cast<char>(now.month);
    record[22] = static_cast<char>(now.day);
    record[23] = static_cast<char>(now.year % 100);
    // The day of the week is shifted to count from 0.
    record[24] = static_cast<char>(now.dayOfWeek - 1);
    record[33] = 16;
    record[34] = 28;
    return record;
}

std::string scheduleEntryLegacy(const std::string& line)
{
    ScheduleRow row = readScheduleRowLegacy(line);
    // An inactive row becomes a full-length entry of spaces.
    if (!row.active) return std::string(kLegacyScheduleEntryLength, ' ');
    std::string entry;
    // Each present time field takes one byte, and a missing one becomes a space.
    for (const auto& field : row.timeFields) entry += field ? static_cast<char>(*field) : ' ';
    for (const auto& page : {row.pageStart, row.pageEnd}) {
        if (page) {
            // Pages are stored high byte first, so 300 becomes 1 and 44. A missing page becomes
            // two spaces.
            entry += static_cast<char>(*page / 256);
            entry += static_cast<char>(*page % 256);
        } else {
            entry += "  ";
        }
    }
    return entry + "**";
}

void sendTimeRecordLegacy(VaroCore& core)
{
    printRelative(core, "TX setting time", 0, kTimeRow);
    // The host's local time is read at the moment of sending.
    sendBlock(core, timeRecordLegacy(core.settings, core.host.localNow()), kTimeRow);
}

void receiveTimeRecordLegacy(VaroCore& core, int32_t languageByte)
{
    printRelative(core, "Rx Setting Time", 0, kTimeRow);
    receiveIntoSettingsBuffer(core, 1, kLegacyTimeRecordLength, kTimeRow);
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
