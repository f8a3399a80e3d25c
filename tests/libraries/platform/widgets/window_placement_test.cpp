/*
 * Tests window placement. keptWithin moves a frame rectangle onto a screen rectangle, and
 * centreOverParent positions a real top-level widget over another. folderTitle and elideMiddle
 * build a window title with a long folder shortened in the middle.
 */
#include "platform/widgets/folder_title.h"
#include "platform/widgets/window_placement.h"

#include <QScreen>
#include <QtTest>

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void aWindowIsKeptWithinTheScreen();
    void aDialogOpensCentredOverItsParent();
    void aLongFolderIsCutInTheMiddleOfTheTitle();
};

void WindowPlacementTest::aWindowIsKeptWithinTheScreen()
{
    // Traced cases: a frame at x 2000 moves to 1366 - 800 = 566, and one at y 500 reaching below
    // the screen moves up to 768 - 600 = 168. A frame larger than the screen is cut to 1366 by
    // 768.
    const QRect screen(0, 0, 1366, 768);
    const struct {
        const char* where;
        QRect frame;
        QRect kept;
    } cases[] = {
        {"inside stays", {100, 50, 800, 600}, {100, 50, 800, 600}},
        {"on a second screen that has gone", {2000, 100, 800, 600}, {566, 100, 800, 600}},
        {"above and left of the screen", {-300, -50, 800, 600}, {0, 0, 800, 600}},
        {"larger than a smaller screen", {0, 0, 1920, 1080}, {0, 0, 1366, 768}},
        {"partly below", {200, 500, 800, 600}, {200, 168, 800, 600}},
    };
    for (const auto& c : cases) QVERIFY2(keptWithin(c.frame, screen) == c.kept, c.where);
}

void WindowPlacementTest::aDialogOpensCentredOverItsParent()
{
    QWidget parent;
    parent.setGeometry(200, 150, 400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // A window of its own, as varo's display parameters are: the desktop would put it anywhere.
    QWidget dialog(nullptr, Qt::Window);
    dialog.resize(200, 100);
    centreOverParent(dialog, parent);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint offCentre = dialog.frameGeometry().center() - parent.frameGeometry().center();
    // Up to 4 pixels off centre, summed over both axes, is accepted.
    QVERIFY2(offCentre.manhattanLength() <= 4, qPrintable(QString("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

void WindowPlacementTest::aLongFolderIsCutInTheMiddleOfTheTitle()
{
    QCOMPARE(folderTitle("VARO   V7.1", "/home/ann/sign"), QString::fromUtf8("VARO   V7.1 \u2014 /home/ann/sign"));
    // The folder is 10 + 80 + 9 = 99 characters, cut to 60 with the ellipsis in the middle. Where
    // the ellipsis falls decides which of the two endings the title has.
    const QString title = folderTitle("VARO   V7.1", "/home/ann/" + std::string(80, 'x') + "/the sign");
    QCOMPARE(title.size(), QString("VARO   V7.1 \u2014 ").size() + 60);
    QVERIFY(title.contains(QString::fromUtf8("VARO   V7.1 \u2014 /home/ann/xxx")));
    QVERIFY(title.endsWith(QString::fromUtf8("xx\u2026xxx/the sign")) || title.endsWith("xxx/the sign"));
    QVERIFY(title.contains(QChar(0x2026)));
    // Ten characters cut to five: two kept in front, the ellipsis, then two at the end.
    QCOMPARE(elideMiddle("abcdefghij", 5), QString::fromUtf8("ab\u2026ij"));
    QCOMPARE(elideMiddle("abcde", 5), QString("abcde"));
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
