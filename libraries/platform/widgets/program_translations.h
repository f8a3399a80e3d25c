#pragma once
// The language of varo's and lumo's windows: the program's translation and
// the shared windows' one for a locale, with Qt's own for its standard
// buttons, installed while this object lives. English needs none: the texts
// in the code are the English ones.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// Where the .qm files are looked for: installed beside the demo folder, then
// the build tree's translations folder.
QStringList translationFolders();

class ProgramTranslations
{
public:
    ProgramTranslations(const QString& program, const QLocale& locale);
    // Whether the program's own translation was found for the locale.
    bool loaded() const { return loaded_; }

private:
    QTranslator program_;
    QTranslator sharedWindows_;
    QTranslator qtStandard_;
    bool loaded_ = false;
};
