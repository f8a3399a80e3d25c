/*
 * Implements the editor's dialog interface with Qt windows. Each one is parented to the
 * application's active window and run modally through exec(). The open-file dialog turns a
 * pipe-separated filter string into the toolkit's name filters and a default suffix. The message
 * box and the OK/Cancel warning decode their texts as Latin-1. Both conflict questions, one for a
 * page and one for the schedule, share a three-button warning box that maps the clicked button to
 * a ConflictAnswer.
 */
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
    // Splitting "A(*.a)|*.a|B(*.*)|*.*" gives four parts, with the names at even indexes. A filter
    // with no '|' gives one part, which is passed on whole as the only name filter.
    const QStringList parts = QString::fromStdString(filter).split('|');
    if (parts.size() == 1) return parts;
    QStringList names;
    // Stepping by two keeps indexes 0 and 2 ("A(*.a)" and "B(*.*)") and skips the patterns between
    // them. With an odd count, the last part is kept as a name.
    for (qsizetype i = 0; i < parts.size(); i += 2) names << parts[i];
    return names;
}

// Keep mine, take theirs or cancel, Cancel the default and the Escape key.
ConflictAnswer askConflict(const QString& title, const QString& text)
{
    // Cancel is given as the box's standard button so that setDefaultButton and setEscapeButton
    // below can name it by its enum value.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Cancel, QApplication::activeWindow());
    QPushButton* mine =
        box.addButton(QCoreApplication::translate("StandardDialogs", "Keep mine"), QMessageBox::AcceptRole);
    QPushButton* theirs =
        box.addButton(QCoreApplication::translate("StandardDialogs", "Take theirs"), QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // clickedButton is compared by pointer with the two added buttons. Cancel, Escape or closing
    // the box matches neither, so the answer falls through to cancel.
    if (box.clickedButton() == mine) return ConflictAnswer::keepMine;
    if (box.clickedButton() == theirs) return ConflictAnswer::takeTheirs;
    return ConflictAnswer::cancel;
}

}  // namespace

std::string StandardDialogs::openFileName(const OpenFileRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile lets the user type a name that does not exist yet, so the result may name a file
    // still to be made.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters(request.filter));
    // Keeps what follows the first dot, so "*.img" gives "img". With no dot, find yields npos, and
    // npos + 1 wraps to 0, so the whole string is kept.
    const std::string extension = request.defaultExtension.substr(request.defaultExtension.find('.') + 1);
    // An extension of "*" (from "*.*") sets no default suffix, so a name typed without one comes
    // back as typed.
    if (extension != "*") dialog.setDefaultSuffix(QString::fromStdString(extension));
    const std::string fileName = trimBlanks(request.fileName);
    if (!fileName.empty()) dialog.selectFile(QString::fromStdString(fileName));
    // A cancelled dialog, or an accepted one with no selection, returns the empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    return dialog.selectedFiles().first().toStdString();
}

void StandardDialogs::titledMessageBox(const std::string& text, const std::string& title)
{
    // The length is passed so that the whole byte string is decoded as Latin-1, NULs included.
    // CRLF pairs then become single newlines for the box.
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
    // Only the OK button returns true; Cancel, Escape or closing the window return false.
    return box.exec() == QMessageBox::Ok;
}

ConflictAnswer StandardDialogs::pageConflict(int page, const std::string& path)
{
    // The title's %1 and the text's first %1 get the page number, and the text's %2 gets the path.
    return askConflict(tr("Page %1 changed on disk").arg(page),
                       tr("Another program wrote page %1 of %2 while you edited it here.\n\n"
                          "Keep mine: write the page as you edited it.\n"
                          "Take theirs: drop your changes and show the page as the file holds it now.\n"
                          "Cancel: write nothing and go on editing.")
                           .arg(page)
                           .arg(QString::fromStdString(path)));
}

ConflictAnswer StandardDialogs::scheduleConflict(const std::string& path)
{
    return askConflict(tr("Schedule changed on disk"),
                       tr("Another program wrote %1 while you edited it in the Timer panel.\n\n"
                          "Keep mine: write the rows as you edited them.\n"
                          "Take theirs: drop your changes and show the rows as the file holds them now.\n"
                          "Cancel: write nothing and go on editing.")
                           .arg(QString::fromStdString(path)));
}
