/*
 * Routes the command list's clicks and keys into a CommandListEditor built over the core's canvas,
 * settings and host, and turns the editor's answers into the list's visibility, enabled state and
 * signals. followCanvas opens the list when the canvas edits a command field. choose either
 * applies a command or disables the list and opens the value dialog, whose OK or cancel comes back
 * through valueOk and valueCancel.
 */
#include "command_list_widget.h"

#include "value_dialog.h"

#include <QKeyEvent>

#include <optional>

namespace {

// Both Return and keypad Enter map to enter; any other key gives nullopt, so normal list handling
// keeps it.
std::optional<ListKey> listKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ListKey::enter;
    case Qt::Key_Escape: return ListKey::escape;
    case Qt::Key_Space: return ListKey::space;
    case Qt::Key_Left: return ListKey::left;
    case Qt::Key_Right: return ListKey::right;
    default: return std::nullopt;
    }
}

}  // namespace

CommandListWidget::CommandListWidget(EditorCore& core, QWidget* parent)
    : QListWidget(parent), core_(core), editor_(core.canvas, core.settings, core.host),
      valueDialog_(new ValueDialog(parent))  // not a child of the list: disabling the list would disable it too
{
    connect(this, &QListWidget::itemClicked, this, &CommandListWidget::choose);
    connect(valueDialog_, &ValueDialog::okPressed, this, &CommandListWidget::valueOk);
    connect(valueDialog_, &QDialog::rejected, this, &CommandListWidget::valueCancel);
}

void CommandListWidget::followCanvas()
{
    const PageEditor& canvas = core_.canvas;
    if (canvas.state() != CanvasState::editing || canvas.field() != CanvasField::commandField) return;
    if (!editor_.openList()) {
        hide();
        return;
    }
    setEnabled(true);
    show();
    raise();
    setFocus();
}

void CommandListWidget::choose(QListWidgetItem* item)
{
    const size_t index = static_cast<size_t>(row(item));
    // Rows past the end of the core's command list are ignored, and so is an item that is not in
    // the list: row -1 cast to size_t is larger than any size.
    if (index >= core_.commandList.size()) return;
    const ItemAction action = editor_.choose(core_.commandList[index]);
    if (action.kind == ItemKind::valueDialog) {
        setEnabled(false);
        valueDialog_->openFor(action);
    } else if (action.kind != ItemKind::nothing) {
        emit editingChanged();
    }
}

void CommandListWidget::valueOk()
{
    // A refused value keeps the dialog open and shows the reason, so the user can correct it.
    if (editor_.valueOk(valueDialog_->fields()) == ValueVerdict::refused) {
        valueDialog_->showRefusal(editor_.refusal());
        return;
    }
    valueDialog_->hide();
    setEnabled(true);
    activateWindow();
    setFocus();
    emit editingChanged();
}

void CommandListWidget::valueCancel()
{
    editor_.valueCancel();
    hide();
    setEnabled(false);
    emit editingChanged();
    emit valueDialogCancelled();
}

void CommandListWidget::keyPressEvent(QKeyEvent* event)
{
    const std::optional<ListKey> key = listKey(event->key());
    // Keys outside the five listed, and any key while the editor's function list is inactive, get
    // normal list navigation.
    if (!key || !editor_.functionListActive()) {
        QListWidget::keyPressEvent(event);
        return;
    }
    editor_.keyPress(*key);
    if (!editor_.functionListActive()) hide();
    emit editingChanged();
}

bool CommandListWidget::keepsFocus() const
{
    return isVisible() && editor_.functionListActive() && !valueDialog_->isVisible();
}

void CommandListWidget::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    // The focus comes back once the change of focus is over.
    if (keepsFocus())
        QMetaObject::invokeMethod(this, [this] {
            // keepsFocus is checked again when the queued call runs, because by then the list may
            // be hidden or the value dialog may be up.
            if (keepsFocus()) setFocus();
        }, Qt::QueuedConnection);
}
