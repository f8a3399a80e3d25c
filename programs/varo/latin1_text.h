#pragma once
// Texts of the settings record and the window fields are in the system's
// single-byte character set; Qt's are Unicode.

#include <QString>

#include <string>

inline QString toQString(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string fromQString(const QString& text)
{
    return text.toLatin1().toStdString();
}
