#pragma once
// The schedule grid without its window: the 41 schedule rows the "Timer"
// panel edits, where each field of an entry lies, the checks a field gets when
// it is left, and "Load", "Save", "Clear all" and "Del. Row".

#include "lumo/core/editor_core.h"
#include "lumo/core/file_stamp.h"
#include "lumo/core/schedule_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

enum class ScheduleField { monthOn, dayOn, timeOn, monthOff, dayOff, timeOff, pageStart, pageEnd };

constexpr int scheduleFieldCount = 8;
constexpr int scheduleGridRows = 8;        // entries shown at once
constexpr int lastScheduleScrollValue = 32;  // the top grid row shows entries 1 to 33

struct FieldSpan {
    size_t position = 0;  // from 1
    size_t length = 0;
};

// Where a field lies in a row: months and days 2 characters at 1, 3, 10 and 12,
// times 5 at 5 and 14, the page numbers 3 characters at 19 and 22 for a display
// of 2 rows, else 4 at 19 and 23.
FieldSpan fieldSpan(ScheduleField field, int16_t displayRows);

// A typed time as hh:mm (hours 00 to 23, minutes 00 to 59, not 00:00), or
// five blanks: "7:30" gives "07:30", "7:" "07:00", ":5" "00:05"; a text
// without ":" gives five blanks.
std::string parseTime(const std::string& text);

// A field's text once it is left: months "01" to "12" and days "01" to "31"
// (one character gets a "0" before it), times by parseTime, page numbers
// zero-padded to 3 (2-row displays) or 4 digits; blanks when the text is empty
// or fails its check.
std::string normaliseField(ScheduleField field, const std::string& text, int16_t displayRows);

// A normalised value other than blanks: the grid row's marker field shows "*".
bool isFilled(const std::string& value);

// The entry is active (its marker "*" when saved): characters 1 to 18 not all
// blank, or both page numbers other than 0.
bool isActiveEntry(const std::string& row, int16_t displayRows);

struct ScheduleGrid {
    ScheduleRows rows;       // row 0 and entries 1 to 40
    int16_t firstEntry = 1;  // the entry shown in the top grid row
    FileStamp readStamp;     // the schedule file when the rows were read or written
    ScheduleRows readRows;   // the rows as read or written then: rows otherwise are edited
};

// Every row that is empty or shorter than the row length becomes blanks.
void fitRows(ScheduleRows& rows, int16_t displayRows);

// The text of a field of a row (of at least the row length).
std::string entryField(const std::string& row, ScheduleField field, int16_t displayRows);

// The marker of a row (of at least the row length): its character at the row length.
char entryMarker(const std::string& row, int16_t displayRows);

// Leaving a field of a grid row (0 to 7): the normalised text, also stored
// into the entry the grid row shows.
std::string leaveField(ScheduleGrid& grid, int gridRow, ScheduleField field, const std::string& text,
                       int16_t displayRows);

// Steps of "Save" before writing, on rows of at least the row length: the
// marker of every row 0 to 40 set by isActiveEntry, then entries 1 to 40 in
// descending order of their character codes (the order of repeated bubble
// passes), blank entries last; row 0 stays first.
void markAndSortEntries(ScheduleRows& rows, int16_t displayRows);

// Opening the panel: the schedule file at schedulePath read into the rows (rows
// it does not reach keep their contents; a failure is shown and blanks them
// all), then fitted.
void readSchedule(ScheduleGrid& grid, EditorCore& core);

// "Load": a schedule file chosen becomes schedulePath and is read as on opening;
// the top grid row shows entry 1. False when no file was chosen.
bool loadSchedule(ScheduleGrid& grid, EditorCore& core);

// "Save": a schedule file chosen becomes schedulePath; the rows are marked and
// sorted and replace the file (41 quoted lines). When another program wrote
// that file since the rows were read from it, the schedule conflict question
// comes first: keep mine writes, take theirs reads the file into the rows as on
// opening, cancel leaves both. False when no file was chosen or nothing was
// written.
bool saveSchedule(ScheduleGrid& grid, EditorCore& core);

// Another program may have written the schedule file: when the rows are as
// read (nothing edited since) and the file changed since, it is read again as
// on opening. True when it was.
bool refreshSchedule(ScheduleGrid& grid, EditorCore& core);

// "Clear all": every row 0 to 40 blank.
void clearSchedule(ScheduleGrid& grid, int16_t displayRows);

// "Del. Row": asks for an entry from 1 to 40 until one is given (an empty
// answer ends); the entries after it move up one, entry 40 becomes blank.
void deleteScheduleRow(ScheduleGrid& grid, EditorCore& core);
