/*
 * Runs the text-pages commands on one display's page file and prints each command's failure on
 * standard error. Commands that only read the file use readExisting, so that a missing file
 * becomes kExitNoInput. Commands that write first read the current bytes, build a map of page
 * number to record, and hand both to writePages in a single call. setPages and importPages take
 * this path through writeDescribed, and clearPages builds its blank records itself. Pages are
 * turned back into descriptions by slicing one record with pageRecord and passing it to
 * describeRecord.
 */
#include "page_commands.h"

#include "description_csv.h"
#include "page_files/description_json.h"
#include "preview_module.h"

#include "platform/byte_file.h"
#include "platform/file_problem.h"
#include "platform/ini_file.h"
#include "text_pages/page_file.h"
#include "text_pages/page_json.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <map>
#include <utility>

namespace {

// Prints "text-pages: " and the message on standard error and returns the status, so a caller can
// end with a single return of this call.
int failed(const std::string& message, int status = kExitFailed)
{
    std::fprintf(stderr, "text-pages: %s\n", message.c_str());
    return status;
}

// The file's bytes for a command that reads it: a missing file is no input.
int readExisting(const PageFileTask& task, std::string& bytes)
{
    bool missing = false;
    // readPageFile returns its problem as a string and sets missing separately; this call passes
    // false as its third argument, where the writing commands pass true.
    const std::string problem = readPageFile(task.file, task.sign.display.geometry, false, bytes, missing);
    if (problem.empty()) return kExitDone;
    // A missing file returns kExitNoInput (66); any other problem returns kExitFailed (1).
    return failed(problem, missing ? kExitNoInput : kExitFailed);
}

// The records composed from the descriptions put on their pages and the file
// replaced, or nothing written when one is refused.
int writeDescribed(const PageFileTask& task, const std::vector<NumberedPage>& pages)
{
    const PageGeometry& geometry = task.sign.display.geometry;
    std::string bytes;
    bool missing = false;
    // The current bytes are read before any composing, because writePages needs them alongside the
    // new records.
    std::string problem = readPageFile(task.file, geometry, true, bytes, missing);
    if (!problem.empty()) return failed(problem);
    std::map<int, std::string> records;
    // Composing happens before writePages is reached, so a description that is refused returns
    // here with the file untouched.
    problem = composeNumberedPages(pages, task.sign.display, task.sign.pageLimit, records);
    if (!problem.empty()) return failed(problem);
    problem = writePages(task.file, geometry, std::move(bytes), records);
    return problem.empty() ? kExitDone : failed(problem);
}

// The pages of the file as descriptions; "" or what is wrong.
std::string describedPages(const PageFileTask& task, const std::string& bytes, int first, int last,
                           std::vector<NumberedPage>& pages)
{
    // The range is inclusive, so first equal to last describes one page; first above last
    // describes none and returns "". On the first page that fails, the loop stops with a message
    // such as "page 3, ..." and pages keeps the pages described before it.
    for (int page = first; page <= last; ++page) {
        NumberedPage numbered{page, {}};
        const std::string problem = describeRecord(pageRecord(bytes, task.sign.display.geometry, page),
                                                   task.sign.display, numbered.description);
        if (!problem.empty()) return "page " + std::to_string(page) + ", " + problem;
        pages.push_back(std::move(numbered));
    }
    return "";
}

// The text of the source file, or of the standard input for "-"; "" or why it cannot be read.
std::string readSource(const std::string& source, std::string& text)
{
    if (source == "-") {
        // Reads standard input up to its end, with no size limit.
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return "";
    }
    int64_t length = 0;
    // The length is taken first, then that many bytes are read from offset 0; a nonzero error from
    // either step becomes the message built with fileErrorReason.
    int error = fileLength(source, length);
    if (error == 0) error = readBytesAt(source, 0, static_cast<size_t>(length), text);
    return error == 0 ? "" : source + " cannot be read: " + fileErrorReason(source, error);
}

// The ".json" suffix check is case-sensitive, so "pages.JSON" is decided by its text. A text that
// is empty or only whitespace is read as CSV.
bool looksLikeJson(const std::string& source, const std::string& text)
{
    if (source.size() >= 5 && source.compare(source.size() - 5, 5, ".json") == 0) return true;
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '[';
}

}  // namespace

int setPages(const PageFileTask& task, int page, const PageDescription& description)
{
    // A single page is wrapped as a one-element list, so set goes through the same read, compose
    // and write path as import.
    return writeDescribed(task, {NumberedPage{page, description}});
}

int getPage(const PageFileTask& task, int page, bool json)
{
    std::string bytes;
    if (const int status = readExisting(task, bytes); status != kExitDone) return status;
    // A page past the end is refused with a message such as "f has 4 pages, no page 7".
    if (page > pageCount(bytes, task.sign.display.geometry))
        return failed(task.file + " has " + std::to_string(pageCount(bytes, task.sign.display.geometry)) +
                      " pages, no page " + std::to_string(page));
    std::vector<NumberedPage> pages;
    const std::string problem = describedPages(task, bytes, page, page, pages);
    if (!problem.empty()) return failed(problem);
    if (json) {
        // pages holds exactly one entry here, because first equals last and no problem was
        // returned.
        std::printf("%s\n", jsonOfPage(pages[0]).c_str());
        return kExitDone;
    }
    for (const std::string& row : pages[0].description.rows) std::printf("%s\n", row.c_str());
    return kExitDone;
}

