#pragma once
// Choosing the editor's files with the open-file dialog.

#include "lumo/core/editor_dialogs.h"

#include <string>

enum class FileKind { text = 1, schedule = 2, graphic = 3 };

// The dialog request for a kind: "Text File(*.img)|*.img|Text File(*.txf)|*.txf|
// All Files(*.*)|*.*" with the default extension "*.img" for text files,
// "Sched. File(*.sch)|*.sch|All Files(*.*)|*.*" and ".sch" for schedule files,
// the same with "Graphic File(*" and ".img" for graphic files; the file name
// field starts with a blank.
OpenFileRequest chooseFileRequest(FileKind kind);

// The chosen file without surrounding blanks; "" when nothing (a name shorter
// than 5 characters) was chosen.
std::string chooseFile(FileKind kind, EditorDialogs& dialogs);

// A list file (FUNCT. FILE, HELP FILE) from a dialog for "*.txt"; "" unless a
// name longer than 4 characters other than "*.txt" was chosen.
std::string chooseListFile(EditorDialogs& dialogs);
