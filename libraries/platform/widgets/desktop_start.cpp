/*
 * Runs the start of a desktop program in order: it presents the program to the desktop, then
 * settles the working folder. The folder comes from the start folder, the remembered last folder,
 * the demo folder found beside the executable, or file dialogs. The result is
 * settleWorkingFolder's, and false ends the program.
 */
#include "platform/widgets/desktop_start.h"

#include "platform/demo_folder.h"
#include "platform/qt/command_line.h"
#include "platform/qt/last_folder_store.h"
#include "platform/widgets/program_look.h"
#include "platform/widgets/settle_working_folder.h"
#include "platform/widgets/start_folder_dialog.h"

#include <QCoreApplication>
#include <QFile>

bool startDesktopProgram(const DesktopProgram& program)
{
    presentProgram(program);
    const std::string startFolder = readStartFolder(program);
    LastFolderStore store;
    FileDialogFolderAsker asker;
    // The executable's folder in the file system's encoding, where findDemoFolder starts looking.
    const std::string programFolder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    const std::string demoFolder = findDemoFolder(programFolder);
    return settleWorkingFolder(program, startFolder, store, demoFolder, asker);
}
