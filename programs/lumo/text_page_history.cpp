/*
 * Keeps two undo stacks in one QUndoGroup. fileSteps_ holds writes to the text page file, and
 * editSteps_ holds changes to the working copies of the page being edited. followEditing switches
 * the active stack as editing starts, stops or moves to another page. Every step is pushed after
 * its change is already made, so DoneStep skips the redo that push calls. The undo and redo
 * actions are rewired from the group to undo and redo here. That way mayApply compares the disk
 * with what a file step expects, and asks the conflict question, before the group applies the
 * step.
 */
#include "text_page_history.h"

#include "lumo/core/text_page_file.h"
#include "platform/file_problem.h"
#include "platform/atomic_file.h"
#include "platform/byte_file.h"
#include "platform/ini_file.h"

#include <QAction>
#include <QUndoCommand>

#include <algorithm>
#include <cstdio>

namespace {

// A step already done when it is pushed: its first redo does nothing.
class DoneStep : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;

    void redo() override
    {
        // QUndoStack::push calls redo at once. done_ starts true, so that first call only clears
        // it, and every later redo applies the step forward.
        if (done_)
            done_ = false;
        else
            apply(true);
    }
    void undo() override { apply(false); }

protected:
    // forward: make the step's after, else its before.
    virtual void apply(bool forward) = 0;

private:
    bool done_ = true;
};

// A step that writes the text page file.
class FileWritingStep : public DoneStep {
public:
    using DoneStep::DoneStep;

    // Before applying the step forward or back: the first page whose bytes on
    // disk are not those the step left there (undone) or found there
    // (redone); 0 when all are.
    virtual int16_t pageWrittenElsewhere(bool forward) const = 0;
};

class WorkingCopyStep : public DoneStep {
public:
    // after_ is taken from the canvas at construction, so the step must be built after the edit is
    // made and before anything else changes the working copies.
    WorkingCopyStep(TextPageHistory& history, PageEditor& canvas, WorkingCopy before, const QString& what)
        : DoneStep(what), history_(history), canvas_(canvas), before_(std::move(before)), after_(workingCopy(canvas))
    {
    }

private:
    void apply(bool forward) override
    {
        const WorkingCopy& copy = forward ? after_ : before_;
        // Text, command and cursor are restored together from the chosen copy, and lastCellTyped
        // is set false whichever way the step goes.
        canvas_.edit.currentText = copy.text;
        canvas_.edit.currentCommand = copy.command;
        canvas_.edit.cursor = copy.cursor;
        canvas_.edit.lastCellTyped = false;
        emit history_.pagesChanged();
    }

    TextPageHistory& history_;
    PageEditor& canvas_;
    WorkingCopy before_, after_;
};

class PageRecordStep : public FileWritingStep {
public:
    // The step's text, shown in the undo and redo actions, is "Page N".
    PageRecordStep(TextPageHistory& history, EditorCore& core, int16_t page, std::string before, std::string after)
        : FileWritingStep(TextPageHistory::tr("Page %1").arg(page)), history_(history), core_(core),
          canvas_(core.canvas), page_(page), before_(std::move(before)), after_(std::move(after))
    {
    }

    int16_t pageWrittenElsewhere(bool forward) const override
    {
        // Reads only this page's record with the current geometry and compares it whole. Redoing
        // expects before_ on disk and undoing expects after_; any difference reports this page.
        const std::string onDisk =
            readPageRecord(core_.settings.textPath, pageGeometry(core_.settings), page_, core_.host);
        return onDisk == (forward ? before_ : after_) ? 0 : page_;
    }

private:
    void apply(bool forward) override
    {
        // The record is written back through the canvas's writePage rather than straight to the
        // file.
        canvas_.writePage(page_, forward ? after_ : before_);
        emit history_.pagesChanged();
    }

    TextPageHistory& history_;
    EditorCore& core_;
    PageEditor& canvas_;
    int16_t page_;
    std::string before_, after_;
};

class FileStep : public FileWritingStep {
public:
    FileStep(TextPageHistory& history, EditorCore& core, std::optional<std::string> before,
             std::optional<std::string> after, const QString& what)
        : FileWritingStep(what), history_(history), core_(core), path_(core.settings.textPath),
          before_(std::move(before)), after_(std::move(after))
    {
    }

    int16_t pageWrittenElsewhere(bool forward) const override
    {
        // Both absent, or both equal, gives 0, and exactly one absent counts as page 1. Otherwise
        // the first differing byte picks the page: with a record length of 400, a mismatch at
        // offset 850 gives 850 / 400 + 1 = 3.
        const std::optional<std::string> onDisk = textFileBytes(path_);
        const std::optional<std::string>& expected = forward ? before_ : after_;
        if (onDisk == expected) return 0;
        if (!onDisk || !expected) return 1;
        const auto differ = std::mismatch(onDisk->begin(), onDisk->end(), expected->begin(), expected->end());
        const auto offset = static_cast<int64_t>(differ.first - onDisk->begin());
        return static_cast<int16_t>(offset / recordLength(pageGeometry(core_.settings)) + 1);
    }

private:
    void apply(bool forward) override
    {
        const std::optional<std::string>& bytes = forward ? after_ : before_;
        // A before of nullopt means the file did not exist, so undoing removes it. A failed atomic
        // write is reported in a message box, and the redraw and signal still follow.
        if (!bytes)
            std::remove(path_.c_str());  // there was no file
        else if (const int error = writeFileAtomically(path_, *bytes))
            core_.host.messageBox(fileProblem(path_, error));
        core_.canvas.redrawPages();
        emit history_.pagesChanged();
    }

