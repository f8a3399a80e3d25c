// lumo's main window opens where it was left in the same folder, and on a screen.

#include "editor_window.h"
#include "tests/programs/lumo/editor_rig.h"
#include "tests/programs/window_places_rig.h"

class LumoWindowPlacesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { home = std::make_unique<ConfigHome>(); }
    void theMainWindowOpensWhereItWasLeftInTheSameFolder();

private:
    std::unique_ptr<ConfigHome> home;
};

void LumoWindowPlacesTest::theMainWindowOpensWhereItWasLeftInTheSameFolder()
{
    EditorRig editor;
    editor.start("[DisplaySize]\r\nX=96\r\nY=8\r\n[DisplaySettings]\r\nTextPag=40\r\n");
    checkPlacesPerFolder("lumo", [&] { return std::make_unique<EditorWindow>(editor.core); }, *home);
}

QTEST_MAIN(LumoWindowPlacesTest)
#include "lumo_window_places_test.moc"
