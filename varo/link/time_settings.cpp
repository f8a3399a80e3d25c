/*
 * Encodes the time settings and schedule sent to a display, and decodes the ones received. The
 * send path builds one record from the settings and the PC's clock, then one record per schedule
 * file row, sending the rows from last to first. The receive path stores blocks in settingsBuffer
 * from index 1, shows the time settings, then receives the schedule into the same buffer and
 * writes it out as text. Buffer index k+1 holds received byte k, the same position that
 * timeSettingsRecord fills as record[k].
 */
#include "varo/link/time_settings.h"

#include "varo/link/link_primitives.h"
#include "varo/link/schedule_rows.h"
#include "varo/link/session_io.h"
#include "varo/core/name_tables.h"

#include <fstream>

namespace {

constexpr int kTimeRow = 5;
constexpr int kScheduleRow = 6;

char bcd(int value)
{
    return static_cast<char>(intToBcd(static_cast<int16_t>(value)));
}

// The received byte at settingsBuffer index as a two-digit time field.
std::string field(const VaroCore& core, int index)
{
    return twoDigits(bcdToInt(core.session.settingsBuffer[index]));
}

void showTimeSettings(VaroCore& core, int32_t languageByte)
{
    auto joined = [&](int a, int b, int c) { return field(core, a) + ":" + field(core, b) + ":" + field(core, c); };
    const auto& buffer = core.session.settingsBuffer;
    printRelative(core, "ON Time", 53, 0);
    printRelative(core, joined(1, 2, 3), 62, 0);
    printRelative(core, "OFF Time", 53, 1);
    printRelative(core, joined(4, 5, 6), 62, 1);
    printRelative(core, "Br.On T.", 53, 2);
    printRelative(core, joined(9, 10, 11), 62, 2);
    printRelative(core, "Br.Off T.", 53, 3);
    printRelative(core, joined(12, 13, 14), 62, 3);
    printRelative(core, "Time ", 53, 4);
    // Indexes 17, 16 and 15 hold received bytes 16, 15 and 14, the slots timeSettingsRecord fills
    // with hour, minute and second.
    printRelative(core, joined(17, 16, 15), 62, 4);
    printRelative(core, "Date ", 53, 5);
    // Day, then month, then the century byte (index 7) and the two-digit year (index 21) joined
    // into four digits.
    printRelative(core, field(core, 19) + "/" + field(core, 20) + "/" + field(core, 7) + field(core, 21), 60, 5);
    printRelative(core, nameOrNumber(names::DayNames, buffer[18], buffer[18]), 60, 6);
    printRelative(core, "Lan. " + nameOrNumber(names::LanguageNames, languageByte + 1L, languageByte), 53, 7);
    // The name is looked up with the byte plus one, the inverse of the Clock - 1 placed in the
    // sent record.
    printRelative(core, "T. Format " + nameOrNumber(names::ClockNames, buffer[8] + 1L, buffer[8]), 53, 8);
}

void writeScheduleDump(const VaroCore& core)
{
    std::ofstream dump(kScheduleDumpName, std::ios::binary | std::ios::trunc);
    for (int r = 1; r <= kScheduleRecordCount; ++r) {
        std::string line;
        for (int j = 1; j <= kScheduleRecordLength; ++j) {
            if (j > 1) line += ' ';
            // Record r starts at buffer index (r-1)*13+1, so record 2 covers 14 to 26.
            line += std::to_string(core.session.settingsBuffer[(r - 1) * kScheduleRecordLength + j]);
        }
        dump << line << "\r\n";
    }
}

}  // namespace