    TextPageHistory& history_;
    EditorCore& core_;
    std::string path_;
    std::optional<std::string> before_, after_;
};

}  // namespace

WorkingCopy workingCopy(const PageEditor& canvas)
{
    return WorkingCopy{canvas.edit.currentText, canvas.edit.currentCommand, canvas.edit.cursor};
}

std::optional<std::string> textFileBytes(const std::string& path)
{
    // A missing file and a failed length or read both give nullopt, so a read failure looks like
    // no file. An existing empty file gives an empty string.
    int64_t length = 0;
    if (!fileExists(path) || fileLength(path, length) != 0) return std::nullopt;
    std::string bytes;
    if (readBytesAt(path, 0, static_cast<size_t>(length), bytes) != 0) return std::nullopt;
    return bytes;
}

TextPageHistory::TextPageHistory(EditorCore& core, QObject* parent) : QObject(parent), core_(core)
{
    // fileSteps_ starts active, matching a canvas that is not yet editing.
    group_.addStack(&fileSteps_);
    group_.addStack(&editSteps_);
    group_.setActiveStack(&fileSteps_);
    // Every page the canvas writes becomes a PageRecordStep holding the record before and after,
    // pushed already done.
    core_.canvas.pageWritten = [this](int16_t page, const std::string& before, const std::string& after) {
        fileSteps_.push(new PageRecordStep(*this, core_, page, before, after));
    };
}

QAction* TextPageHistory::createUndoAction(QObject* parent)
{
    QAction* action = group_.createUndoAction(parent, tr("Undo"));
    // The group's own undo slot is disconnected so the action runs TextPageHistory::undo and its
    // disk check. The action's text and enabled state still follow the group's active stack.
    disconnect(action, &QAction::triggered, &group_, &QUndoGroup::undo);
    connect(action, &QAction::triggered, this, &TextPageHistory::undo);
    return action;
}

QAction* TextPageHistory::createRedoAction(QObject* parent)
{
    QAction* action = group_.createRedoAction(parent, tr("Redo"));
    // The same rewiring for redo, so that mayApply(true) runs before the group redoes.
    disconnect(action, &QAction::triggered, &group_, &QUndoGroup::redo);
    connect(action, &QAction::triggered, this, &TextPageHistory::redo);
    return action;
}

void TextPageHistory::undo()
{
    if (mayApply(false)) group_.undo();
}

void TextPageHistory::redo()
{
    if (mayApply(true)) group_.redo();
}

bool TextPageHistory::mayApply(bool forward)
{
    if (group_.activeStack() != &fileSteps_) return true;  // the working copies: nothing on disk
    // Undo applies the step below the stack index and redo the one at it: with index 3, undo
    // checks command 2 and redo checks command 3. Out-of-range indexes are passed to the group
    // unchecked.
    const int index = fileSteps_.index() - (forward ? 0 : 1);
    if (index < 0 || index >= fileSteps_.count()) return true;
    // The cast holds because only PageRecordStep and FileStep, both FileWritingStep subclasses,
    // are pushed onto fileSteps_.
    const int16_t page = static_cast<const FileWritingStep*>(fileSteps_.command(index))->pageWrittenElsewhere(forward);
    if (page == 0) return true;
    // The question is asked over the pages as the file holds them now.
    core_.canvas.redrawPages();
    emit pagesChanged();
    // Take theirs clears the file steps and says why in the signal. Both take theirs and cancel
    // return false, so the group applies nothing.
    const ConflictAnswer answer = core_.dialogs.pageConflict(page, core_.settings.textPath);
    if (answer == ConflictAnswer::keepMine) return true;
    if (answer == ConflictAnswer::takeTheirs) {
        fileSteps_.clear();
        emit stepsDropped(tr("Undo steps dropped: another program wrote page %1").arg(page));
    }
    return false;
}

void TextPageHistory::followEditing()
{
    const PageEditor& canvas = core_.canvas;
    const bool editing = canvas.state() == CanvasState::editing;
    // The edited page is the view's first page plus the edited slot, or 0 when not editing.
    // Because leaving editing sets 0, edit steps never survive a stop and restart, even on the
    // same page.
    const int page = editing ? canvas.view.firstPage + canvas.edit.currentSlot : 0;
    if (page != editedPage_) editSteps_.clear();  // the steps of another page's edit
    editedPage_ = page;
    group_.setActiveStack(editing ? &editSteps_ : &fileSteps_);
}

void TextPageHistory::recordEdit(const WorkingCopy& before, const QString& what)
{
    const PageEditor& canvas = core_.canvas;
    // A step is pushed only while editing, and only when the text or command changed; a cursor
    // move alone records nothing.
    if (canvas.state() == CanvasState::editing &&
        (canvas.edit.currentText != before.text || canvas.edit.currentCommand != before.command))
        editSteps_.push(new WorkingCopyStep(*this, core_.canvas, before, what));
}

void TextPageHistory::recordFileChange(const std::optional<std::string>& before, const QString& what)
{
    // The after bytes are read from disk now, so this must be called after the change is written.
    // An unchanged file, including one missing before and after, pushes no step.
    std::optional<std::string> after = textFileBytes(core_.settings.textPath);
    if (after != before) fileSteps_.push(new FileStep(*this, core_, before, std::move(after), what));
}
