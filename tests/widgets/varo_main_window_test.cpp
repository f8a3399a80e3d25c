/*
 * Drives the main window against a core whose serial library opens an in-memory line. The first
 * test checks that the status panel draws a character in its last grid cell and that a click
 * clears it. The second checks that closing the window writes Config.ini and leaves the line
 * closed. Each test builds a fresh Program and runs startUp on a temporary directory before it
 * constructs the window.
 */
#include "platform/serial/memory_line.h"
#include "platform/virtual_host.h"
#include "tests/test_support.h"
#include "varo/shell/main_window.h"
#include "varo/shell/status_panel_widget.h"

#include <QFontMetrics>
#include <QImage>
#include <QtTest>

#include <unistd.h>

class VaroMainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void statusPanelPaintsTheGridAndAClickClearsIt();
    void closingSavesTheSettings();
};

namespace {

// Members are built in declaration order, so line and sio exist before core binds to sio and host.
// Every open returns a backend over the same shared line, so a test can read line->open
// afterwards.
struct Program {
    std::shared_ptr<MemoryLine> line = std::make_shared<MemoryLine>();
    SerialLibrary sio{[this](const std::string&) {
        OpenResult result;
        result.backend = makeMemoryBackend(line);
        return result;
    }};
    VirtualHost host;
    VaroCore core{sio, host};
    VaroWindows windows;
};

// Scans the rectangle including its right and bottom edges and counts a pixel as dark when its
// gray value is below 128; an empty rectangle gives false.
bool hasDarkPixel(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}

}  // namespace

void VaroMainWindowTest::statusPanelPaintsTheGridAndAClickClearsIt()
{
    TempDir dir;
    Program program;
    startUp(program.core, program.windows, dir.path());
    MainWindow window(program.core, program.windows);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.objectName(), QString("Form1"));
    QCOMPARE(window.windowTitle(), QString("VARO   V7.1"));

    StatusPanelWidget* panel = window.statusPanel();
    QSize cell = panel->cellSize();
    // The panel must hold at least 77 x 9 cells, so column 76 and row 8 used below are its last
    // cell.
    QVERIFY(panel->width() >= 77 * cell.width());
    QVERIFY(panel->height() >= 9 * cell.height());

    program.core.panel.clear();
    program.core.panel.printAt("#", 76, 8);
    QImage picture = panel->grab().toImage();
    // The last cell is placed 4 pixels in from the right and bottom edges, matching the 4-pixel
    // inset of the first-cell check at (4, 4).
    QRect lastCell(panel->width() - 4 - cell.width(), panel->height() - 4 - cell.height(), cell.width(),
                   cell.height());
    QVERIFY(hasDarkPixel(picture, lastCell));
    QVERIFY(!hasDarkPixel(picture, QRect(4, 4, cell.width(), cell.height())));

    // The point (10, 10) falls inside the first cell. The click is expected to empty row 8 and
    // repaint without the character.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(8)), QString());
    QVERIFY(!hasDarkPixel(panel->grab().toImage(), lastCell));
    window.hide();
}

void VaroMainWindowTest::closingSavesTheSettings()
{
    TempDir dir;
    // getcwd with a null buffer allocates the result, which is freed after chdir restores the
    // directory at the end.
    char* previous = getcwd(nullptr, 0);
    Program program;
    startUp(program.core, program.windows, dir.path());
    program.windows.main.Text1 = "42";
    {
        MainWindow window(program.core, program.windows);
        window.show();
        // The enclosing block destroys the window right after close, so the file check below runs
        // once the window is gone.
        window.close();
    }
    // Text1 is saved under DisplayNum with CRLF line ends.
    QVERIFY(readFileBytes(dir.file("Config.ini")).find("DisplayNum=42\r\n") != std::string::npos);
    QVERIFY(!program.line->open);
    [[maybe_unused]] int rc = chdir(previous);
    free(previous);
}

QTEST_MAIN(VaroMainWindowTest)
#include "varo_main_window_test.moc"
