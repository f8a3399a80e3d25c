/*
 * Turns pages of the text page file into printed text lines. printedLines opens the file for
 * reading and reads each page's record in ascending order. addPageLines turns each record into a
 * rule, then rows with a margin, with the command field and page number placed beside the first
 * two rows. The first read error ends the loop: that failure is shown, and no lines are returned.
 */
#include "lumo/core/page_print.h"

#include "lumo/core/page_buffer.h"
#include "lumo/core/page_record_file.h"
#include "platform/file_problem.h"

#include <utility>

namespace {

const std::string margin(10, ' ');

void addPageLines(std::vector<std::string>& lines, const std::string& record, const PageGeometry& geometry,
                  int16_t page)
{
    const size_t chars = static_cast<size_t>(geometry.chars);
    auto row = [&](int r) {
        // Rows past geometry.rows print as blanks, so a one-row page still gets its second line
        // with the page number.
        return r < geometry.rows ? record.substr(static_cast<size_t>(r) * chars, chars) : std::string(chars, ' ');
    };
    lines.push_back(std::string(70, '-'));
    lines.push_back(margin + row(0) + margin + recordCommand(record));
    lines.push_back(margin + row(1) + margin + "Command pag. " + " " + std::to_string(page));
    for (int r = 2; r < geometry.rows; ++r) lines.push_back(margin + row(r));
    lines.push_back("");
}

}  // namespace

std::vector<std::string> printedLines(const EditorSettings& settings, int16_t start, int16_t end, Host& host)
{
    const int16_t maxPages = settings.maxPages;
    if (start < 1 || start > maxPages || end < 1 || end > maxPages) return {};
    if (end < start) std::swap(start, end);
    const PageGeometry geometry = pageGeometry(settings);
    PageRecordFile file(geometry);
    std::vector<std::string> lines;
    std::string record;
    int error = file.openForReading(settings.textPath);
    // The loop ends at the first error; lines built before it are dropped when the failure is
    // reported below.
    for (int16_t page = start; error == 0 && page <= end; ++page) {
        error = file.read(page, record);
        if (error == 0) addPageLines(lines, record, geometry, page);
    }
    if (error == 0) return lines;
    host.messageBox(fileProblem(settings.textPath, error));
    return {};
}
