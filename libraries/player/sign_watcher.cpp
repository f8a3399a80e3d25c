/*
 * Watches the sign's files and their folders and turns bursts of notices into one changed signal.
 * Each notice restarts a 50 ms single-shot timer; when it fires, settle watches files that exist
 * again and compares each file's size and modification time, or a "missing" mark, against the last
 * seen. It emits only on a notice from a watched file or a changed stamp.
 */
#include "player/sign_watcher.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

constexpr int kSettleMs = 50;

}  // namespace

SignWatcher::SignWatcher(QObject* parent) : QObject(parent)
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &SignWatcher::settle);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SignWatcher::noteFileChange);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SignWatcher::noteFolderChange);
}

void SignWatcher::watch(const std::vector<std::string>& paths)
{
    QStringList files;
    for (const std::string& path : paths)
        if (!path.empty()) files << QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    // An unchanged list keeps its watches and stamps, so a reload that names the same files does
    // not reset them.
    if (files == files_) return;
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    files_ = files;
    stamps_ = currentStamps();
    watchWhatExists();
}

void SignWatcher::noteFileChange()
{
    fileTouched_ = true;
    settle_.start();
}

void SignWatcher::noteFolderChange()
{
    // A folder notice alone emits only when the stamps differ, since any other file in the folder
    // also raises it.
    settle_.start();
}

void SignWatcher::settle()
{
    watchWhatExists();  // a file replaced in one step is a new file to watch
    const QStringList stamps = currentStamps();
    if (!fileTouched_ && stamps == stamps_) return;
    fileTouched_ = false;
    stamps_ = stamps;
    emit changed();
}

QStringList SignWatcher::currentStamps() const
{
    QStringList stamps;
    for (const QString& file : files_) {
        const QFileInfo info(file);
        stamps << (info.exists() ? QString::number(info.size()) + " " +
                                       QString::number(info.lastModified().toMSecsSinceEpoch())
                                 : QString("missing"));
    }
    return stamps;
}

void SignWatcher::watchWhatExists()
{
    for (const QString& file : files_) {
        const QFileInfo info(file);
        if (info.exists() && !watcher_.files().contains(file)) watcher_.addPath(file);
        const QString folder = info.absolutePath();
        // Watching the folder catches a file created after watching began, or one replaced, which
        // the file watch alone would miss.
        if (QFileInfo::exists(folder) && !watcher_.directories().contains(folder)) watcher_.addPath(folder);
    }
}
