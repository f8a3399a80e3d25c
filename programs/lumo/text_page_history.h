#pragma once
// Undo and redo of the text pages: while a page is edited, the steps of its
// working copies (typing, colours, Insert, Delete, pastes); otherwise the
// writes to the text page file (a page saved, a page operation, a replace-all),
// each undone by writing back what the file held before. The undo and redo
// actions follow whichever of the two is in use.
//
// A write is undone or redone over the bytes it left or found: when another
// program (another lumo, varo, varoctl, text-pages) wrote the pages since, the
// page conflict question comes first. Keep mine writes the step over them;
// take theirs leaves the file as it is and drops the undo steps of the file,
// which no longer match it; cancel does nothing.

#include "lumo/core/editor_core.h"

#include <QObject>
#include <QUndoGroup>
#include <QUndoStack>

#include <optional>
#include <string>

class QAction;

// The working copies of the page being edited, and where the cursor stood.
struct WorkingCopy {
    std::string text;
    std::string command;
    int16_t cursor = 1;
};

WorkingCopy workingCopy(const PageEditor& canvas);

// The whole text page file, or nothing when there is none.
std::optional<std::string> textFileBytes(const std::string& path);

class TextPageHistory : public QObject {
    Q_OBJECT
public:
    TextPageHistory(EditorCore& core, QObject* parent);

    QAction* createUndoAction(QObject* parent);
    QAction* createRedoAction(QObject* parent);

    // What the actions do: undo or redo a step, after the question above.
    void undo();
    void redo();

    // The canvas started or ended editing, or went on to another page: the
    // steps of the edit ended go.
    void followEditing();

    // The working copies changed from before to what the canvas holds now.
    void recordEdit(const WorkingCopy& before, const QString& what);

    // The file was changed as a whole (a page operation): from before to what it holds now.
    void recordFileChange(const std::optional<std::string>& before, const QString& what);

    QUndoStack& fileSteps() { return fileSteps_; }
    QUndoStack& editSteps() { return editSteps_; }

signals:
    // An undo or redo changed the pages shown.
    void pagesChanged();
    // The undo steps of the file were dropped, for the reason given.
    void stepsDropped(const QString& why);

private:
    // Before undoing (forward false) or redoing a write of the file: true
    // when the file holds what the step writes over, or the user keeps the
    // step's pages.
    bool mayApply(bool forward);

    EditorCore& core_;
    QUndoGroup group_;
    QUndoStack fileSteps_;
    QUndoStack editSteps_;
    int editedPage_ = 0;  // the page editSteps_ belong to; 0: none
};
