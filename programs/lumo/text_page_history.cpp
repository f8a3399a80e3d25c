#include "text_page_history.h"

#include "platform/file_problem.h"
#include "platform/atomic_file.h"
#include "platform/byte_file.h"
#include "platform/ini_file.h"

#include <QAction>
#include <QUndoCommand>

#include <cstdio>

namespace {

// A step already done when it is pushed: its first redo does nothing.
class DoneStep : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;

    void redo() override
    {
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

class WorkingCopyStep : public DoneStep {
public:
    WorkingCopyStep(TextPageHistory& history, PageEditor& canvas, WorkingCopy before, const QString& what)
        : DoneStep(what), history_(history), canvas_(canvas), before_(std::move(before)), after_(workingCopy(canvas))
    {
    }

private:
    void apply(bool forward) override
    {
        const WorkingCopy& copy = forward ? after_ : before_;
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

class PageRecordStep : public DoneStep {
public:
    PageRecordStep(TextPageHistory& history, PageEditor& canvas, int16_t page, std::string before, std::string after)
        : DoneStep(TextPageHistory::tr("Page %1").arg(page)), history_(history), canvas_(canvas), page_(page),
          before_(std::move(before)), after_(std::move(after))
    {
    }

private:
    void apply(bool forward) override
    {
        canvas_.writePage(page_, forward ? after_ : before_);
        emit history_.pagesChanged();
    }

    TextPageHistory& history_;
    PageEditor& canvas_;
    int16_t page_;
    std::string before_, after_;
};

class FileStep : public DoneStep {
public:
    FileStep(TextPageHistory& history, EditorCore& core, std::optional<std::string> before,
             std::optional<std::string> after, const QString& what)
        : DoneStep(what), history_(history), core_(core), path_(core.settings.textPath), before_(std::move(before)),
          after_(std::move(after))
    {
    }

private:
    void apply(bool forward) override
    {
        const std::optional<std::string>& bytes = forward ? after_ : before_;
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
    int64_t length = 0;
    if (!fileExists(path) || fileLength(path, length) != 0) return std::nullopt;
    std::string bytes;
    if (readBytesAt(path, 0, static_cast<size_t>(length), bytes) != 0) return std::nullopt;
    return bytes;
}

TextPageHistory::TextPageHistory(EditorCore& core, QObject* parent) : QObject(parent), core_(core)
{
    group_.addStack(&fileSteps_);
    group_.addStack(&editSteps_);
    group_.setActiveStack(&fileSteps_);
    core_.canvas.pageWritten = [this](int16_t page, const std::string& before, const std::string& after) {
        fileSteps_.push(new PageRecordStep(*this, core_.canvas, page, before, after));
    };
}

QAction* TextPageHistory::createUndoAction(QObject* parent)
{
    return group_.createUndoAction(parent, tr("Undo"));
}

QAction* TextPageHistory::createRedoAction(QObject* parent)
{
    return group_.createRedoAction(parent, tr("Redo"));
}

void TextPageHistory::followEditing()
{
    const PageEditor& canvas = core_.canvas;
    const bool editing = canvas.state() == CanvasState::editing;
    const int page = editing ? canvas.view.firstPage + canvas.edit.currentSlot : 0;
    if (page != editedPage_) editSteps_.clear();  // the steps of another page's edit
    editedPage_ = page;
    group_.setActiveStack(editing ? &editSteps_ : &fileSteps_);
}

void TextPageHistory::recordEdit(const WorkingCopy& before, const QString& what)
{
    const PageEditor& canvas = core_.canvas;
    if (canvas.state() == CanvasState::editing &&
        (canvas.edit.currentText != before.text || canvas.edit.currentCommand != before.command))
        editSteps_.push(new WorkingCopyStep(*this, core_.canvas, before, what));
}

void TextPageHistory::recordFileChange(const std::optional<std::string>& before, const QString& what)
{
    std::optional<std::string> after = textFileBytes(core_.settings.textPath);
    if (after != before) fileSteps_.push(new FileStep(*this, core_, before, std::move(after), what));
}
