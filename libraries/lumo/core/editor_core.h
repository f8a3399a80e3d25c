#pragma once
// The editor without its windows: settings, the two lists and the canvas, with
// the program around them (host and dialogs).

#include "lumo/core/editor_dialogs.h"
#include "lumo/core/editor_settings.h"
#include "lumo/core/page_editor.h"
#include "platform/host.h"

#include <string>
#include <vector>

struct EditorCore {
    EditorCore(Host& programHost, EditorDialogs& programDialogs)
        : host(programHost), dialogs(programDialogs), canvas(settings, programHost)
    {
        canvas.askConflict = [this](int16_t page) { return dialogs.pageConflict(page, settings.textPath); };
    }

    Host& host;
    EditorDialogs& dialogs;
    EditorSettings settings;
    std::vector<std::string> commandList;  // items of the FUNCT. FILE
    std::vector<std::string> helpList;     // items of the HELP FILE
    PageEditor canvas;
};

// Start-up: the settings from config.ini in configFolder, then the command list
// and the help list; a missing file of each shows its message, in that order.
void startEditor(EditorCore& core, const std::string& configFolder);

// After Display Select: both lists read again; the command list only when its
// path is longer than 4 characters (it stays empty otherwise).
void reloadLists(EditorCore& core);
