#pragma once
// The editing canvas without its window: which pages the slots show, the
// editing state, and what every key does to the page being edited.

#include "lumo/core/canvas_layout.h"
#include "lumo/core/editor_dialogs.h"
#include "lumo/core/editor_settings.h"
#include "lumo/core/page_buffer.h"
#include "platform/host.h"

#include <cstdint>
#include <functional>
#include <string>

// The editor's switches that steer the editing.
struct EditorFlags {
    bool helpMode = false;      // a click on a command field opens the command list
    bool centreMode = false;    // Enter centres the rows of the text area
    bool greekMode = false;     // typed characters get bit 7 set
    int16_t currentColour = 1;  // colour displays: 1 red, 2 green, 3 yellow
};

enum class CanvasState { idle, editing };

// Keys that move the cursor or shift the field.
enum class CursorKey { up, down, left, right, insert, del };

// Character codes of the keys that end or change the editing.
constexpr int backspaceCode = 8;
constexpr int enterCode = 13;
constexpr int escapeCode = 27;

// The warning when the editor is closed while page is edited.
std::string unsavedPageWarning(int page);

class PageEditor {
public:
    PageEditor(const EditorSettings& settings, Host& host) : settings_(settings), host_(host) {}

    PageView view;
    EditState edit;
    EditorFlags flags;

    // Asked when the page being written was written by another program since
    // the slots were read; unset, the write is cancelled.
    std::function<ConflictAnswer(int16_t page)> askConflict;
    // Told after a page was written with other bytes than it had: page, the
    // record before, the record now.
    std::function<void(int16_t page, const std::string& before, const std::string& after)> pageWritten;

    const EditorSettings& settings() const { return settings_; }
    CanvasState state() const { return state_; }
    CanvasField field() const { return field_; }

    // Characters per row of the edited field: chars, or 16 for the command field.
    int16_t rowLength() const;

    // After a change of layout or geometry: pagesShown slots, idle, cursor 1,
    // fieldLength pageLength, every slot read again.
    void resetLayout(int16_t pagesShown);

    // Reads every slot from the text page file.
    void redrawPages();

    // Whether the text page file changed (size, modification time) since the
    // slots were read.
    bool fileChangedSinceRead() const;

    // The page scroll bar: firstPage := value + 1, at most maxPages - pagesShown + 1
    // and at least 1; every slot read again.
    void scrollTo(int value);

    // A press on a slot's field while idle starts editing it: the working copies
    // are the slot's pages, the cursor on the first cell. False while editing.
    bool startEditing(const CanvasHit& hit);

    // A character code typed while editing (ignored while idle): 32 to 255 into
    // the text area, 32 to 127 into the command field (with a beep), Backspace
    // in the text area, Enter, Escape. Other codes are ignored. A character
    // typed into the field's last cell keeps the cursor there; the characters
    // after it are refused with a beep until the cursor moves. Enter ends the
    // editing only when the page was written: after a failure (shown in a
    // message box) the typed page stays in editing for another Enter or Escape.
    void keyPress(int code);

    // A cursor key while editing (ignored while idle).
    void keyDown(CursorKey key);

    // What a slot shows: the working copies while it is edited, else the file's page.
    const std::string& shownText(int slot) const;
    const std::string& shownCommand(int slot) const;

    // Writes the working copies as the edited slot's page and, when written,
    // makes them the slot's page; the editing goes on. When another program
    // wrote the file since the slots were read, they are read again first, and
    // when the page's bytes on disk are not those read, askConflict decides: keep mine writes, take
    // theirs makes the file's page the working copies without writing, cancel
    // writes nothing. A failure shows the file error; false then and on cancel.
    bool writeEditedPage();

    // While editing: writes the page as Enter does (without centring) and edits
    // the page pages away, in the same field at the same cursor, the slots
    // scrolled when it lies outside them. Beyond page 1 or maxPages a beep and
    // nothing else. False when the editing stayed on the page.
    bool moveEditing(int pages);

    // Writes record as page (an undo or redo) and reads the slots again; false
    // when the write failed (the message shows).
    bool writePage(int16_t page, const std::string& record);

private:
    PageGeometry geometry() const { return pageGeometry(settings_); }
    void typeIntoText(unsigned char code);
    void typeIntoCommand(unsigned char code);
    void backspace();
    void enter();
    void escape();
    void shiftFields(bool insert);
    void nextCell();
    // The record as the slot was read from the file.
    std::string slotRecord(int slot) const;

    const EditorSettings& settings_;
    Host& host_;
    CanvasState state_ = CanvasState::idle;
    CanvasField field_ = CanvasField::textArea;
};
