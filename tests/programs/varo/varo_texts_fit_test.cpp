// Every caption of varo's windows is whole, in English, Italian and Greek, at
// the windows' own size and on a 1366 x 768 screen: the main window, the
// display parameters, the communication settings and the start window.

#include "platform/start_folder.h"
#include "platform/widgets/program_translations.h"
#include "platform/widgets/start_folder_dialog.h"
#include "tests/programs/varo/window_rig.h"
#include "communication_settings_dialog.h"
#include "display_parameter_window.h"
#include "main_window.h"
#include "varo/shell/communication_settings.h"
#include "varo/shell/display_table.h"
#include "varo_desktop.h"

// After the windows: the rig brings Qt Test, whose X11 names would clash with theirs.
#include "tests/programs/texts_fit_rig.h"

#include <QtTest>

#include <filesystem>

class VaroTextsFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyCaptionIsWhole_data();
    void everyCaptionIsWhole();
};

namespace {

// The start window's questions are not asked here.
class NoAsker : public FolderAsker {
public:
    std::string existingFolder(QWidget*, const std::string&) override { return ""; }
    std::string newFolder(QWidget*, const std::string& suggestion) override { return suggestion; }
};
}  // namespace

void VaroTextsFitTest::everyCaptionIsWhole_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "en_GB";
    QTest::newRow("Italian") << "it_IT";
    QTest::newRow("Greek") << "el_GR";
}

void VaroTextsFitTest::everyCaptionIsWhole()
{
    QFETCH(QString, locale);
    const ProgramTranslations translations("varo", QLocale(locale));
    WindowRig program;
    program.windows.main.textFileCaption = " /home/ann/signs/the shop on the corner of the high street/" +
                                           std::string(60, 'x') + "/testo.txf";
    QStringList cut;
    {
        MainWindow window(program.core, program.windows, &program.files);
        cut << cutAtBothSizes(window, "main window");
        openDisplayParameterWindow(program.core.settings, program.windows.displayParameters);
        window.displayParameterWindow()->showFields();
        cut << cutAtBothSizes(*window.displayParameterWindow(), "display parameters");
        loadDialog(program.core.settings, program.windows.communicationSettings);
        window.communicationSettingsDialog()->showFields();
        cut << cutAtBothSizes(*window.communicationSettingsDialog(), "communication settings");
    }
    // The start window with a long folder, the last folder offered and a refusal shown.
    TempDir place;
    const std::string start = place.file(std::string(40, 'n') + "/" + std::string(50, 'm'));
    for (const std::string& folder : {start, place.file("demo"), place.file("last")})
        std::filesystem::create_directories(folder);
    writeFileBytes(start + "/note.txt", "taken");
    writeFileBytes(place.file("demo/Config.ini"), kVaroConfig);
    NoAsker asker;
    StartOffer offer = offerStartFolder(start, "");
    offer.lastFolder = place.file("last");
    StartFolderDialog startWindow(kVaroDesktop, start, offer, place.file("demo"), asker);
    startWindow.show();
    click(control<QPushButton>(startWindow, "newFromDemoButton"));  // the start folder is not empty: refused
    cut << cutAtBothSizes(startWindow, "start window");
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
}

QTEST_MAIN(VaroTextsFitTest)
#include "varo_texts_fit_test.moc"
