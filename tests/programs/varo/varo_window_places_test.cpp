// varo's main window opens where it was left in the same folder, and on a screen.

#include "tests/programs/varo/window_rig.h"
#include "tests/programs/window_places_rig.h"
#include "main_window.h"

class VaroWindowPlacesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { home = std::make_unique<ConfigHome>(); }
    void theMainWindowOpensWhereItWasLeftInTheSameFolder();

private:
    std::unique_ptr<ConfigHome> home;
};

void VaroWindowPlacesTest::theMainWindowOpensWhereItWasLeftInTheSameFolder()
{
    WindowRig program;
    checkPlacesPerFolder(
        "varo", [&] { return std::make_unique<MainWindow>(program.core, program.windows, &program.files); }, *home);
}

QTEST_MAIN(VaroWindowPlacesTest)
#include "varo_window_places_test.moc"
