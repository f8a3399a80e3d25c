#pragma once
// Tells when the files of a sign change: written in place, replaced in one
// step (a new file renamed over the old), made or removed. A burst of changes
// (a transfer writing the text pages, then the graphic pages) is told once.

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <string>
#include <vector>

class SignWatcher : public QObject {
    Q_OBJECT
public:
    explicit SignWatcher(QObject* parent = nullptr);

    // The files to watch from now on ("" names none).
    void watch(const std::vector<std::string>& paths);

signals:
    void changed();

private:
    void noteFileChange();
    void noteFolderChange();
    void settle();
    QStringList currentStamps() const;
    void watchWhatExists();

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QStringList files_;
    QStringList stamps_;
    bool fileTouched_ = false;  // a watched file itself changed (not only its folder)
};
