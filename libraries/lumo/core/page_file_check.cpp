/*
 * Checks the text page file's length against the record length of the geometry. pageFileReport
 * measures the file, opens it for reading so that an unreadable file is named with its reason, and
 * counts the bytes after the last whole record. checkPageFile shows that report when there is one.
 * mayWriteOverStrayBytes asks the user only when the pages about to be written include the partial
 * page those bytes start.
 */
#include "lumo/core/page_file_check.h"

#include "platform/byte_file.h"
#include "platform/file_problem.h"

#include <cerrno>

namespace {

std::string counted(int64_t count, const std::string& what)
{
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// The file's length, 0 for a file of blank pages or one that cannot be measured.
int64_t pageFileLength(const std::string& path)
{
    int64_t length = 0;
    if (path.size() <= 4 || fileLength(path, length) != 0) return 0;
    return length;
}

}  // namespace

std::string pageFileReport(const std::string& path, const PageGeometry& geometry)
{
    if (path.size() <= 4) return "";
    int64_t length = 0;
    int error = fileLength(path, length);
    // A missing file is no problem: it reads as blank pages, so there is nothing to report.
    if (error == fileErrorNumber(ENOENT)) return "";
    if (error == 0) {
        // Measuring can succeed on a file that still cannot be opened for reading; opening it here
        // names that failure too.
        ByteFile file;
        error = file.openForReading(path);
    }
    if (error != 0) return "The text page file cannot be read: " + fileProblem(path, error) + ". Its pages show blank.";
    const int64_t record = recordLength(geometry);
    // For a record of 1000 bytes and a length of 2503, this gives 503 stray bytes after 2 whole
    // pages.
    const int64_t stray = length % record;
    if (stray == 0) return "";
    return path + " holds " + counted(length / record, "page") + " of " + std::to_string(record) + " bytes and " +
           counted(stray, "stray byte") + " after them, too few for a page. The editor leaves " +
           (stray == 1 ? "it" : "them") + " as " + (stray == 1 ? "it is" : "they are") +
           " and asks before writing over " + (stray == 1 ? "it." : "them.");
}

void checkPageFile(const std::string& path, const PageGeometry& geometry, Host& host)
{
    const std::string report = pageFileReport(path, geometry);
    if (!report.empty()) host.messageBox(report);
}

bool mayWriteOverStrayBytes(const std::string& path, const PageGeometry& geometry, int16_t first, int last,
                            Host& host)
{
    const int64_t length = pageFileLength(path);
    const int64_t record = recordLength(geometry);
    const int64_t stray = length % record;
    // The partial page after the whole ones: with 2503 bytes and records of 1000, it is page 3.
    const int64_t strayPage = length / record + 1;
    // A file that cannot be measured counts as length 0, so it has no stray bytes and nothing is
    // asked.
    if (stray == 0 || strayPage < first || strayPage > last) return true;
    return host.yesNoBox("Page " + std::to_string(strayPage) + " of " + path + " holds only " +
                             counted(stray, "stray byte") + ", which belong to no page. Write over " +
                             (stray == 1 ? "it" : "them") + "?",
                         "Stray bytes");
}
