/*
 * Builds, sends, receives and shows the time-settings record and the forty schedule records of a
 * display. On sending, the record comes from the settings and the PC's clock and each schedule row
 * from the schedule file, each sent as one block. On receiving, each block is stored in
 * session.settingsBuffer from index 1 and then answered. The time record is shown before the
 * schedule records overwrite the same indices, and the schedule is afterwards dumped to a file as
 * decimal numbers. Progress uses panel rows 5 to 7, and received values use columns 53 onward.
 */
#include "varo/link/time_settings.h"

#include "platform/atomic_file.h"
#include "platform/number_text.h"
#include "varo/core/name_tables.h"
#include "varo/core/wire_bytes.h"
#include "varo/link/link_primitives.h"
#include "varo/link/schedule_rows.h"
#include "varo/link/session_io.h"

#include <cerrno>

namespace {

constexpr int kTimeRow = 5;
constexpr int kScheduleRow = 6;
constexpr int kDumpErrorRow = 7;
constexpr size_t kDumpErrorWidth = 50;  // up to the received settings' column

// The received byte at a record position.
uint8_t received(const VaroCore& core, timerecord::Position position)
{
    // Received records start at index 1, so position 0 reads index 1.
    return core.session.settingsBuffer[position + 1];
}

// The received BCD byte at a record position as a two-digit time field.
std::string field(const VaroCore& core, timerecord::Position position)
{
    return twoDigits(bcdToInt(received(core, position)));
}

void showTimeSettings(VaroCore& core, int32_t languageByte)
{
    using namespace timerecord;
    auto joined = [&](Position a, Position b, Position c) {
        return field(core, a) + ":" + field(core, b) + ":" + field(core, c);
    };
    // Labels stand at column 53 and values at 62. The date starts at 60 because "dd/mm/ccyy" is
    // two characters longer than "hh:mm:ss", so both end at column 70.
    printRelative(core, "ON Time", 53, 0);
    printRelative(core, joined(OnHour, OnMinute, OnThird), 62, 0);
    printRelative(core, "OFF Time", 53, 1);
    printRelative(core, joined(OffHour, OffMinute, OffThird), 62, 1);
    printRelative(core, "Br.On T.", 53, 2);
    printRelative(core, joined(BrightOnHour, BrightOnMinute, BrightOnThird), 62, 2);
    printRelative(core, "Br.Off T.", 53, 3);
    printRelative(core, joined(BrightOffHour, BrightOffMinute, BrightOffThird), 62, 3);
    printRelative(core, "Time ", 53, 4);
    printRelative(core, joined(Hour, Minute, Second), 62, 4);
    printRelative(core, "Date ", 53, 5);
    // Century and year are separate BCD bytes joined without a separator: 20 and 24 give "2024".
    printRelative(core, field(core, Day) + "/" + field(core, Month) + "/" + field(core, Century) + field(core, Year), 60,
                  5);
    // The day is looked up by its byte as it came. Language and format use their byte plus one,
    // because the record stores them from 0 (timeSettingsRecord writes clockFormat - 1).
    uint8_t day = received(core, DayOfWeek), format = received(core, TimeFormat);
    printRelative(core, nameOrNumber(names::DayNames, day, day), 60, 6);
    printRelative(core, "Lan. " + nameOrNumber(names::LanguageNames, languageByte + 1L, languageByte), 53, 7);
    printRelative(core, "T. Format " + nameOrNumber(names::ClockNames, format + 1L, format), 53, 8);
}

// The dump replaces the file in one step; one that cannot be written is said
// on the panel and kept among the session's file failures.
void writeScheduleDump(VaroCore& core)
{
    std::string dump;
    // One line per record, with its 13 bytes as decimal numbers separated by blanks and CRLF after
    // each. Record r occupies indices (r - 1) x 13 + 1 to r x 13, so record 2 is 14 to 26.
    for (int r = 1; r <= kScheduleRecordCount; ++r) {
        std::string line;
        for (int j = 1; j <= kScheduleRecordLength; ++j) {
            if (j > 1) line += ' ';
            line += std::to_string(core.session.settingsBuffer[(r - 1) * kScheduleRecordLength + j]);
        }
        dump += line + "\r\n";
    }
    // errno is cleared so that only an error from this write is reported; when the write sets
    // none, EIO is reported instead.
    errno = 0;
    const int error = writeFileAtomically(kScheduleDumpName, dump);
    if (error == 0) return;
    noteFileFailure(core, "write", kScheduleDumpName, errno != 0 ? errno : EIO);
    // Blanked to the width of a page file's message on the same row, which it replaces.
    std::string message = std::string("Cannot write ") + kScheduleDumpName + " (file error" + numberWithSign(error) + ")";
    // Cut or padded to exactly 50 characters.
    message.resize(kDumpErrorWidth, ' ');
    printRelative(core, message, 0, kDumpErrorRow);
}

}  // namespace

