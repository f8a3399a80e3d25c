/*
 * Keeps the schedule rows as fixed-width text and works on them field by field. Typed values are
 * normalised into set positions of 25- or 27-character rows, and a grid row maps to the entry
 * firstEntry + gridRow. readStamp and readRows record the file and the rows as last read or
 * written. saveSchedule uses them to spot a file another program changed, and refreshSchedule uses
 * them to reload only when nothing was edited. Rows are fitted to full length after every read and
 * before saving, because the field, marker and sort steps index into full-length rows.
 */
#include "lumo/core/schedule_grid.h"

#include "lumo/core/choose_file.h"
#include "platform/number_text.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The time field's value when a typed time is refused.
const std::string noTime(5, ' ');

// Fields take 18 characters and the two page numbers 6 or 8 more, then the marker: 18 + 3 + 3 + 1
// = 25 and 18 + 4 + 4 + 1 = 27.
size_t pageDigits(int16_t displayRows)
{
    return displayRows == 2 ? 3 : 4;
}

std::string blanks(size_t length)
{
    return std::string(length, ' ');
}

// The value of a text made of digits only (at most 99999); nothing for any other text.
std::optional<int> digitsValue(const std::string& text)
{
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // Clamping at 99999 keeps a long run of digits from overflowing int.
        value = std::min(value * 10 + (c - '0'), 99999);
    }
    return value;
}

// One or no character gets "0"s before it up to two; a longer text keeps its first two.
std::string twoCharacters(const std::string& text)
{
    // "7" gives "07", an empty text "00" and "123" gives "12".
    return text.size() < 2 ? std::string(2 - text.size(), '0') + text : text.substr(0, 2);
}

// A month (limit 12) or a day (limit 31).
std::string normaliseDate(const std::string& text, long long limit)
{
    std::string value = trimBlanks(text);
    if (value.empty()) return blanks(2);
    // "5" becomes "05"; a number of 0 or above the limit, such as month "13", gives two blanks.
    if (value.size() == 1) value = "0" + value;
    const long long number = leadingNumber(value);
    return number <= 0 || number > limit ? blanks(2) : value;
}

std::string normalisePage(const std::string& text, size_t digits)
{
    std::string value = trimBlanks(text);
    // Zero-padded on the left: "7" with 3 digits gives "007"; "000" or any non-digit gives blanks.
    if (value.size() < digits) value = std::string(digits - value.size(), '0') + value;
    const std::optional<int> number = digitsValue(value);
    return !number || *number == 0 ? blanks(digits) : value;
}

}  // namespace

FieldSpan fieldSpan(ScheduleField field, int16_t displayRows)
{
    const size_t digits = pageDigits(displayRows);
    switch (field) {
    case ScheduleField::monthOn: return {1, 2};
    case ScheduleField::dayOn: return {3, 2};
    case ScheduleField::timeOn: return {5, 5};
    case ScheduleField::monthOff: return {10, 2};
    case ScheduleField::dayOff: return {12, 2};
    case ScheduleField::timeOff: return {14, 5};
    case ScheduleField::pageStart: return {19, digits};
    // pageEnd leaves the switch so the final return handles it: it starts right after pageStart,
    // at 22 or 23.
    case ScheduleField::pageEnd: break;
    }
    return {19 + digits, digits};
}

std::string parseTime(const std::string& text)
{
    const std::string time = trimBlanks(text);
    const size_t colon = time.find(':');
    // Empty text, text without a colon, or a lone ":" give five blanks.
    if (time.empty() || colon == std::string::npos || time == ":") return noTime;
    // ":5" gives minutes "05" and so "00:05"; ":0" is refused, since 00:00 is not a time.
    if (colon == 0) {
        const std::string minutes = twoCharacters(time.substr(1));
        const std::optional<int> m = digitsValue(minutes);
        return !m || *m == 0 || *m > 59 ? noTime : "00:" + minutes;
    }
    // A two-character time with its colon after the first character is hours only: "7:" gives
    // "07:00", "0:" is refused.
    if (time.size() == 2) {
        const std::string hours = twoCharacters(time.substr(0, 1));
        const std::optional<int> h = digitsValue(hours);
        return !h || *h == 0 ? noTime : hours + ":00";
    }
    // Each side keeps two characters: "7:30" gives "07:30", "123:45" gives "12:45", and "24:00" or
    // "0:0" give blanks.
    const std::string hours = twoCharacters(time.substr(0, colon));
    const std::string minutes = twoCharacters(time.substr(colon + 1));
    const std::optional<int> h = digitsValue(hours);
    const std::optional<int> m = digitsValue(minutes);
    if (!h || !m || (*h == 0 && *m == 0) || *h > 23 || *m > 59) return noTime;
    return hours + ":" + minutes;
}

std::string normaliseField(ScheduleField field, const std::string& text, int16_t displayRows)
{
    switch (field) {
    case ScheduleField::monthOn:
    case ScheduleField::monthOff: return normaliseDate(text, 12);
    case ScheduleField::dayOn:
    case ScheduleField::dayOff: return normaliseDate(text, 31);
    case ScheduleField::timeOn:
    case ScheduleField::timeOff: return parseTime(text);
    case ScheduleField::pageStart:
    case ScheduleField::pageEnd: break;
    }
    return normalisePage(text, pageDigits(displayRows));
}

bool isFilled(const std::string& value)
{
    return value.find_first_not_of(' ') != std::string::npos;
}

