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

// How each operation writes, and what a crash in the middle can leave.
//
// Blanking pages (Delete Page, Del Co. Page, Delete Block) and copying a block
// onto pages its source does not overlap write in place, one read and one
// write of the pages that change, like saving a page with Enter: the write
// lands only on pages the operation throws away, so a crash that cuts it short
// leaves each of them old, new or part of each, and every other page as it
// was. Nothing is synced: as with a saved page, the kernel writes the pages to
// the disk within half a minute, and a power cut before that brings back the
// pages as they were before the operation.
//
// Moving pages onto pages still to be read (Erase Page, Insert Page, a copy
// onto its own source) works on a copy of the file (PageRecordFile), which
// replaces it only when every record is in place: a write cut short there
// would lose pages the operation keeps. The copy is synced before the rename,
// so that the name never points at pages not yet on the disk; the folder is
// synced only when the file is new, since a power cut before the rename
// reaches the disk leaves the old file whole.

// Blanks either the text area or the command field of page.
void clearRecordPart(EditorCore& core, int16_t page, bool textArea)
{
    if (!mayWrite(core, page, page)) return;
    PageRecordFile file(pageGeometry(core.settings));
    std::string record;
    if (!succeeded(core, file.openInPlace(core.settings.textPath)) || !succeeded(core, file.read(page, record)))
        return;
    const size_t textLength = record.size() - commandFieldLength;
    if (textArea)
        record.replace(0, textLength, textLength, ' ');
    else
        record.replace(textLength, commandFieldLength, commandFieldLength, ' ');
    succeeded(core, file.write(page, record));
}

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

// Pages start to end (start <= end) onto destination on, which lies outside them.
void copyRecords(EditorCore& core, int16_t start, int16_t end, int16_t destination)
{
    if (!mayWrite(core, destination, destination + end - start)) return;
    const int count = end - start + 1;
    PageRecordFile file(pageGeometry(core.settings));
    if (destination < start && destination + count > start) {  // onto its own source
        if (succeeded(core, file.open(core.settings.textPath)) &&
            succeeded(core, file.copyRecords(start, destination, count)))
            succeeded(core, file.commit());
        return;
    }
    std::string records;
    if (succeeded(core, file.openInPlace(core.settings.textPath)) &&
        succeeded(core, file.readRecords(start, count, records)))
        succeeded(core, file.writeRecords(destination, records));
}

void blankRecords(EditorCore& core, int16_t start, int16_t end)
{
    if (!mayWrite(core, start, end)) return;
    PageRecordFile file(pageGeometry(core.settings));
    const std::string blanks = file.blankRecord();
    std::string records;
    records.reserve(blanks.size() * static_cast<size_t>(end - start + 1));
    for (int page = start; page <= end; ++page) records += blanks;
    if (succeeded(core, file.openInPlace(core.settings.textPath))) succeeded(core, file.writeRecords(start, records));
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
