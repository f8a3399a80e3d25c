/*
 * Checks that the editor window's button captions follow the locale whose lumo translations were
 * loaded. The data function gives one row per locale with the expected captions of three buttons.
 * The test function loads the translations, starts an editor rig on a 96 by 16 display and builds
 * the window while the translations object is still alive, then compares the captions with the
 * row.
 */
#include "platform/widgets/program_translations.h"
#include "tests/programs/lumo/editor_rig.h"
#include "editor_window.h"

#include <QPushButton>
#include <QtTest>

// lumo's windows in the desktop's language: a few texts of the editor window
// with the Italian and the Greek translations loaded.
class LumoLanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void theEditorWindowSpeaksTheLocalesLanguage_data();
    void theEditorWindowSpeaksTheLocalesLanguage();
};

void LumoLanguagesTest::theEditorWindowSpeaksTheLocalesLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("deletePageCaption");
    QTest::addColumn<QString>("exitCaption");
    QTest::addColumn<QString>("playCaption");
    QTest::newRow("Italian") << "it_IT" << "Elimina pagina" << "ESCI" << "Riproduci";
    QTest::newRow("Greek") << "el_GR" << "Διαγραφή σελίδας" << "ΕΞΟΔΟΣ" << "Αναπαραγωγή";
    // The en_US row expects the untranslated captions, and the test function expects no
    // translation to load for it.
    QTest::newRow("English: no translation") << "en_US" << "Delete Page" << "EXIT" << "Play";
}

void LumoLanguagesTest::theEditorWindowSpeaksTheLocalesLanguage()
{
    QFETCH(QString, locale);
    const ProgramTranslations translations("lumo", QLocale(locale));
    // Only en_US may load nothing, so a missing Italian or Greek translation fails here rather
    // than at the caption checks.
    QCOMPARE(translations.loaded(), locale != "en_US");
    EditorRig editor;
    editor.start("[DisplaySize]\r\nX=96\r\nY=16\r\n");
    EditorWindow window(editor.core);
    // QTEST compares against the column of the current data row named by its second argument.
    QTEST(child<QPushButton>(window, "deletePageButton")->text(), "deletePageCaption");
    QTEST(child<QPushButton>(window, "exitButton")->text(), "exitCaption");
    QTEST(child<QPushButton>(window, "playButton")->text(), "playCaption");
}

QTEST_MAIN(LumoLanguagesTest)
#include "lumo_languages_test.moc"
