/*
 * Holds the canvas's editing logic without any window. view holds the slots as last read from the
 * text page file, and edit holds the working copies of the one page being edited. startEditing
 * copies a slot into edit, the key handlers change only the working copies, and writeEditedPage
 * puts them back into the file and the slot. The file stamp taken after every read or write lets a
 * write detect changes made by another program. Escape and resetLayout drop the working copies by
 * going idle and rereading.
 */
#include "lumo/core/page_editor.h"

#include "text_pages/row_centring.h"

#include <algorithm>

namespace {

// A blank at position (from 1) of the span of length cells at begin; the
// span's last character is lost.
void insertBlank(std::string& text, size_t begin, size_t length, int position)
{
    // Span "abcd" with position 2 becomes "a bcd", then the erase at begin + length drops the d,
    // giving "a bc"; the span keeps its length.
    text.insert(begin + static_cast<size_t>(position - 1), 1, ' ');
    text.erase(begin + length, 1);
}

// Removes the character at position; a blank enters at the span's end.
void removeCharacter(std::string& text, size_t begin, size_t length, int position)
{
    // Span "abcd" with position 2 becomes "acd", then a blank is inserted at the last index,
    // giving "acd ".
    text.erase(begin + static_cast<size_t>(position - 1), 1);
    text.insert(begin + length - 1, 1, ' ');
}

}  // namespace

std::string unsavedPageWarning(int page)
{
    return "Page " + std::to_string(page) +
           " is being edited and is not written to the text file. Choose OK to close and lose the changes, "
           "Cancel to go on editing.";
}

int16_t PageEditor::rowLength() const
{
    // This is the row width used for cursor movement and clipboard row breaks in the field being
    // edited.
    return field_ == CanvasField::commandField ? commandFieldLength : settings_.chars;
}

void PageEditor::resetLayout(int16_t pagesShown)
{
    view.pagesShown = pagesShown;
    // The slots are emptied first and then filled by redrawPages, which indexes them up to
    // pagesShown.
    view.slotText.assign(static_cast<size_t>(pagesShown), std::string());
    view.slotCommand.assign(static_cast<size_t>(pagesShown), std::string());
    // Going idle abandons any working copies without writing them.
    state_ = CanvasState::idle;
    edit.cursor = 1;
    edit.fieldLength = pageLength(geometry());
    redrawPages();
}

void PageEditor::redrawPages()
{
    for (int16_t slot = 0; slot < view.pagesShown; ++slot) {
        // Slot n shows page firstPage + n.
        const std::string record =
            readPageRecord(settings_.textPath, geometry(), static_cast<int16_t>(view.firstPage + slot), host_);
        view.slotText[static_cast<size_t>(slot)] = recordText(record);
        view.slotCommand[static_cast<size_t>(slot)] = recordCommand(record);
    }
    // The stamp is taken after all the reads, so later comparisons are made against the file as
    // these slots saw it.
    view.readStamp = fileStamp(settings_.textPath);
}

bool PageEditor::fileChangedSinceRead() const
{
    return fileStamp(settings_.textPath) != view.readStamp;
}

void PageEditor::scrollTo(int value)
{
    // value is zero-based. With 400 pages and 4 slots the top page goes up to 397; value 500 gives
    // 397 and value -3 gives 1. When the slots outnumber the pages, the top page stays at 1.
    const int lastFirstPage = settings_.maxPages - view.pagesShown + 1;
    view.firstPage = static_cast<int16_t>(std::max(1, std::min(value + 1, lastFirstPage)));
    redrawPages();
}

bool PageEditor::startEditing(const CanvasHit& hit)
{
    // A press while already editing is ignored, so the working copies are never overwritten
    // without a write.
    if (state_ == CanvasState::editing || hit.slot < 0 || hit.slot >= view.pagesShown) return false;
    state_ = CanvasState::editing;
    field_ = hit.field;
    edit.cursor = 1;
    edit.fieldLength = field_ == CanvasField::commandField ? commandFieldLength : pageLength(geometry());
    edit.lastCellTyped = false;
    edit.currentSlot = hit.slot;
    // The working copies start as the slot's contents as last read.
    edit.currentText = view.slotText[static_cast<size_t>(hit.slot)];
    edit.currentCommand = view.slotCommand[static_cast<size_t>(hit.slot)];
    return true;
}

void PageEditor::keyPress(int code)
{
    if (state_ != CanvasState::editing) return;
    const bool textArea = field_ == CanvasField::textArea;
    // Enter and Escape work in both fields. Backspace (8) reaches nothing in the command field,
    // since 8 is below 32.
    if (code == enterCode)
        enter();
    else if (code == escapeCode)
        escape();
    else if (textArea && code == backspaceCode)
        backspace();
    else if (textArea && code >= 32 && code <= 255)
        typeIntoText(static_cast<unsigned char>(code));
    else if (!textArea && code >= 32 && code <= 127)
        typeIntoCommand(static_cast<unsigned char>(code));
}

