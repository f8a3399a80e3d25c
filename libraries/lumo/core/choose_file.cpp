/*
 * Builds open-file dialog requests for each file kind and cleans up the names the dialog returns,
 * treating short answers as no choice.
 */
#include "lumo/core/choose_file.h"

#include "platform/number_text.h"

OpenFileRequest chooseFileRequest(FileKind kind)
{
    std::string name;
    std::string extension;
    switch (kind) {
    case FileKind::text: name = "Text File(*", extension = ".img"; break;
    case FileKind::schedule: name = "Sched. File(*", extension = ".sch"; break;
    case FileKind::graphic: name = "Graphic File(*", extension = ".img"; break;
    }
    // Text files are offered with the extension varo gives them too.
    const std::string alsoOffered = kind == FileKind::text ? "|Text File(*.txf)|*.txf" : "";
    return OpenFileRequest{name + extension + ")|*" + extension + alsoOffered + "|All Files(*.*)|*.*",
                           "*" + extension, " "};
}

std::string chooseFile(FileKind kind, EditorDialogs& dialogs)
{
    std::string chosen = trimBlanks(dialogs.openFileName(chooseFileRequest(kind)));
    // A cancelled dialog's "" and any name of 4 characters or fewer, no longer than an extension
    // such as ".sch", both give "".
    return chosen.size() < 5 ? std::string() : chosen;
}

std::string chooseListFile(EditorDialogs& dialogs)
{
    std::string chosen = dialogs.openFileName(OpenFileRequest{"*.txt", "*.txt", "*.txt"});
    // An answer equal to the pattern the name field starts with counts as no choice.
    return chosen.size() > 4 && chosen != "*.txt" ? chosen : std::string();
}
