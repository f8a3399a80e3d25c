/*
 * Checks that F1 on the editor canvas opens the about box with the suite version and description,
 * and that the window's first action has the same title. It also checks that closing the box
 * leaves a page that was being edited still in editing.
 */
#include "editor_window.h"
#include "suite_version.h"
#include "tests/programs/lumo/editor_rig.h"

#include <QAction>
#include <QMessageBox>
#include <QtTest>

class LumoAboutTest : public QObject {
    Q_OBJECT
private slots:
    void f1ShowsNameVersionAndDescription();
};

void LumoAboutTest::f1ShowsNameVersionAndDescription()
{
    EditorRig editor;
    editor.start("[DisplaySize]\r\nX=96\r\nY=16\r\n");
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A page being edited stays in editing.
    QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, cellCentre(*window.canvas(), 1, CanvasField::textArea, 1));
    QCOMPARE(editor.core.canvas.state(), CanvasState::editing);
    QTest::keyClick(window.canvas(), Qt::Key_F1);
    QMessageBox* box = window.findChild<QMessageBox*>("aboutBox");
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString("About lumo"));
    QCOMPARE(box->text(), QString("lumo " SUITE_VERSION));
    QCOMPARE(box->informativeText(), QString("Edits the text pages, effects and schedule of LED message displays."));
    QCOMPARE(window.actions().front()->text(), QString("About lumo"));
    box->accept();
    QCOMPARE(editor.core.canvas.state(), CanvasState::editing);
}

QTEST_MAIN(LumoAboutTest)
#include "lumo_about_test.moc"
