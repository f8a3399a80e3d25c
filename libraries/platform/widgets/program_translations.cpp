/*
 * Finds and installs the translations for a program: Qt's own from Qt's translation path, and the
 * suite's shared ones and the program's own from folders relative to the executable. The
 * translators are members, so they stay installed while the object lives.
 */
#include "platform/widgets/program_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

QStringList translationFolders()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList folders;
    // The paths are relative to the executable's folder and cleaned, so that ".." is resolved.
    for (const char* relative : {"../share/varo/translations", "../translations"})
        folders << QDir::cleanPath(programFolder.filePath(relative));
    return folders;
}

namespace {

// Loads the translation named name_<language>.qm for locale from the first
// folder that has one, and installs it.
bool install(QTranslator& translator, const QString& name, const QLocale& locale, const QStringList& folders)
{
    for (const QString& folder : folders)
        if (translator.load(locale, name, "_", folder)) return QCoreApplication::installTranslator(&translator);
    return false;
}

}  // namespace

ProgramTranslations::ProgramTranslations(const QString& program, const QLocale& locale)
{
    install(qtStandard_, "qtbase", locale, {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    const QStringList folders = translationFolders();
    install(sharedWindows_, "suite", locale, folders);
    // Only the program's own translation decides loaded(); a missing Qt or suite file goes
    // unnoticed.
    loaded_ = install(program_, program, locale, folders);
}
