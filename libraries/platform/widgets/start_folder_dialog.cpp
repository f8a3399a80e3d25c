#include "platform/widgets/start_folder_dialog.h"

#include "platform/demo_folder.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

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
    return localPath(QFileDialog::getExistingDirectory(parent, "The sign's folder", qPath(start)));
}

std::string FileDialogFolderAsker::newFolder(QWidget* parent, const std::string& suggestion)
{
    return localPath(QFileDialog::getSaveFileName(parent, "Place and name of the new folder", qPath(suggestion),
                                                  QString(), nullptr, QFileDialog::DontConfirmOverwrite));
}

StartFolderDialog::StartFolderDialog(const DesktopProgram& program, const std::string& startFolder,
                                     const StartOffer& offer, const std::string& demoFolder, FolderAsker& asker,
                                     QWidget* parent)
    : QDialog(parent), startFolder_(startFolder), demoFolder_(demoFolder), asker_(asker)
{
    setObjectName("startFolderDialog");
    setWindowTitle(QString("%1: the sign's folder").arg(program.name));
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(QString("There is no Config.ini in %1.\nWhere are the files of your sign?")
                                    .arg(qPath(startFolder)));
    question->setTextFormat(Qt::PlainText);
    layout->addWidget(question);

    auto addButton = [this, layout](const char* name, const QString& text, auto onClick) {
        auto* button = new QPushButton(text);
        button->setObjectName(name);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, onClick);
        layout->addWidget(button);
        return button;
    };
    QPushButton* choose = addButton("chooseFolderButton", "Choose a folder…", [this] { chooseFolder(); });
    QPushButton* demo = addButton("newFromDemoButton", "New folder from the demo…", [this] { makeFromDemo(); });
    if (demoFolder_.empty()) {
        demo->setEnabled(false);
        demo->setToolTip("No demo folder was found beside the program.");
    }
    QPushButton* defaultButton = choose;
    if (!offer.lastFolder.empty()) {
        const std::string last = offer.lastFolder;
        defaultButton = addButton("lastFolderButton", "Last folder used: " + qPath(last),
                                  [this, last] { settle(last, true); });
    }
    addButton("goOnButton", "Go on in " + qPath(startFolder), [this] { settle(startFolder_, false); });
    addButton("quitButton", "Quit", [this] { reject(); });
    defaultButton->setDefault(true);
    defaultButton->setFocus();

    problem_ = new QLabel;
    problem_->setObjectName("problemLabel");
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    problem_->hide();
    layout->addWidget(problem_);
}

void StartFolderDialog::chooseFolder()
{
    const std::string chosen = asker_.existingFolder(this, startFolder_);
    if (!chosen.empty()) settle(chosen, true);
}

void StartFolderDialog::makeFromDemo()
{
    const std::string made = asker_.newFolder(this, newFolderSuggestion(startFolder_));
    if (made.empty()) return;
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
