#pragma once
// The schedule file as the editor reads and writes it: 41 lines, each a row in
// double quotes followed by CR LF. Row 0 is not an entry; rows 1 to 40 are the
// schedule entries, of 25 characters for a display of 2 text rows and of 27
// otherwise, their last character "*" when the entry is active.

#include "platform/host.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int scheduleRowCount = 41;
using ScheduleRows = std::array<std::string, scheduleRowCount>;

// Characters of a schedule row: 25 for a display of 2 rows, 27 otherwise.
int16_t rowLength(int16_t displayRows);

// Reads one quoted item per line into rows 0, 1, ... for the first 41 lines;
// rows the file does not reach keep their contents. A failure (a missing file
// too) shows the file error in a message box and empties all rows. True when read.
bool readScheduleFile(const std::string& path, ScheduleRows& rows, Host& host);

// Replaces the file with the 41 rows in order, each as one quoted line. The old
// file stays whole until the new one is complete. A failure shows the file error
// in a message box and leaves the old file as it was. True when written.
bool writeScheduleFile(const std::string& path, const ScheduleRows& rows, Host& host);