void PageEditor::keyDown(CursorKey key)
{
    if (state_ != CanvasState::editing) return;
    const int length = rowLength();
    // The column is taken before the move, so Left and Right stop at a row's edges instead of
    // wrapping into the next row.
    const int column = (edit.cursor - 1) % length;
    // Any cursor key, Insert and Delete included, lifts the refusal that follows typing into the
    // last cell.
    edit.lastCellTyped = false;
    switch (key) {
    case CursorKey::up:
        if (edit.cursor - length >= 1) edit.cursor = static_cast<int16_t>(edit.cursor - length);
        break;
    case CursorKey::down:
        if (edit.cursor + length <= edit.fieldLength) edit.cursor = static_cast<int16_t>(edit.cursor + length);
        break;
    case CursorKey::left:
        if (column != 0) --edit.cursor;
        break;
    case CursorKey::right:
        if (column != length - 1) ++edit.cursor;
        break;
    case CursorKey::insert: shiftFields(true); break;
    case CursorKey::del: shiftFields(false); break;
    }
}

const std::string& PageEditor::shownText(int slot) const
{
    // While editing, the edited slot shows the working copy instead of the slot as read.
    if (state_ == CanvasState::editing && slot == edit.currentSlot) return edit.currentText;
    return view.slotText[static_cast<size_t>(slot)];
}

const std::string& PageEditor::shownCommand(int slot) const
{
    if (state_ == CanvasState::editing && slot == edit.currentSlot) return edit.currentCommand;
    return view.slotCommand[static_cast<size_t>(slot)];
}

void PageEditor::typeIntoText(unsigned char code)
{
    if (edit.lastCellTyped) {
        host_.beep();
        return;
    }
    // Setting bit 7 turns 'A' (65) into 193.
    if (flags.greekMode) code = static_cast<unsigned char>(code | 128);
    const PageGeometry page = geometry();
    const size_t red = static_cast<size_t>(edit.cursor - 1);
    if (!page.colour) {
        edit.currentText[red] = static_cast<char>(code);
    } else {
        const size_t green = red + static_cast<size_t>(pageLength(page));
        // Colour 1 writes only the first layer and colour 2 only the second; 3 and any other value
        // write both.
        const bool inRed = flags.currentColour != 2;
        const bool inGreen = flags.currentColour != 1;
        edit.currentText[red] = inRed ? static_cast<char>(code) : ' ';
        edit.currentText[green] = inGreen ? static_cast<char>(code) : ' ';
    }
    nextCell();
    // Typing into the last cell leaves the cursor there and beeps at once, ahead of the refusals
    // that follow.
    if (edit.lastCellTyped) host_.beep();  // the cursor stops on the last cell
}

void PageEditor::typeIntoCommand(unsigned char code)
{
    if (edit.lastCellTyped) {
        host_.beep();
        return;
    }
    edit.currentCommand[static_cast<size_t>(edit.cursor - 1)] = static_cast<char>(code);
    nextCell();
    // Every character typed into the command field beeps, not only the last one.
    host_.beep();
}

void PageEditor::backspace()
{
    const PageGeometry page = geometry();
    // Backspace blanks the cell under the cursor, not the one before it, and then steps left.
    const size_t cell = static_cast<size_t>(edit.cursor - 1);
    edit.lastCellTyped = false;
    edit.currentText[cell] = ' ';
    if (page.colour) edit.currentText[cell + static_cast<size_t>(pageLength(page))] = ' ';
    // From the first cell the cursor wraps to the field's last cell.
    edit.cursor = static_cast<int16_t>(edit.cursor > 1 ? edit.cursor - 1 : edit.fieldLength);
}

void PageEditor::enter()
{
    // Centring applies only to the text area and happens before the write, so the centred text is
    // what gets stored.
    if (flags.centreMode && field_ == CanvasField::textArea)
        edit.currentText = centreRows(edit.currentText, geometry());
    // A page that could not be written stays in editing, as typed.
    if (writeEditedPage()) state_ = CanvasState::idle;
}

