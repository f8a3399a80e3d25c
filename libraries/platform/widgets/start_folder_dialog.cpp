/*
 * Asks where a sign's files are when the start folder has no Config.ini, and makes the answer the
 * working folder. Each button but Quit ends in settle, with a chosen existing folder, a new folder
 * copied from the demo, the last folder used, or the start folder. settle makes that folder the
 * working one and accepts the dialog, or it shows the failure and leaves the dialog open.
 * FolderAsker supplies the paths; FileDialogFolderAsker does so with Qt's file and input dialogs.
 */
#include "platform/widgets/start_folder_dialog.h"

#include "platform/demo_folder.h"
#include "platform/widgets/folder_title.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A folder in a button or a question: long ones cut in their middle (the
// whole folder is the tooltip).
constexpr int kFolderCharactersShown = 60;

// Converts between std::string paths in the file system's encoding and QString.
QString qPath(const std::string& path)
{
    return QFile::decodeName(path.c_str());
}

std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

}  // namespace

std::string FileDialogFolderAsker::existingFolder(QWidget* parent, const std::string& start)
{
    // Cancel gives an empty QString, which becomes the empty string FolderAsker uses for a cancel.
    return localPath(QFileDialog::getExistingDirectory(parent, StartFolderDialog::tr("The sign's folder"), qPath(start)));
}

std::string FileDialogFolderAsker::newFolder(QWidget* parent, const std::string& suggestion)
{
    // The suggestion is split into its parent folder, kept for every retry, and its last name, the
    // first text offered.
    const QFileInfo suggested(qPath(suggestion));
    const QDir place = suggested.dir();
    QString name = suggested.fileName();
    QString refusal;
    for (;;) {
        bool accepted = false;
        // After a refused name, the reason leads the prompt and the typed name stays in the field.
        const QString prompt = refusal + StartFolderDialog::tr("Name of the new folder in %1:").arg(place.path());
        name = QInputDialog::getText(parent, StartFolderDialog::tr("New folder from the demo"), prompt, QLineEdit::Normal, name,
                                     &accepted)
                   .trimmed();
        // Cancel, or a name of only spaces, counts as cancelled.
        if (!accepted || name.isEmpty()) return std::string();
        // An absolute name replaces the place; a relative one, even one with subfolders, goes
        // under it.
        const QString folder = QDir::isAbsolutePath(name) ? name : place.filePath(name);
        // Only a path that does not exist is returned, so the demo never goes into an existing
        // folder; otherwise the user is asked again.
        if (!QFileInfo::exists(folder)) return localPath(QDir::cleanPath(folder));
        refusal = StartFolderDialog::tr("%1 exists already: the demo goes into a new folder.\n").arg(folder);
    }
}

StartFolderDialog::StartFolderDialog(const DesktopProgram& program, const std::string& startFolder,
                                     const StartOffer& offer, const std::string& demoFolder, FolderAsker& asker,
                                     QWidget* parent)
    : QDialog(parent), startFolder_(startFolder), demoFolder_(demoFolder), asker_(asker)
{
    setObjectName("startFolderDialog");
    setWindowTitle(tr("%1: the sign's folder").arg(program.name));
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(tr("There is no Config.ini in %1.\nWhere are the files of your sign?")
                                    .arg(elideMiddle(qPath(startFolder), kFolderCharactersShown)));
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    question->setToolTip(qPath(startFolder));
    layout->addWidget(question);

    // Buttons are laid out in the order they are added. autoDefault is off, so Enter goes to the
    // default button set below, not to whichever button has focus.
    auto addButton = [this, layout](const char* name, const QString& text, auto onClick) {
        auto* button = new QPushButton(text);
        button->setObjectName(name);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, onClick);
        layout->addWidget(button);
        return button;
    };
    QPushButton* choose = addButton("chooseFolderButton", tr("Choose a folder…"), [this] { chooseFolder(); });
    QPushButton* demo = addButton("newFromDemoButton", tr("New folder from the demo…"), [this] { makeFromDemo(); });
    // Without a demo folder the button stays but is disabled, with the reason as its tooltip.
    if (demoFolder_.empty()) {
        demo->setEnabled(false);
        demo->setToolTip(tr("No demo folder was found beside the program."));
    }
    // The last folder used is the default when it is offered; otherwise Choose a folder is.
    QPushButton* defaultButton = choose;
    if (!offer.lastFolder.empty()) {
        // The path is copied, so the lambda holds its own after offer is gone.
        const std::string last = offer.lastFolder;
        defaultButton = addButton("lastFolderButton", tr("Last folder used: %1").arg(elideMiddle(qPath(last), kFolderCharactersShown)),
                                  [this, last] { settle(last, true); });
        defaultButton->setToolTip(qPath(last));
    }
    // Going on in the start folder is recorded as not picked by the user.
    QPushButton* goOn = addButton("goOnButton", tr("Go on in %1").arg(elideMiddle(qPath(startFolder), kFolderCharactersShown)),
                                  [this] { settle(startFolder_, false); });
    goOn->setToolTip(qPath(startFolder));
    // Quit rejects the dialog, which settleWorkingFolder takes as the end of the program.
    addButton("quitButton", tr("Quit"), [this] { reject(); });
    defaultButton->setDefault(true);
    defaultButton->setFocus();

    // The failure label stays hidden until settle or makeFromDemo has a failure to show; the
    // dialog then stays open.
    problem_ = new QLabel;
    problem_->setObjectName("problemLabel");
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    problem_->hide();
    layout->addWidget(problem_);
    // Never wider than the screen: the texts wrap instead.
    if (QScreen* screen = QGuiApplication::primaryScreen()) setMaximumWidth(screen->availableGeometry().width());
}

void StartFolderDialog::chooseFolder()
{
    // The search starts in the start folder. An empty answer is a cancel and changes nothing.
    const std::string chosen = asker_.existingFolder(this, startFolder_);
    if (!chosen.empty()) settle(chosen, true);
}

void StartFolderDialog::makeFromDemo()
{
    // newFolderSuggestion gives the first path offered. The folder is made only after the user
    // accepts a path that does not exist yet.
    const std::string made = asker_.newFolder(this, newFolderSuggestion(startFolder_));
    if (made.empty()) return;
    // makeFolderFromDemo returns an empty string on success and a message otherwise.
    const std::string failure = makeFolderFromDemo(demoFolder_, made);
    if (failure.empty())
        settle(made, true);
    else {
        problem_->setText(qPath(failure));
        problem_->show();
    }
}

void StartFolderDialog::settle(const std::string& folder, bool picked)
{
    // workInFolder returns a failure text, empty when the folder became the working folder. Only
    // then are folder_ and pickedByUser_ set, before accept closes the dialog.
    const std::string failure = workInFolder(folder);
    if (!failure.empty()) {
        problem_->setText(qPath(failure));
        problem_->show();
        return;
    }
    folder_ = folder;
    pickedByUser_ = picked;
    accept();
}
