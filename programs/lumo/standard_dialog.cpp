#include "standard_dialog.h"

#include "platform/number_text.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// "Text File(*.img)|*.img|All Files(*.*)|*.*" names its patterns in the
// names, the toolkit's filters take those names: "Text File(*.img)", ...
QStringList nameFilters(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split('|');
    if (parts.size() == 1) return parts;
    QStringList names;
    for (qsizetype i = 0; i < parts.size(); i += 2) names << parts[i];
    return names;
}

}  // namespace

std::string StandardDialogs::openFileName(const OpenFileRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters(request.filter));
    const std::string extension = request.defaultExtension.substr(request.defaultExtension.find('.') + 1);
    if (extension != "*") dialog.setDefaultSuffix(QString::fromStdString(extension));
    const std::string fileName = trimBlanks(request.fileName);
    if (!fileName.empty()) dialog.selectFile(QString::fromStdString(fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    return dialog.selectedFiles().first().toStdString();
}

void StandardDialogs::titledMessageBox(const std::string& text, const std::string& title)
{
    QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace("\r\n", "\n");
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(title.c_str()), shown, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool StandardDialogs::okCancelWarning(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(title.c_str()), QString::fromLatin1(text.c_str()),
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    return box.exec() == QMessageBox::Ok;
}

ConflictAnswer StandardDialogs::pageConflict(int page, const std::string& path)
{
    QMessageBox box(QMessageBox::Warning, tr("Page %1 changed on disk").arg(page),
                    tr("Another program wrote page %1 of %2 while you edited it here.\n\n"
                       "Keep mine: write the page as you edited it.\n"
                       "Take theirs: drop your changes and show the page as the file holds it now.\n"
                       "Cancel: write nothing and go on editing.")
                        .arg(page)
                        .arg(QString::fromStdString(path)),
                    QMessageBox::Cancel, QApplication::activeWindow());
    QPushButton* mine = box.addButton(tr("Keep mine"), QMessageBox::AcceptRole);
    QPushButton* theirs = box.addButton(tr("Take theirs"), QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == mine) return ConflictAnswer::keepMine;
    if (box.clickedButton() == theirs) return ConflictAnswer::takeTheirs;
    return ConflictAnswer::cancel;
}