bool PageEditor::writeEditedPage()
{
    const auto slot = static_cast<size_t>(edit.currentSlot);
    // The page is the edited slot's offset from the top page.
    const auto page = static_cast<int16_t>(view.firstPage + edit.currentSlot);
    // before is the page as the slots saw it; pageWritten reports it as the previous record.
    std::string before = slotRecord(edit.currentSlot);
    // A stamp of another path belongs to a file these slots were not read from.
    if (view.readStamp.path == settings_.textPath) {
        // The page's bytes decide, as a write within the clock's tick keeps the stamp.
        const std::string onDisk = readPageRecord(settings_.textPath, geometry(), page, host_);
        // Rereading refreshes every slot and the stamp, so the slots show the file as another
        // program left it.
        if (onDisk != before || fileChangedSinceRead()) redrawPages();
        if (onDisk != before) {
            const ConflictAnswer answer = askConflict ? askConflict(page) : ConflictAnswer::cancel;
            // On cancel nothing is written and editing continues with the typed page.
            if (answer == ConflictAnswer::cancel) return false;
            if (answer == ConflictAnswer::takeTheirs) {
                // After the reread the slot holds the disk page, which becomes the working copy;
                // true without a write ends the editing on Enter.
                edit.currentText = view.slotText[slot];
                edit.currentCommand = view.slotCommand[slot];
                return true;
            }
            // When keeping mine, the disk bytes are the ones being replaced, so they become before
            // for pageWritten.
            before = onDisk;
        }
    }
    // The record is the text area followed by the command field, the same order recordText and
    // recordCommand split.
    edit.recordBuffer = edit.currentText + edit.currentCommand;
    if (writePageRecord(settings_.textPath, geometry(), page, edit.recordBuffer, host_) != 0) return false;
    view.slotText[slot] = edit.currentText;
    view.slotCommand[slot] = edit.currentCommand;
    // Restamping after the write keeps this program's own write from looking like a change by
    // another program.
    view.readStamp = fileStamp(settings_.textPath);
    // Writing the same bytes again reports nothing.
    if (pageWritten && before != edit.recordBuffer) pageWritten(page, before, edit.recordBuffer);
    return true;
}

bool PageEditor::moveEditing(int pages)
{
    const int target = view.firstPage + edit.currentSlot + pages;
    if (state_ != CanvasState::editing) return false;
    // A target before page 1 or beyond maxPages beeps, and the page is not written.
    if (target < 1 || target > settings_.maxPages) {
        host_.beep();
        return false;
    }
    // A failed or cancelled write keeps editing on the current page.
    if (!writeEditedPage()) return false;
    // The cursor is saved because startEditing resets it to 1.
    const int16_t cursor = edit.cursor;
    // Going idle lets startEditing accept the new slot.
    state_ = CanvasState::idle;
    int slot = edit.currentSlot + pages;
    if (slot < 0 || slot >= view.pagesShown) {
        // Moving up puts the target in the top slot and moving down puts it in the bottom slot.
        // With 4 slots from page 10, moving down from slot 3 gives scrollTo(10), so the top page
        // becomes 11 and the target lands in slot 3.
        scrollTo(slot < 0 ? target - 1 : target - view.pagesShown);
        slot = target - view.firstPage;
    }
    startEditing(CanvasHit{static_cast<int16_t>(slot), field_});
    edit.cursor = cursor;
    return true;
}

bool PageEditor::writePage(int16_t page, const std::string& record)
{
    const bool written = writePageRecord(settings_.textPath, geometry(), page, record, host_) == 0;
    // The slots are reread even after a failed write, so they show what the file holds.
    redrawPages();
    return written;
}

std::string PageEditor::slotRecord(int slot) const
{
    return view.slotText[static_cast<size_t>(slot)] + view.slotCommand[static_cast<size_t>(slot)];
}

void PageEditor::escape()
{
    // The working copies are dropped and the slots reread, discarding the typed changes.
    state_ = CanvasState::idle;
    redrawPages();
}

void PageEditor::shiftFields(bool insert)
{
    auto shift = [&](std::string& text, size_t begin, size_t length) {
        if (insert)
            insertBlank(text, begin, length, edit.cursor);
        else
            removeCharacter(text, begin, length, edit.cursor);
    };
    // The command field is a single span of commandFieldLength characters.
    if (field_ == CanvasField::commandField) {
        shift(edit.currentCommand, 0, commandFieldLength);
        return;
    }
    const PageGeometry page = geometry();
    const size_t length = static_cast<size_t>(pageLength(page));
    shift(edit.currentText, 0, length);
    // In colour the second layer starts pageLength characters on and is shifted at the same
    // cursor, keeping both layers aligned.
    if (page.colour) shift(edit.currentText, length, length);
}

void PageEditor::nextCell()
{
    // At the last cell the cursor stays put and the flag makes the next typed character beep and
    // be refused.
    if (edit.cursor < edit.fieldLength)
        ++edit.cursor;
    else
        edit.lastCellTyped = true;
}