int listPages(const PageFileTask& task, bool json)
{
    std::string bytes;
    if (const int status = readExisting(task, bytes); status != kExitDone) return status;
    const PageGeometry& geometry = task.sign.display.geometry;
    // Each page is described and printed in turn, so the output grows page by page.
    const int pages = pageCount(bytes, geometry);
    if (json) std::fputs("[\n", stdout);
    for (int page = 1; page <= pages; ++page) {
        const std::string record = pageRecord(bytes, geometry, page);
        PageDescription description;
        const std::string problem = describeRecord(record, task.sign.display, description);
        if (!problem.empty()) return failed("page " + std::to_string(page) + ", " + problem);
        // Whether a page is blank is judged from the raw record, not from its description.
        const bool blank = isBlankRecord(record);
        const std::string firstRow = description.rows.empty() ? "" : description.rows[0];
        // Every object after the last one's predecessor ends in a comma and the last does not, so
        // with 3 pages commas follow pages 1 and 2 and the output parses as a JSON array.
        // jsonString quotes the text fields.
        if (json)
            std::printf("{\"page\": %d, \"blank\": %s, \"firstRow\": %s, \"command\": %s}%s\n", page,
                        blank ? "true" : "false", jsonString(firstRow).c_str(),
                        jsonString(description.commandField).c_str(), page < pages ? "," : "");
        else
            std::printf("%d\t%s\t%s\t%s\n", page, blank ? "blank" : "text", firstRow.c_str(),
                        description.commandField.c_str());
    }
    if (json) std::fputs("]\n", stdout);
    return kExitDone;
}

int clearPages(const PageFileTask& task, int first, int last)
{
    const PageGeometry& geometry = task.sign.display.geometry;
    std::string bytes;
    bool missing = false;
    std::string problem = readPageFile(task.file, geometry, true, bytes, missing);
    if (!problem.empty()) return failed(problem);
    std::map<int, std::string> records;
    // last is clamped to the page count, so a range past the end clears only the pages that exist.
    // When first is above that end, an empty map still goes to writePages.
    const int end = std::min(last, pageCount(bytes, geometry));
    for (int page = first; page <= end; ++page)
        records.emplace(page, std::string(static_cast<size_t>(recordLength(geometry)), ' '));
    problem = writePages(task.file, geometry, std::move(bytes), records);
    return problem.empty() ? kExitDone : failed(problem);
}

int importPages(const PageFileTask& task, const std::string& source)
{
    std::string text;
    // An unreadable source returns kExitNoInput rather than kExitFailed.
    if (const std::string unread = readSource(source, text); !unread.empty()) return failed(unread, kExitNoInput);
    std::vector<NumberedPage> pages;
    // Both readers receive the sign's page limit.
    const std::string problem = looksLikeJson(source, text) ? readJsonPages(text, task.sign.pageLimit, pages)
                                                            : readCsvPages(text, task.sign.pageLimit, pages);
    // Reader problems are prefixed with the source name, for example "-: ..." for standard input.
    if (!problem.empty()) return failed(source + ": " + problem);
    return writeDescribed(task, pages);
}

int exportPages(const PageFileTask& task, bool json)
{
    std::string bytes;
    if (const int status = readExisting(task, bytes); status != kExitDone) return status;
    std::vector<NumberedPage> pages;
    const std::string problem =
        describedPages(task, bytes, 1, pageCount(bytes, task.sign.display.geometry), pages);
    if (!problem.empty()) return failed(problem);
    // CSV output needs the display's row count from the geometry; JSON output does not.
    const std::string text = json ? jsonOfPages(pages) : csvOfPages(pages, task.sign.display.geometry.rows);
    // The text is written as it is, with no newline added.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return kExitDone;
}

int previewPage(const PageFileTask& task, int page, const std::string& out, int scale)
{
    std::string bytes;
    if (const int status = readExisting(task, bytes); status != kExitDone) return status;
    const PageGeometry& geometry = task.sign.display.geometry;
    if (page > pageCount(bytes, geometry))
        return failed(task.file + " has " + std::to_string(pageCount(bytes, geometry)) + " pages, no page " +
                      std::to_string(page));
    // The raw record is drawn, together with the display's size, colour and language, at the
    // requested scale.
    const LedPreviewRequest request{pageRecord(bytes, geometry, page), geometry.chars, geometry.rows, geometry.colour,
                                    task.sign.display.language, scale};
    const std::string problem = writeLedPreviewPng(request, out);
    return problem.empty() ? kExitDone : failed(problem);
}
