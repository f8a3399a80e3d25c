/*
 * Parses the schedule file into fixed lines, and parses each entry into numbers at fixed columns.
 * readScheduleLines loads up to 41 quoted items. The two row readers share readRow and differ only
 * in the width of the page fields and where they look for the active marker.
 */
#include "varo/link/schedule_rows.h"

#include "platform/quoted_item.h"

#include <vector>

namespace {

// Positions count from 1; columns 7 and 16 are skipped.
constexpr std::array<size_t, 8> timeFieldPositions = {1, 3, 5, 8, 10, 12, 14, 17};

// The field of width characters at position (from 1); shorter or empty when the
// line ends first.
std::optional<int16_t> fieldValue(const std::string& line, size_t position, size_t width)
{
    // A field past the end of the line is empty, not all blanks, so it reads as 0 rather than as
    // nothing; a short field read at the line's end also reads as 0.
    std::string field = position <= line.size() ? line.substr(position - 1, width) : std::string();
    if (field == std::string(width, ' ')) return std::nullopt;
    int value = 0;
    for (char c : field) {
        if (c == ' ') continue;
        // Reading stops at the first character that is not a blank or a digit: "1a" gives 1 and
        // "a1" gives 0.
        if (c < '0' || c > '9') break;
        value = 10 * value + (c - '0');
    }
    return static_cast<int16_t>(value);
}

ScheduleRow readRow(const std::string& line, size_t pageWidth, bool active)
{
    ScheduleRow row;
    row.active = active;
    for (size_t i = 0; i < timeFieldPositions.size(); ++i)
        row.timeFields[i] = fieldValue(line, timeFieldPositions[i], 2);
    row.pageStart = fieldValue(line, 19, pageWidth);
    row.pageEnd = fieldValue(line, 19 + pageWidth, pageWidth);
    return row;
}

}  // namespace

int readScheduleLines(const std::string& path, std::array<std::string, scheduleLineCount>& lines, size_t* cutLines)
{
    std::vector<std::string> items;
    int error = readQuotedItemFile(path, lines.size(), items, cutLines);
    // The lines are cleared after the read, so lines the file does not hold read as empty.
    lines.fill("");
    for (size_t i = 0; i < items.size(); ++i) lines[i] = items[i];
    return error;
}

ScheduleRow readScheduleRow(const std::string& line)
{
    // The marker is the line's last character, whatever the line's length.
    return readRow(line, 3, !line.empty() && line.back() == '*');
}

ScheduleRow readScheduleRowLegacy(const std::string& line)
{
    // Index 26 is position 27.
    return readRow(line, 4, line.size() >= 27 && line[26] == '*');
}
