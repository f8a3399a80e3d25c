#pragma once
// The working folder of varo and lumo, settled before the main window opens.

#include "platform/qt/desktop_program.h"

#include <string>

class FolderAsker;
class LastFolderStore;

// Works in startFolder when it holds Config.ini, as the programs always have;
// otherwise offers the StartFolderDialog first. The folder worked in is
// remembered in store as folderToRemember says. False when the program is to
// end: the user quit the dialog, or startFolder cannot be entered (said in a
// message box).
bool settleWorkingFolder(const DesktopProgram& program, const std::string& startFolder, LastFolderStore& store,
                         const std::string& demoFolder, FolderAsker& asker);