std::string timeSettingsRecord(const Settings& s, const LocalDateTime& now)
{
    // Positions left unfilled, such as 2, 5 and 10, stay zero bytes.
    std::string record(kTimeSettingsLength, '\0');
    record[0] = bcd(s.HourOn);
    record[1] = bcd(s.MinOn);
    record[3] = bcd(s.HourOff);
    record[4] = bcd(s.MinOff);
    record[6] = bcd(now.year / 100);
    record[7] = static_cast<char>(s.Clock - 1);
    record[8] = bcd(s.BrightHourOn);
    record[9] = bcd(s.BrightMinOn);
    record[11] = bcd(s.BrightHourOff);
    record[12] = bcd(s.BrightMinOff);
    record[14] = bcd(now.second);
    record[15] = bcd(now.minute);
    record[16] = bcd(now.hour);
    record[17] = static_cast<char>(now.dayOfWeek);
    record[18] = bcd(now.day);
    record[19] = bcd(now.month);
    record[20] = bcd(now.year % 100);
    return record;
}

std::string scheduleRecord(const std::string& line)
{
    ScheduleRow row = readScheduleRow(line);
    // An inactive row still fills the full record length, so the display always gets a block of
    // fixed size.
    if (!row.active) return std::string(kScheduleRecordLength, ' ');
    std::string record = "*";
    for (const auto& timeField : row.timeFields) record += timeField ? bcd(*timeField) : ' ';
    for (const auto& page : {row.pageStart, row.pageEnd}) {
        if (page) {
            // Page numbers go high byte first; a missing page is sent as two blanks.
            record += static_cast<char>(*page / 256);
            record += static_cast<char>(*page % 256);
        } else {
            record += "  ";
        }
    }
    return record;
}

void sendTimeSettings(VaroCore& core)
{
    printRelative(core, "TX setting time", 0, kTimeRow);
    sendBlock(core, timeSettingsRecord(core.settings, core.host.localNow()), kTimeRow);
    // The schedule is sent whatever sendBlock returned; its result is not looked at.
    accspt_2r(core);
}

void receiveTimeSettings(VaroCore& core, int32_t languageByte)
{
    printRelative(core, "Rx Setting Time", 0, kTimeRow);
    receiveIntoSettingsBuffer(core, 1, kTimeSettingsLength, kTimeRow);
    // Shown before the schedule is received, because the schedule rows overwrite the buffer from
    // index 1.
    showTimeSettings(core, languageByte);
    accspr_2r(core);
    writeScheduleDump(core);
}

void loadScheduleLines(VaroCore& core)
{
    std::array<std::string, scheduleLineCount> lines;
    if (readScheduleLines(core.settings.SchedPath, lines) != 0)
        printRelative(core, "Schedule file not readable: empty entries sent", 0, 7);
    std::copy(lines.begin(), lines.end(), core.session.scheduleLines.begin());
}

void sendScheduleRows(VaroCore& core, std::string (*recordOf)(const std::string& row))
{
    loadScheduleLines(core);
    printRelative(core, "TX timer", 0, kScheduleRow);
    for (int r = kScheduleRecordCount; r >= 1; --r) {
        // The trailing blank erases a digit left by a longer number: after " 10", " 9 " fills all
        // three columns.
        printRelative(core, Str(r) + " ", 30, kScheduleRow);
        sendBlock(core, recordOf(core.session.scheduleLines[r]), kScheduleRow);
    }
}

void receiveScheduleRows(VaroCore& core, int length, bool trimmedNumbers)
{
    printRelative(core, "RX timer", 0, kScheduleRow);
    for (int r = 1; r <= kScheduleRecordCount; ++r) {
        printRelative(core, trimmedNumbers ? Trim(Str(r)) : Str(r), 30, kScheduleRow);
        receiveIntoSettingsBuffer(core, (r - 1) * length + 1, length, kScheduleRow);
    }
}

void receiveIntoSettingsBuffer(VaroCore& core, int first, int length, int row)
{
    ReceivedBlock block = receiveBlock(core, length);
    // All length bytes are stored even when the block failed; only the answer tells the display.
    for (int i = 0; i < length; ++i) core.session.settingsBuffer[first + i] = static_cast<uint8_t>(block.bytes[i]);
    answerBlock(core, block.accepted, row);
}

void accspt_2r(VaroCore& core)
{
    sendScheduleRows(core, scheduleRecord);
}

void accspr_2r(VaroCore& core)
{
    receiveScheduleRows(core, kScheduleRecordLength, false);
}
