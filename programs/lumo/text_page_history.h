#pragma once
// Undo and redo of the text pages: while a page is edited, the steps of its
// working copies (typing, colours, Insert, Delete, pastes); otherwise the
// writes to the text page file (a page saved, a page operation, a replace-all),
// each undone by writing back what the file held before. The undo and redo
// actions follow whichever of the two is in use.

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

private:
    EditorCore& core_;
    QUndoGroup group_;
    QUndoStack fileSteps_;
    QUndoStack editSteps_;
    int editedPage_ = 0;  // the page editSteps_ belong to; 0: none
};
