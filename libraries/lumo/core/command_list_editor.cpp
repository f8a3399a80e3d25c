/*
 * Drives command-field editing from the command list on top of the shared PageEditor. openList
 * arms the list only in help mode. choose writes codes at the cursor or remembers a code for the
 * value dialog, and valueOk encodes that dialog's values with the remembered code. keyPress maps
 * the list's keys onto the canvas. choose and keyPress recheck that a command field is still being
 * edited before acting.
 */
#include "lumo/core/command_list_editor.h"

#include <algorithm>

bool CommandListEditor::editingCommandField() const
{
    return canvas_.state() == CanvasState::editing && canvas_.field() == CanvasField::commandField;
}

bool CommandListEditor::openList()
{
    functionListActive_ = editingCommandField() && canvas_.flags.helpMode;
    return functionListActive_;
}

ItemAction CommandListEditor::choose(const std::string& item)
{
    if (!functionListActive_ || !editingCommandField()) return {};
    ItemAction action = itemAction(pageGeometry(settings_), item);
    EditState& edit = canvas_.edit;
    switch (action.kind) {
    case ItemKind::nothing: break;
    case ItemKind::directCode:
        // The two-character code starts at 15 at the latest, leaving it room in the 16-character
        // field.
        edit.cursor = std::min(edit.cursor, int16_t(15));
        writeCode(edit.currentCommand, edit.cursor, action.code);
        edit.cursor = cursorAfter(edit.cursor, 2);
        break;
    case ItemKind::character:
        writeCode(edit.currentCommand, edit.cursor, action.code);
        edit.cursor = cursorAfter(edit.cursor, 1);
        break;
    // Nothing is written yet; valueOk uses this code, and a later value-dialog item replaces it.
    case ItemKind::valueDialog: rememberedCode_ = action.code; break;
    }
    return action;
}

ValueVerdict CommandListEditor::valueOk(const ValueFields& fields)
{
    EditState& edit = canvas_.edit;
    const ValueResult result =
        encodeValues(pageGeometry(settings_), rememberedCode_, fields, edit.currentCommand, edit.cursor);
    // A refusal leaves the command, the cursor and the pages untouched, so the dialog can be
    // corrected.
    if (result.verdict == ValueVerdict::refused) {
        refusal_ = result.refusal;
        host_.beep();
        return result.verdict;
    }
    if (result.verdict == ValueVerdict::written) {
        edit.currentCommand = result.command;
        canvas_.writeEditedPage();
        edit.cursor = result.cursor;
    }
    // noCode writes nothing but still redraws, like written.
    canvas_.redrawPages();
    return result.verdict;
}

void CommandListEditor::valueCancel()
{
    functionListActive_ = false;
    canvas_.keyPress(escapeCode);
}

void CommandListEditor::keyPress(ListKey key)
{
    if (!functionListActive_ || !editingCommandField()) return;
    EditState& edit = canvas_.edit;
    switch (key) {
    case ListKey::enter:
        canvas_.keyPress(enterCode);
        // A page that could not be written stays open in the list.
        functionListActive_ = canvas_.state() == CanvasState::editing;
        canvas_.redrawPages();
        break;
    case ListKey::escape:
        functionListActive_ = false;
        canvas_.keyPress(escapeCode);
        break;
    case ListKey::space:
        writeCode(edit.currentCommand, edit.cursor, " ");
        edit.cursor = cursorAfter(edit.cursor, 1);
        break;
    case ListKey::left: canvas_.keyDown(CursorKey::left); break;
    case ListKey::right: canvas_.keyDown(CursorKey::right); break;
    }
}
