#pragma once
// The schedule file as the transfers read it. Line 1 is not an entry and is
// never sent; lines 2 to 41 are entries 1 to 40. Both display families read
// the same two-character fields (month, day, hour and minute on, then off);
// the types 1 to 5 read 25-character rows with three-digit page numbers and
// the marker as the last character, the legacy family 27-character rows with
// four-digit page numbers and the marker at position 27.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

constexpr int scheduleLineCount = 41;

// Reads one quoted item per line into lines 0 to 40; lines the file does not
// hold are empty. Returns 0, or the file error number with every line empty.
// cutLines, when given, tells how many lines were longer than 64 KiB and cut.
int readScheduleLines(const std::string& path, std::array<std::string, scheduleLineCount>& lines,
                      size_t* cutLines = nullptr);

// One entry as a transfer sends it. A field is nothing when it is all blanks,
// else the number its digits form, blanks ignored (0 without digits).
struct ScheduleRow {
    bool active = false;                               // the marker is "*"
    std::array<std::optional<int16_t>, 8> timeFields;  // month, day, hour, minute on; the same off
    std::optional<int16_t> pageStart;
    std::optional<int16_t> pageEnd;
};

// A row of the types 1 to 5: two-character fields at positions 1, 3, 5, 8, 10,
// 12, 14 and 17, three-character page fields at 19 and 22, active when the last
// character is "*".
ScheduleRow readScheduleRow(const std::string& line);

// A row of the legacy family: the same two-character fields, four-character page
// fields at 19 and 23, active when position 27 is "*".
ScheduleRow readScheduleRowLegacy(const std::string& line);
