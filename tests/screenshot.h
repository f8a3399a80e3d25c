#pragma once
// Pictures of the windows for the documentation: when the environment variable
// SCREENSHOT_DIR names a folder, a widget test saves what a window shows there
// (docs/make-readme-pictures.sh runs them so); otherwise nothing is written.

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

inline void saveScreenshot(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    const QString path = QDir(folder).filePath(name + ".png");
    if (!window.grab().save(path, "PNG")) qFatal("cannot write %s", qPrintable(path));
}