bool isActiveEntry(const std::string& row, int16_t displayRows)
{
    // Characters 1 to 18 hold both dates and both times.
    return isFilled(row.substr(0, 18)) || (leadingNumber(entryField(row, ScheduleField::pageStart, displayRows)) != 0 &&
                                           leadingNumber(entryField(row, ScheduleField::pageEnd, displayRows)) != 0);
}

void fitRows(ScheduleRows& rows, int16_t displayRows)
{
    const size_t length = static_cast<size_t>(rowLength(displayRows));
    for (std::string& row : rows)
        if (row.size() < length) row = blanks(length);
}

std::string entryField(const std::string& row, ScheduleField field, int16_t displayRows)
{
    const FieldSpan span = fieldSpan(field, displayRows);
    // Positions count from 1, hence the minus one.
    return row.substr(span.position - 1, span.length);
}

char entryMarker(const std::string& row, int16_t displayRows)
{
    // The marker is the row's last character: index 24 or 26.
    return row[static_cast<size_t>(rowLength(displayRows) - 1)];
}

std::string leaveField(ScheduleGrid& grid, int gridRow, ScheduleField field, const std::string& text,
                       int16_t displayRows)
{
    const std::string value = normaliseField(field, text, displayRows);
    const FieldSpan span = fieldSpan(field, displayRows);
    std::string stored = value;
    // Padding or cutting to the span keeps the row length: "1234" typed into a 3-digit page field
    // is stored as "123", though the full value is returned.
    stored.resize(span.length, ' ');
    // Grid rows are offset by the scroll: with firstEntry 5, grid row 2 edits entry 7.
    grid.rows[static_cast<size_t>(grid.firstEntry + gridRow)].replace(span.position - 1, span.length, stored);
    return value;
}

void markAndSortEntries(ScheduleRows& rows, int16_t displayRows)
{
    const size_t marker = static_cast<size_t>(rowLength(displayRows) - 1);
    // Row 0 is marked as well, though it is not sorted.
    for (std::string& row : rows) row[marker] = isActiveEntry(row, displayRows) ? '*' : ' ';
    // Repeated bubble passes that swap a pair when the first is smaller leave
    // the entries in descending order, equal entries in their order: a stable
    // sort gives the same rows.
    std::stable_sort(rows.begin() + 1, rows.end(), std::greater<std::string>());
}

void readSchedule(ScheduleGrid& grid, EditorCore& core)
{
    readScheduleFile(core.settings.schedulePath, grid.rows, core.host);
    // The stamp is taken right after reading, so later changes by another program show as a
    // different stamp.
    grid.readStamp = fileStamp(core.settings.schedulePath);
    fitRows(grid.rows, core.settings.rows);
    // The snapshot is taken after fitting, so fitted but unedited rows still compare equal in
    // refreshSchedule.
    grid.readRows = grid.rows;
}

bool loadSchedule(ScheduleGrid& grid, EditorCore& core)
{
    const std::string chosen = chooseFile(FileKind::schedule, core.dialogs);
    if (chosen.empty()) return false;
    core.settings.schedulePath = chosen;
    readSchedule(grid, core);
    // A newly loaded file is shown from entry 1.
    grid.firstEntry = 1;
    return true;
}

bool saveSchedule(ScheduleGrid& grid, EditorCore& core)
{
    const std::string chosen = chooseFile(FileKind::schedule, core.dialogs);
    if (chosen.empty()) return false;
    // A conflict is possible only when the rows came from the chosen path and its stamp has since
    // changed.
    if (grid.readStamp.path == chosen && fileStamp(chosen) != grid.readStamp) {
        const ConflictAnswer answer = core.dialogs.scheduleConflict(chosen);
        if (answer == ConflictAnswer::takeTheirs) readSchedule(grid, core);
        // Taking theirs reloads the rows and still returns without writing; only keep mine goes
        // on.
        if (answer != ConflictAnswer::keepMine) return false;
    }
    core.settings.schedulePath = chosen;
    // Fitting comes first because marking writes at the last index of each row.
    fitRows(grid.rows, core.settings.rows);
    markAndSortEntries(grid.rows, core.settings.rows);
    writeScheduleFile(chosen, grid.rows, core.host);
    grid.readStamp = fileStamp(chosen);
    grid.readRows = grid.rows;
    return true;
}

bool refreshSchedule(ScheduleGrid& grid, EditorCore& core)
{
    const std::string& path = core.settings.schedulePath;
    // A reload needs unedited rows, the same path as the last read or write, and a changed stamp.
    if (grid.rows != grid.readRows || grid.readStamp.path != path || fileStamp(path) == grid.readStamp) return false;
    readSchedule(grid, core);
    return true;
}

void clearSchedule(ScheduleGrid& grid, int16_t displayRows)
{
    grid.rows.fill(blanks(static_cast<size_t>(rowLength(displayRows))));
}

void deleteScheduleRow(ScheduleGrid& grid, EditorCore& core)
{
    long long entry = 0;
    // The question is asked again while the value is outside 1 to 40.
    while (entry < 1 || entry >= scheduleRowCount) {
        const std::optional<std::string> answer = core.host.inputBox("Enter a value from 1 to 40", "Delete Row ", "1");
        if (!answer || answer->empty()) return;
        entry = leadingNumber(*answer);
    }
    // Entries after the chosen one move up one: deleting entry 3 moves entries 4 to 40 to 3 to 39;
    // for entry 40 nothing moves.
    std::move(grid.rows.begin() + entry + 1, grid.rows.end(), grid.rows.begin() + entry);
    grid.rows.back() = blanks(static_cast<size_t>(rowLength(core.settings.rows)));
}
