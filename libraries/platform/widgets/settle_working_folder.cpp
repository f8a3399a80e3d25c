/*
 * Settles the working folder before the main window opens: at once when offerStartFolder does not
 * ask, otherwise through StartFolderDialog. The folder to remember is written to store only when
 * the settling succeeds.
 */
#include "platform/widgets/settle_working_folder.h"

#include "platform/qt/last_folder_store.h"
#include "platform/widgets/start_folder_dialog.h"
#include "platform/start_folder.h"

#include <QMessageBox>

bool settleWorkingFolder(const DesktopProgram& program, const std::string& startFolder, LastFolderStore& store,
                         const std::string& demoFolder, FolderAsker& asker)
{
    const StartOffer offer = offerStartFolder(startFolder, store.read());
    if (!offer.ask) {
        const std::string failure = workInFolder(startFolder);
        if (!failure.empty()) {
            // No window exists yet, so the box has no parent. The failure text is read as local
            // 8-bit.
            QMessageBox::critical(nullptr, program.name, QString::fromLocal8Bit(failure.c_str()));
            return false;
        }
        // Going on in the start folder is not the user's pick, so false is passed.
        store.write(folderToRemember(startFolder, false));
        return true;
    }
    StartFolderDialog dialog(program, startFolder, offer, demoFolder, asker);
    // Quitting or closing the dialog ends the program and leaves store untouched.
    if (dialog.exec() != QDialog::Accepted) return false;
    store.write(folderToRemember(dialog.folder(), dialog.pickedByUser()));
    return true;
}
