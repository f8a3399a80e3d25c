#pragma once
// The choice a program offers before its main window when the folder it starts
// in holds no Config.ini: choose a sign's folder, make a new one from the demo,
// use the last folder used, or go on in the start folder.

#include "platform/qt/desktop_program.h"
#include "platform/start_folder.h"

#include <QDialog>

#include <string>

class QLabel;

// The dialog's questions for a folder; tests answer them without file dialogs.
class FolderAsker {
public:
    virtual ~FolderAsker() = default;
    // A folder that exists, the search starting in start; empty when cancelled.
    virtual std::string existingFolder(QWidget* parent, const std::string& start) = 0;
    // The place and name of a new folder, suggestion first; empty when cancelled.
    virtual std::string newFolder(QWidget* parent, const std::string& suggestion) = 0;
};

// The questions as the desktop's file dialogs.
class FileDialogFolderAsker : public FolderAsker {
public:
    std::string existingFolder(QWidget* parent, const std::string& start) override;
    std::string newFolder(QWidget* parent, const std::string& suggestion) override;
};

class StartFolderDialog : public QDialog {
    Q_OBJECT
public:
    // demoFolder: where new folders are copied from; empty when there is none.
    StartFolderDialog(const DesktopProgram& program, const std::string& startFolder, const StartOffer& offer,
                      const std::string& demoFolder, FolderAsker& asker, QWidget* parent = nullptr);

    // Once accepted: the folder chosen, already the working folder, and
    // whether the user picked it (rather than going on in the start folder).
    const std::string& folder() const { return folder_; }
    bool pickedByUser() const { return pickedByUser_; }

private:
    void chooseFolder();
    void makeFromDemo();
    // Works in folder and closes the dialog; the reason stays in the dialog when it cannot.
    void settle(const std::string& folder, bool picked);

    std::string startFolder_;
    std::string demoFolder_;
    FolderAsker& asker_;
    QLabel* problem_;
    std::string folder_;
    bool pickedByUser_ = false;
};
