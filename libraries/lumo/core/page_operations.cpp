#include "lumo/core/page_operations.h"

#include "lumo/core/page_file_check.h"
#include "lumo/core/page_record_file.h"
#include "lumo/core/text_file_name.h"
#include "platform/atomic_file.h"
#include "platform/file_problem.h"
#include "platform/ini_file.h"
#include "platform/number_text.h"

#include <optional>
#include <utility>

namespace {

const char* const makeTextFileWarning =
    "This command creates a new text file. WARNING if the file exist, will be substituite. Choose OK to continue ";

// Shows the failure of a file step on the text page file; true when there was none.
bool succeeded(EditorCore& core, int error)
{
    if (error != 0) core.host.messageBox(fileProblem(core.settings.textPath, error));
    return error == 0;
}

// Pages first to last may be written: they hold none of the file's stray bytes,
// or the user agreed to write over them.
bool mayWrite(EditorCore& core, int16_t first, int last)
{
    return mayWriteOverStrayBytes(core.settings.textPath, pageGeometry(core.settings), first, last, core.host);
}

bool isPage(int16_t page, int16_t maxPages)
{
    return page >= 1 && page <= maxPages;
}

int16_t askOperationPage(EditorCore& core, const std::string& title)
{
    const int16_t maxPages = core.settings.maxPages;
    return askPageNumber(core.host, pageNumberPrompt(maxPages), title, maxPages);
}

// Blanks either the text area or the command field of page.
void clearRecordPart(EditorCore& core, int16_t page, bool textArea)
{
    if (!mayWrite(core, page, page)) return;
    PageRecordFile file(pageGeometry(core.settings));
    std::string record;
    if (!succeeded(core, file.open(core.settings.textPath)) || !succeeded(core, file.read(page, record)))
        return;
    const size_t textLength = record.size() - commandFieldLength;
    if (textArea)
        record.replace(0, textLength, textLength, ' ');
    else
        record.replace(textLength, commandFieldLength, commandFieldLength, ' ');
    if (succeeded(core, file.write(page, record))) succeeded(core, file.commit());
}

// The moves below work on a copy of the file (PageRecordFile), which replaces
// it only when every record is in place: a crash or a failure half-way leaves
// the old file, never a page twice.
void removePage(EditorCore& core, int16_t page)
{
    const int16_t maxPages = core.settings.maxPages;
    if (!mayWrite(core, page, maxPages)) return;
    PageRecordFile file(pageGeometry(core.settings));
    if (succeeded(core, file.open(core.settings.textPath)) &&
        succeeded(core, file.copyRecords(static_cast<int16_t>(page + 1), page, maxPages - page)) &&
        succeeded(core, file.write(maxPages, file.blankRecord())))
        succeeded(core, file.commit());
}

void insertBlankPage(EditorCore& core, int16_t page)
{
    if (!mayWrite(core, page, core.settings.maxPages)) return;
    PageRecordFile file(pageGeometry(core.settings));
    if (succeeded(core, file.open(core.settings.textPath)) &&
        succeeded(core, file.copyRecords(page, static_cast<int16_t>(page + 1), core.settings.maxPages - page)) &&
        succeeded(core, file.write(page, file.blankRecord())))
        succeeded(core, file.commit());
}

void copyRecords(EditorCore& core, int16_t start, int16_t end, int16_t destination)
{
    if (!mayWrite(core, destination, destination + end - start)) return;
    PageRecordFile file(pageGeometry(core.settings));
    if (succeeded(core, file.open(core.settings.textPath)) &&
        succeeded(core, file.copyRecords(start, destination, end - start + 1)))
        succeeded(core, file.commit());
}

void blankRecords(EditorCore& core, int16_t start, int16_t end)
{
    if (!mayWrite(core, start, end)) return;
    PageRecordFile file(pageGeometry(core.settings));
    if (!succeeded(core, file.open(core.settings.textPath))) return;
    for (int16_t page = start; page <= end; ++page)
        if (!succeeded(core, file.write(page, file.blankRecord()))) return;
    succeeded(core, file.commit());
}

// The new content of the file: maxPages blank records, then the bytes the old
// file holds beyond them.
void writeBlankFile(EditorCore& core)
{
    const std::string& path = core.settings.textPath;
    const PageGeometry geometry = pageGeometry(core.settings);
    const int64_t blankLength = static_cast<int64_t>(geometry.maxPages) * recordLength(geometry);
    std::string tail;
    int64_t oldLength = 0;
    if (fileExists(path)) {
        int error = fileLength(path, oldLength);
        if (error == 0 && oldLength > blankLength)
            error = readBytesAt(path, blankLength, static_cast<size_t>(oldLength - blankLength), tail);
        if (!succeeded(core, error)) return;
    }
    succeeded(core, writeFileAtomically(path, std::string(static_cast<size_t>(blankLength), ' ') + tail));
}

}  // namespace

