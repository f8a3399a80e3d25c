#pragma once
// Editing a command field through the command list: opening the list in help
// mode, choosing its items, its keys, and "OK" and "Cancel" of the value dialog
// that asks for a command's values.

#include "text_pages/command_encoding.h"
#include "text_pages/command_tables.h"
#include "lumo/core/editor_settings.h"
#include "lumo/core/page_editor.h"
#include "platform/host.h"

#include <string>

// The keys the command list handles itself; Up and Down move its selection.
enum class ListKey { enter, escape, space, left, right };

class CommandListEditor {
public:
    CommandListEditor(PageEditor& canvas, const EditorSettings& settings, Host& host)
        : canvas_(canvas), settings_(settings), host_(host)
    {
    }

    bool functionListActive() const { return functionListActive_; }

    // After a press on a command field started editing it: with helpMode on
    // the list becomes active and is to be shown (true); otherwise it is to be
    // hidden (false).
    bool openList();

    // A click on an item, only while the list is active and a command field is
    // edited. A direct code or a character is written at the cursor, which
    // advances (direct codes start at 15 at the latest); a value dialog's code
    // is remembered for valueOk. Returns what the item does.
    ItemAction choose(const std::string& item);

    // "OK" of the value dialog. refused: the beep sounds, the dialog stays and
    // refusal() tells which field failed.
    // written: the code is in the command field and the page is written at
    // once. noCode: nothing is added and nothing written. The editing goes on
    // through the list after written and noCode.
    ValueVerdict valueOk(const ValueFields& fields);

    // The last refusal of valueOk.
    const ValueRefusal& refusal() const { return refusal_; }

    // "Cancel" of the value dialog: the editing ends without writing (codes put
    // in directly since the last write are lost) and the list is closed.
    void valueCancel();

    // Enter writes the page and closes the list, Escape closes it without
    // writing; both end the editing. A page that could not be written keeps
    // the list open and the editing going. Space blanks the character at the cursor
    // and advances it; Left and Right move it within the row of 16.
    void keyPress(ListKey key);

private:
    bool editingCommandField() const;

    PageEditor& canvas_;
    const EditorSettings& settings_;
    Host& host_;
    bool functionListActive_ = false;
    std::string rememberedCode_;  // the code of the open value dialog
    ValueRefusal refusal_;
};
