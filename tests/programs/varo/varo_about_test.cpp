/*
 * Checks what varo shows about itself. Pressing F1 twice on the main window must leave one message
 * box named "aboutBox", with the program name, suite version, description and an icon, and the
 * window must offer the same action as its only context menu entry. presentProgram with the
 * desktop entry must set the application name, version and desktop file name, and a window icon
 * with two sizes.
 */
#include "platform/widgets/program_look.h"
#include "suite_version.h"
#include "tests/programs/varo/window_rig.h"
#include "main_window.h"
#include "varo_desktop.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QtTest>

class VaroAboutTest : public QObject {
    Q_OBJECT
private slots:
    void f1ShowsNameVersionAndDescriptionOnce();
    void theProgramPresentsItsVersionDesktopEntryAndIcon();
};

void VaroAboutTest::f1ShowsNameVersionAndDescriptionOnce()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    // The second F1 must not open a second box; the count below checks it.
    QTest::keyClick(&window, Qt::Key_F1);
    const QList<QMessageBox*> boxes = window.findChildren<QMessageBox*>("aboutBox");
    QCOMPARE(boxes.size(), 1);
    QMessageBox* box = boxes.front();
    QCOMPARE(box->windowTitle(), QString("About varo"));
    QCOMPARE(box->text(), QString("varo " SUITE_VERSION));
    QCOMPARE(box->informativeText(),
             QString("Sends text pages, graphic pages, time settings and schedules to LED message displays."));
    QVERIFY(!box->iconPixmap().isNull());
    // The window's own controls stay as they were; the same action is in its context menu.
    QCOMPARE(window.contextMenuPolicy(), Qt::ActionsContextMenu);
    // The window's only action is the About action, which also makes it the only context menu
    // entry.
    QCOMPARE(window.actions().size(), 1);
    QCOMPARE(window.actions().front()->text(), QString("About varo"));
    // Closes the box so it does not outlive the test.
    box->accept();
}

void VaroAboutTest::theProgramPresentsItsVersionDesktopEntryAndIcon()
{
    presentProgram(kVaroDesktop);
    QCOMPARE(QCoreApplication::applicationName(), QString("varo"));
    QCOMPARE(QCoreApplication::applicationVersion(), QString(SUITE_VERSION));
    QCOMPARE(QGuiApplication::desktopFileName(), QString("varo"));
    // No icon theme holds varo here: the icon built into the program.
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    // The built-in icon offers exactly 64 and 256 pixel sizes, in that order.
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(64, 64), QSize(256, 256)}));
}

QTEST_MAIN(VaroAboutTest)
#include "varo_about_test.moc"