std::string pageNumberPrompt(int16_t maxPages)
{
    return "Enter a value from 1 to " + std::to_string(maxPages);
}

int16_t askPageNumber(Host& host, const std::string& prompt, const std::string& title, int16_t maxPages)
{
    for (;;) {
        const std::optional<std::string> answer = host.inputBox(prompt, title, "1");
        const long long number = answer ? leadingNumber(*answer) : 0;
        if (number == 0) return 0;
        if (number >= 1 && number <= maxPages) return static_cast<int16_t>(number);
    }
}

void deletePage(EditorCore& core)
{
    const int16_t page = askOperationPage(core, "Delete page");
    if (page == 0) return;
    clearRecordPart(core, page, true);
    core.canvas.redrawPages();
}

void deleteCommandPage(EditorCore& core)
{
    const int16_t page = askOperationPage(core, "Delete a command page");
    if (page == 0) return;
    clearRecordPart(core, page, false);
    core.canvas.redrawPages();
}

// Erasing or inserting a page moves every page after it, so the slots are read
// again wherever the page lies: slots left showing moved pages would write
// their stale copies back over other pages when edited.
void erasePage(EditorCore& core)
{
    const int16_t page = askOperationPage(core, "ERASE PAGE ");
    if (page == 0) return;
    removePage(core, page);
    core.canvas.redrawPages();
}

void insertPage(EditorCore& core)
{
    const int16_t page = askOperationPage(core, "Insert text.page");
    if (page == 0) return;
    insertBlankPage(core, page);
    core.canvas.redrawPages();
}

void goToPage(EditorCore& core)
{
    const int16_t page = askOperationPage(core, "Go to text.page N.");
    if (page == 0) return;
    core.canvas.scrollTo(page - 1);
}

void copyBlock(EditorCore& core, int16_t start, int16_t end, int16_t destination)
{
    const int16_t maxPages = core.settings.maxPages;
    if (!isPage(start, maxPages) || !isPage(end, maxPages) || !isPage(destination, maxPages)) return;
    if (end < start) std::swap(start, end);
    if (start <= destination && destination <= end) return;
    copyRecords(core, start, end, destination);
    core.canvas.redrawPages();
}

void eraseBlock(EditorCore& core, int16_t start, int16_t end)
{
    const int16_t maxPages = core.settings.maxPages;
    if (!isPage(start, maxPages) || !isPage(end, maxPages)) return;
    if (end < start) std::swap(start, end);
    blankRecords(core, start, end);
    core.canvas.redrawPages();
}

void makeTextFile(EditorCore& core)
{
    if (!core.dialogs.okCancelWarning(makeTextFileWarning, "Create text file")) return;
    const std::optional<std::string> path = askTextFileName(core.host, core.settings.configFolder);
    if (!path) return;
    core.settings.textPath = *path;
    writeBlankFile(core);
    core.canvas.redrawPages();
}

BlockDialogText blockDialogText(BlockOperation operation, int16_t maxPages)
{
    switch (operation) {
    case BlockOperation::copy: return {"Copy a block of pages", pageNumberPrompt(maxPages), true};
    case BlockOperation::erase: return {"Erase a block of pages", pageNumberPrompt(maxPages), false};
    case BlockOperation::print: break;
    }
    return {"Print pages", "Insert a value from 1 to  " + std::to_string(maxPages), false};
}

int16_t blockFieldNumber(const std::string& text)
{
    return toInt16(leadingNumber(text)).value_or(0);
}
