#pragma once
// The command list beside the canvas: shown and focused when a command field
// is pressed in help mode, it keeps the focus while shown, takes Enter, Escape,
// Space, Left and Right for the edited command field, and opens the value
// dialog (Form3) for the commands that need values.

#include "lumo/core/command_list_editor.h"
#include "lumo/core/editor_core.h"

#include <QListWidget>

class ValueDialog;

class CommandListWidget : public QListWidget {
    Q_OBJECT
public:
    // parent: the main window, which holds the value dialog too.
    CommandListWidget(EditorCore& core, QWidget* parent);

    // The canvas started or ended editing: a command field pressed in help
    // mode opens the list; pressed with help mode off, it hides the list.
    void followCanvas();

    ValueDialog* valueDialog() const { return valueDialog_; }

signals:
    // The edited command field or the editing state changed.
    void editingChanged();
    // The value dialog was cancelled: the editing has ended.
    void valueDialogCancelled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void choose(QListWidgetItem* item);
    void valueOk();
    void valueCancel();
    bool keepsFocus() const;

    EditorCore& core_;
    CommandListEditor editor_;
    ValueDialog* valueDialog_;
};
