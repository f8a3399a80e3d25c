/*
 * Keeps one LastFolder value in an INI file through QSettings, building a settings object anew for
 * each read and write, so none is held between calls.
 */
#include "platform/qt/last_folder_store.h"

#include <QFile>
#include <QSettings>

namespace {

const char* const kLastFolderKey = "LastFolder";

}  // namespace

LastFolderStore::LastFolderStore(const QString& file) : file_(file) {}

QString LastFolderStore::defaultFile()
{
    // Asks QSettings for the user-scope INI path of organisation "varo" and application "folders";
    // the object is only queried for its file name.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "varo", "folders").fileName();
}

std::string LastFolderStore::read() const
{
    const QSettings settings(file_, QSettings::IniFormat);
    // A missing key gives an empty string; the stored text is turned back into bytes with the
    // local file name encoding.
    return QFile::encodeName(settings.value(kLastFolderKey).toString()).toStdString();
}

void LastFolderStore::write(const std::string& folder)
{
    if (folder.empty()) return;
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(kLastFolderKey, QFile::decodeName(folder.c_str()));
}
