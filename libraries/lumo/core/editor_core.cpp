/*
 * startEditor reads the configuration, checks the text page file against its geometry, then reads
 * both lists; reloadLists rereads the lists after a settings change.
 */
#include "lumo/core/editor_core.h"

#include "lumo/core/list_file.h"
#include "lumo/core/page_file_check.h"

void startEditor(EditorCore& core, const std::string& configFolder)
{
    core.settings = readEditorConfig(configFolder, core.host);
    checkPageFile(core.settings.textPath, pageGeometry(core.settings), core.host);
    core.commandList = readCommandList(core.settings.functionListPath, core.host);
    core.helpList = readHelpList(core.settings.helpPath, core.host);
}

void reloadLists(EditorCore& core)
{
    // Cleared first, so a short path leaves the command list empty instead of stale.
    core.commandList.clear();
    if (core.settings.functionListPath.size() > 4)
        core.commandList = readCommandList(core.settings.functionListPath, core.host);
    core.helpList = readHelpList(core.settings.helpPath, core.host);
}
