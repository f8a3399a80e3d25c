/*
 * Reads and writes the 41 schedule rows as quoted-item lines through the platform file helpers,
 * showing any file error in a message box. Reading fills the rows from the start of the array;
 * writing replaces the whole file in one atomic step.
 */
#include "lumo/core/schedule_file.h"

#include "platform/atomic_file.h"
#include "platform/byte_file.h"
#include "platform/file_problem.h"
#include "platform/quoted_item.h"

#include <vector>

int16_t rowLength(int16_t displayRows)
{
    // 2-row displays use 3-digit page numbers, hence the shorter row.
    return displayRows == 2 ? 25 : 27;
}

bool readScheduleFile(const std::string& path, ScheduleRows& rows, Host& host)
{
    std::vector<std::string> items;
    size_t cutLines = 0;
    // rows.size() caps the read at 41 items; lines dropped past that are counted in cutLines.
    int error = readQuotedItemFile(path, rows.size(), items, &cutLines);
    if (error != 0) {
        host.messageBox(fileProblem(path, error));
        rows.fill("");
        return false;
    }
    // Dropped lines are reported but the read still succeeds.
    if (cutLines > 0) host.messageBox(cutLinesMessage(path, cutLines));
    // Only rows the file reached are overwritten; the rest keep what they held.
    for (size_t i = 0; i < items.size(); ++i) rows[i] = items[i];
    return true;
}

bool writeScheduleFile(const std::string& path, const ScheduleRows& rows, Host& host)
{
    std::string content;
    for (const std::string& row : rows) content += quotedItemLine(row);
    int error = writeFileAtomically(path, content);
    if (error != 0) host.messageBox(fileProblem(path, error));
    return error == 0;
}