std::string timeSettingsRecord(const Settings& s, const LocalDateTime& now)
{
    using namespace timerecord;
    // Bytes not set below stay zero: the three "third" fields and positions 21 to 24.
    std::string record(kTimeSettingsLength, '\0');
    record[OnHour] = bcdByte(s.hourOn);
    record[OnMinute] = bcdByte(s.minuteOn);
    record[OffHour] = bcdByte(s.hourOff);
    record[OffMinute] = bcdByte(s.minuteOff);
    // The year is split into two BCD bytes: 2024 gives 20 and 24.
    record[Century] = bcdByte(now.year / 100);
    record[TimeFormat] = static_cast<char>(s.clockFormat - 1);
    record[BrightOnHour] = bcdByte(s.brightHourOn);
    record[BrightOnMinute] = bcdByte(s.brightMinuteOn);
    record[BrightOffHour] = bcdByte(s.brightHourOff);
    record[BrightOffMinute] = bcdByte(s.brightMinuteOff);
    record[Second] = bcdByte(now.second);
    record[Minute] = bcdByte(now.minute);
    record[Hour] = bcdByte(now.hour);
    record[DayOfWeek] = static_cast<char>(now.dayOfWeek);
    record[Day] = bcdByte(now.day);
    record[Month] = bcdByte(now.month);
    record[Year] = bcdByte(now.year % 100);
    return record;
}

std::string scheduleRecord(const std::string& line)
{
    ScheduleRow row = readScheduleRow(line);
    // An inactive row becomes 13 blanks.
    if (!row.active) return std::string(kScheduleRecordLength, wire::kBlank);
    std::string record(1, wire::kActiveMark);
    // A missing time field is sent as a blank; with eight time fields the record is 1 + 8 + 4 = 13
    // bytes.
    for (const auto& timeField : row.timeFields) record += timeField ? bcdByte(*timeField) : wire::kBlank;
    for (const auto& page : {row.pageStart, row.pageEnd}) {
        if (page) {
            // High byte first, as in sendPageNumber: 300 gives 1 and 44; a missing page is two
            // blanks.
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
    sendBlock(core, timeSettingsRecord(core.settings, core.host.localNow()), kTimeRow, kTimeSettingsBlock);
    sendSchedule(core);
}

void receiveTimeSettings(VaroCore& core, int32_t languageByte)
{
    printRelative(core, "Rx Setting Time", 0, kTimeRow);
    receiveIntoSettingsBuffer(core, 1, kTimeSettingsLength, kTimeRow, kTimeSettingsBlock);
    // Has to run before receiveSchedule, whose records overwrite settingsBuffer from index 1 as
    // well.
    showTimeSettings(core, languageByte);
    receiveSchedule(core);
    // The dump reads the schedule records back from settingsBuffer, so it comes after
    // receiveSchedule; the blanks of missing bytes are dumped too.
    writeScheduleDump(core);
}

void loadScheduleLines(VaroCore& core)
{
    std::array<std::string, scheduleLineCount> lines;
    size_t cutLines = 0;
    if (readScheduleLines(core.settings.schedulePath, lines, &cutLines) != 0)
        printRelative(core, "Schedule file not readable: empty entries sent", 0, 7);
    else if (cutLines > 0)
        printRelative(core, "Schedule file: lines over 64 KiB cut", 0, 7);
    // The lines are copied whatever the read reported.
    std::copy(lines.begin(), lines.end(), core.session.scheduleLines.begin());
}

void sendScheduleRows(VaroCore& core, std::string (*recordOf)(const std::string& row))
{
    loadScheduleLines(core);
    printRelative(core, "TX timer", 0, kScheduleRow);
    // Rows are sent from 40 down to 1. The blank after the number covers the digit left by a wider
    // number, as when 10 gives way to 9.
    for (int r = kScheduleRecordCount; r >= 1; --r) {
        printRelative(core, numberWithSign(r) + " ", 30, kScheduleRow);
        sendBlock(core, recordOf(core.session.scheduleLines[r]), kScheduleRow, scheduleRecordBlock(r));
    }
}

void receiveScheduleRows(VaroCore& core, int length, bool trimmedNumbers)
{
    printRelative(core, "RX timer", 0, kScheduleRow);
    // Records come from 1 upward, record r at (r - 1) x length + 1: with length 13, record 3
    // starts at index 27.
    for (int r = 1; r <= kScheduleRecordCount; ++r) {
        printRelative(core, trimmedNumbers ? trimBlanks(numberWithSign(r)) : numberWithSign(r), 30, kScheduleRow);
        receiveIntoSettingsBuffer(core, (r - 1) * length + 1, length, kScheduleRow, scheduleRecordBlock(r));
    }
}

FailedBlock scheduleRecordBlock(int r)
{
    return {FailedBlock::Item::ScheduleRecord, static_cast<int16_t>(r)};
}

void receiveIntoSettingsBuffer(VaroCore& core, int first, int length, int row, const FailedBlock& what)
{
    ReceivedBlock block = receiveBlock(core, length);
    // The bytes are stored before the answer, including those of a failed block with their blanks.
    // They stay stored when answerBlock raises DisplaySilent.
    for (int i = 0; i < length; ++i) core.session.settingsBuffer[first + i] = static_cast<uint8_t>(block.bytes[i]);
    answerBlock(core, block, row, what);
}

void sendSchedule(VaroCore& core)
{
    sendScheduleRows(core, scheduleRecord);
}

void receiveSchedule(VaroCore& core)
{
    receiveScheduleRows(core, kScheduleRecordLength, false);
}
