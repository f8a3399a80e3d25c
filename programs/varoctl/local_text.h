#pragma once
// Texts between Qt and the core: file names, device names and messages in the
// local 8-bit encoding, as the operating system gives and takes them.

#include <QFile>
#include <QString>

#include <string>

inline std::string localText(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

inline QString qtText(const std::string& text)
{
    return QFile::decodeName(text.c_str());
}
