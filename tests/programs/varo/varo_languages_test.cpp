/*
 * Loads varo's translations for a locale with ProgramTranslations before building the main window,
 * then reads back captions, an accessible name and a title in that language. The translations
 * object is made first and lives to the end of the slot, so the window's texts are looked up while
 * it is loaded. For en_GB nothing loads and the English texts remain. A second slot checks that
 * Qt's standard button texts follow the Italian locale as well.
 */
#include "platform/widgets/program_translations.h"
#include "tests/programs/varo/window_rig.h"
#include "main_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// varo's windows in the desktop's language: a few texts of the main window
// with the Italian and the Greek translations loaded.
class VaroLanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void theMainWindowSpeaksTheLocalesLanguage_data();
    void theMainWindowSpeaksTheLocalesLanguage();
    void qtsOwnButtonsSpeakItalian();
};

void VaroLanguagesTest::theMainWindowSpeaksTheLocalesLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("txCaption");
    QTest::addColumn<QString>("exitCaption");
    QTest::addColumn<QString>("txAccessibleName");
    QTest::addColumn<QString>("brightHighCaption");
    // Captions keep the '&' of their Alt letter; the Greek EXIT carries its letter as "(&E)" after
    // the word.
    QTest::newRow("Italian") << "it_IT" << "&TX al display" << "&ESCI" << "TX al display" << " Luminosità alta";
    QTest::newRow("Greek") << "el_GR" << "&TX προς οθόνη" << "ΕΞΟΔΟΣ (&E)" << "TX προς οθόνη" << " Υψηλή φωτεινότητα";
    QTest::newRow("English: no translation") << "en_GB" << "&TX To display" << "&EXIT" << "TX to display"
                                             << " Bright High";
}

void VaroLanguagesTest::theMainWindowSpeaksTheLocalesLanguage()
{
    QFETCH(QString, locale);
    const ProgramTranslations translations("varo", QLocale(locale));
    // Loaded for Italian and Greek, not for en_GB.
    QCOMPARE(translations.loaded(), locale != "en_GB");
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    auto* tx = window.findChild<QPushButton*>(maincontrol::txButton);
    QVERIFY(tx);
    QTEST(tx->text(), "txCaption");
    QTEST(window.findChild<QPushButton*>(maincontrol::exitButton)->text(), "exitCaption");
    QTEST(tx->accessibleName(), "txAccessibleName");
    QTEST(window.findChild<QLabel*>(maincontrol::brightHighTitle)->text(), "brightHighCaption");
}

// The standard buttons of message boxes come with Qt's own translation
// (Debian's qt6-translations-l10n, which has Italian and no Greek).
void VaroLanguagesTest::qtsOwnButtonsSpeakItalian()
{
    const ProgramTranslations translations("varo", QLocale("it_IT"));
    // Built while the Italian translations object is alive.
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QString("Annulla"));
}

QTEST_MAIN(VaroLanguagesTest)
#include "varo_languages_test.moc"
