// Every caption of lumo's windows is whole, in English, Italian and Greek, at
// the windows' own size and on a 1366 x 768 screen: the editor's window, its
// dialogs and the graphic pages' window.

#include "block_dialog.h"
#include "display_select_dialog.h"
#include "editor_window.h"
#include "find_dialog.h"
#include "graphics_window.h"
#include "import_picture_dialog.h"
#include "platform/widgets/program_translations.h"
#include "tests/programs/lumo/editor_rig.h"
#include "tests/programs/texts_fit_rig.h"
#include "tests/screenshot.h"
#include "text_page_history.h"
#include "value_dialog.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

class LumoTextsFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyCaptionIsWhole_data();
    void everyCaptionIsWhole();
    void theWindowFitsALaptopScreen();
};

void LumoTextsFitTest::everyCaptionIsWhole_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "en_GB";
    QTest::newRow("Italian") << "it_IT";
    QTest::newRow("Greek") << "el_GR";
}

void LumoTextsFitTest::everyCaptionIsWhole()
{
    QFETCH(QString, locale);
    const ProgramTranslations translations("lumo", QLocale(locale));
    EditorRig editor;
    editor.start("[DisplaySize]\r\nX=96\r\nY=8\r\n[DisplaySettings]\r\nTextPag=40\r\n");
    QStringList cut;
    EditorWindow window(editor.core);
    cut << cutAtBothSizes(window, "editor window");

    DisplaySelectDialog displaySelect(editor.core, nullptr);
    displaySelect.openWindow();
    cut << cutAtBothSizes(displaySelect, "display select");
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ImportPictureDialog importPicture(picture, GraphicGeometry{20, 16});
    cut << cutAtBothSizes(importPicture, "import picture");
    ValueDialog values(nullptr);
    ItemAction request;
    request.title = "Speed";
    request.labels = {"From", "To"};
    request.reminder = "1 = slowest";
    values.openFor(request);
    cut << cutAtBothSizes(values, "effect values");
    TextPageHistory history(editor.core, nullptr);
    FindDialog find(editor.core, history, nullptr);
    find.openFor(true);
    cut << cutAtBothSizes(find, "find and replace");
    // The block dialog is a panel over the editor's window.
    window.blockDialog()->openFor(BlockOperation::copy, QPoint(10, 10));
    cut << cutAtBothSizes(window, "editor window with the block dialog");
    GraphicsWindow* graphics = GraphicsWindow::open(editor.dir.file("grafiche.rdr"), GraphicGeometry{20, 16}, &window);
    QVERIFY(graphics);
    cut << cutAtBothSizes(*graphics, "graphic pages");
    graphics->deleteLater();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
}

// On a screen of 1366 x 768 (the platform's screen set so by the picture
// script, or the offscreen default) the window opens within the screen.
void LumoTextsFitTest::theWindowFitsALaptopScreen()
{
    EditorRig editor;
    editor.start("[DisplaySize]\r\nX=96\r\nY=16\r\n[DisplaySettings]\r\nTextPag=40\r\n");
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(window.size().boundedTo(kSmallScreen).expandedTo(window.minimumSizeHint()));
    QApplication::processEvents();
    QVERIFY(window.width() <= kSmallScreen.width());
    const QStringList cut = cutCaptions(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    saveScreenshot(window, "lumo-window-1366");
}

QTEST_MAIN(LumoTextsFitTest)
#include "lumo_texts_fit_test.moc"
