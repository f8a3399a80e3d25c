/*
 * Drives the lumo editor's command list through its window. Help On plus a click on a command
 * field shows the list, an item with values opens a ValueDialog whose values are encoded into the
 * page's command field, and a direct code waits for Enter. Editor writes a function file, a help
 * file and a two-page text file before each test. Results are read from the text page file's
 * bytes, the canvas state, the focus and the host's beep count. The last test checks that showing
 * the lists moves neither the canvas nor the window's width.
 */
#include "command_list_widget.h"
#include "editor_window.h"
#include "value_dialog.h"
#include "tests/programs/lumo/editor_rig.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

class LumoCommandListTest : public QObject {
    Q_OBJECT
private slots:
    void valueDialogWritesTheEncodedField();
    void directCodesAreWrittenByEnterAndLostByCancel();
    void listsShowTheirLongestEntryAndMoveNothing();
};

namespace {

// A page's 16-character command field, which follows its 32-character text area in the text page
// file.
const std::string blank16(16, ' ');
const std::string pageText(32, ' ');  // text area of a 2 x 16 page

// A 2-row, 16-character monochrome display whose FUNCT. FILE lists a few
// commands; two blank pages in the text page file.
struct Editor : EditorRig {
    Editor()
    {
        // The first line has no "*", so its list item does nothing; the other three are commands.
        writeFileBytes(dir.file("funct.txt"), "EFFECTS\r\n*p0 Animation\r\n*C1 Direct code\r\n*P   Graphic\r\n");
        writeFileBytes(dir.file("help.txt"), "*P   Graphic appearance of graphic number 1 to 999\r\n*D Delay\r\n");
        start("[DisplaySize]\r\nX=96\r\nY=16\r\n[DisplaySettings]\r\nTextPag=10\r\n[Path]\r\nHelpPath=" +
              dir.file("funct.txt") + "\r\nHelp1Path=" + dir.file("help.txt") + "\r\n");
        // Written after start-up to the path the settings name, so the file holds two blank pages
        // of 32 text plus 16 command characters each.
        writeFileBytes(core.settings.textPath, pageText + blank16 + pageText + blank16);
    }
};

void clickItem(QListWidget& list, int row)
{
    // Clicks the centre of the item's rectangle in viewport coordinates.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

void typeInto(QLineEdit& field, const char* text)
{
    // Selecting everything first makes the typed text replace the field instead of adding to it.
    field.selectAll();
    QTest::keyClicks(&field, text);
}

// The command list in front after Help On and a click on slot 0's command field.
CommandListWidget* openCommandList(EditorWindow& window)
{
    // The Help button toggles; a later click turns Help Off again.
    QTest::mouseClick(child<QPushButton>(window, "helpModeButton"), Qt::LeftButton);
    QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, cellCentre(*window.canvas(), 0, CanvasField::commandField, 5));
    auto* list = child<CommandListWidget>(window, "commandList");
    return list;
}

}  // namespace

