#include "file_chooser_dialog.h"

#include "latin1_text.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

std::optional<std::string> FileChooserDialog::chooseFile(const std::vector<FileFilter>& filters,
                                                         const std::string& defaultExtension,
                                                         const std::string& currentPath)
{
    // Qt reads a filter's patterns from the parentheses at its end.
    QStringList nameFilters;
    for (const FileFilter& filter : filters)
        nameFilters << toQString(filter.description) + " (" +
                           toQString(filter.pattern).trimmed() + ")";
    QFileDialog dialog(QApplication::activeWindow(), QString(),
                       QFileInfo(QFile::decodeName(currentPath.c_str())).absolutePath());
    // A file of another name may be chosen too: a receive then writes it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(nameFilters);
    if (!nameFilters.isEmpty()) dialog.selectNameFilter(nameFilters.first());
    dialog.setDefaultSuffix(toQString(defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}