void LumoCommandListTest::valueDialogWritesTheEncodedField()
{
    Editor editor;
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    CommandListWidget* list = openCommandList(window);
    QVERIFY(list->isVisible());
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->count(), 4);

    // The list keeps the focus while it is shown; Right moves the cursor to 9.
    QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, cellCentre(*window.canvas(), 1, CanvasField::commandField, 3));
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), list);
    for (int i = 0; i < 8; ++i) QTest::keyClick(list, Qt::Key_Right);
    QCOMPARE(editor.core.canvas.edit.cursor, int16_t(9));

    // Item 1 is "*p0 Animation". Its dialog shows four of the five value fields, each set to "1".
    clickItem(*list, 1);
    ValueDialog* dialog = list->valueDialog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->objectName(), QString("Form3"));
    QCOMPARE(dialog->windowTitle(), QString("Effect values: ANIMATION"));
    QCOMPARE(QApplication::activeModalWidget(), dialog);
    QVERIFY(!list->isEnabled());
    QCOMPARE(child<QLabel>(*dialog, "titleLabel")->text(), QString("ANIMATION"));
    const char* labels[] = {"Start Graphic", "End Graphic", "Speed of seq.", "N. of repetition"};
    QLineEdit* fields[5];
    for (int i = 0; i < 5; ++i) {
        fields[i] = child<QLineEdit>(*dialog, QString("valueField%1").arg(i + 1).toLatin1().constData());
        QCOMPARE(fields[i]->isVisibleTo(dialog), i < 4);
        if (i < 4) {
            QCOMPARE(fields[i]->text(), QString("1"));
            QCOMPARE(child<QLabel>(*dialog, QString("valueLabel%1").arg(i + 1).toLatin1().constData())->text(),
                     QString(labels[i]));
        }
    }
    QVERIFY(!child<QLabel>(*dialog, "reminderLabel")->isVisibleTo(dialog));
    QCOMPARE(dialog->focusWidget(), fields[0]);

    // The end graphic before the start graphic: a beep, the dialog stays.
    const std::string before = editor.textFile();
    // Start 5 with End 4 is refused. The refusal names 5 as the lowest end, and the end field
    // keeps focus with its text selected for retyping.
    typeInto(*fields[0], "5");
    typeInto(*fields[1], "4");
    typeInto(*fields[2], "3");
    typeInto(*fields[3], "2");
    QTest::mouseClick(child<QPushButton>(*dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(editor.host.beeps, 1);
    QVERIFY(dialog->isVisible());
    QCOMPARE(editor.textFile(), before);
    auto* refusal = child<QLabel>(*dialog, "refusalLabel");
    QVERIFY(refusal->isVisible());
    QCOMPARE(refusal->text(), QString("End Graphic accepts 5 or more."));
    QCOMPARE(dialog->focusWidget(), fields[1]);
    QCOMPARE(fields[1]->selectedText(), QString("4"));

    typeInto(*fields[1], "12");
    QTest::mouseClick(child<QPushButton>(*dialog, "okButton"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    // Start 5, end 12, speed 3 and 2 repetitions encode as "p0" followed by "005", "012", "3" and
    // "2" after six blanks, filling the 16 characters. They land in slot 0's field, where the list
    // was opened.
    const std::string animation = "      p0005012" "32";
    QCOMPARE(editor.textFile(), pageText + animation + pageText + blank16);
    QVERIFY(list->isVisible());
    QVERIFY(list->isEnabled());
    QCOMPARE(editor.core.canvas.state(), CanvasState::editing);
    // While the list is shown, the canvas stays in editing and the exit button stays disabled.
    QCOMPARE(editor.core.canvas.edit.cursor, int16_t(1));
    QVERIFY(!child<QPushButton>(window, "exitButton")->isEnabled());

    // Escape closes the list; the written page stays.
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!list->isVisible());
    QCOMPARE(editor.core.canvas.state(), CanvasState::idle);
    QVERIFY(child<QPushButton>(window, "exitButton")->isEnabled());
    QCOMPARE(editor.core.canvas.shownCommand(0), animation);
    QCOMPARE(editor.host.beeps, 1);
}

void LumoCommandListTest::directCodesAreWrittenByEnterAndLostByCancel()
{
    Editor editor;
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    CommandListWidget* list = openCommandList(window);

    // Items without "*" do nothing; a direct code and Space wait for Enter.
    clickItem(*list, 0);
    clickItem(*list, 2);
    QTest::keyClick(list, Qt::Key_Space);
    QTest::keyClick(list, Qt::Key_Left);
    QCOMPARE(editor.core.canvas.edit.currentCommand, "C1" + blank16.substr(2));
    QCOMPARE(editor.core.canvas.edit.cursor, int16_t(3));
    QCOMPARE(editor.textFile(), pageText + blank16 + pageText + blank16);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!list->isVisible());
    QCOMPARE(editor.core.canvas.state(), CanvasState::idle);
    QCOMPARE(editor.textFile(), pageText + "C1" + blank16.substr(2) + pageText + blank16);

    // Cancel in the value dialog ends the editing: the direct code is lost.
    QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, cellCentre(*window.canvas(), 1, CanvasField::commandField, 1));
    QVERIFY(list->isVisible());
    // Item 3 opens the value dialog. Cancel hides and disables the list, blanks slot 1's field,
    // leaves the file unchanged and moves the focus to the page scroll bar.
    clickItem(*list, 2);
    clickItem(*list, 3);
    ValueDialog* dialog = list->valueDialog();
    QCOMPARE(child<QLabel>(*dialog, "titleLabel")->text(), QString("GRAPHIC APPEARANCE"));
    QTest::mouseClick(child<QPushButton>(*dialog, "cancelButton"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!list->isVisible());
    QVERIFY(!list->isEnabled());
    QCOMPARE(editor.core.canvas.state(), CanvasState::idle);
    QCOMPARE(editor.core.canvas.shownCommand(1), blank16);
    QCOMPARE(editor.textFile(), pageText + "C1" + blank16.substr(2) + pageText + blank16);
    QCOMPARE(window.focusWidget(), child<QScrollBar>(window, "pageScrollBar"));

    // With Help Off a command field is typed on the canvas; the list stays hidden.
    QTest::mouseClick(child<QPushButton>(window, "helpModeButton"), Qt::LeftButton);
    QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, cellCentre(*window.canvas(), 1, CanvasField::commandField, 1));
    QVERIFY(!list->isVisible());
    QTest::keyClicks(window.canvas(), "D5");
    QTest::keyClick(window.canvas(), Qt::Key_Return);
    QCOMPARE(editor.textFile(), pageText + "C1" + blank16.substr(2) + pageText + "D5" + blank16.substr(2));
}

void LumoCommandListTest::listsShowTheirLongestEntryAndMoveNothing()
{
    Editor editor;
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The canvas origin in window coordinates, compared against its first value after each list is
    // shown and hidden.
    auto where = [&window] { return window.canvas()->mapTo(&window, QPoint(0, 0)); };
    const QPoint canvasAt = where();
    const int windowWidth = window.width();

    auto* helpList = child<QListWidget>(window, "helpList");
    QTest::mouseClick(child<QPushButton>(window, "helpListButton"), Qt::LeftButton);
    QVERIFY(helpList->isVisible());
    // The viewport must be at least as wide as the longest help line.
    QVERIFY(helpList->viewport()->width() >=
            helpList->fontMetrics().horizontalAdvance("*P   Graphic appearance of graphic number 1 to 999"));
    QCOMPARE(where(), canvasAt);
    QCOMPARE(window.width(), windowWidth);
    QTest::keyClick(helpList, Qt::Key_Escape);
    QVERIFY(!helpList->isVisible());

    CommandListWidget* list = openCommandList(window);
    QVERIFY(list->isVisible());
    QVERIFY(list->viewport()->width() >= list->fontMetrics().horizontalAdvance("*C1 Direct code"));
    // The command list opens at the same left edge as the help list.
    QCOMPARE(list->mapTo(&window, QPoint(0, 0)).x(), helpList->mapTo(&window, QPoint(0, 0)).x());
    QCOMPARE(where(), canvasAt);
    QCOMPARE(window.width(), windowWidth);
    QTest::keyClick(list, Qt::Key_Escape);
    QCOMPARE(where(), canvasAt);
}

QTEST_MAIN(LumoCommandListTest)
#include "lumo_command_list_test.moc"
