/*
 * Drives the editor window's page operations through its buttons and checks the text file's bytes
 * and what the canvas shows. Each test builds an Editor rig: a one-row 96 by 8 display of 40 pages
 * whose file starts with eight 32-byte pages a to h. Answers for input boxes and warnings are
 * queued on the rig's host and dialogs before the click, because the operation takes them while it
 * runs. The block dialog is one object reused by Copy Block, Delete Block and Print, and it keeps
 * its field values between them.
 */
#include "block_dialog.h"
#include "editor_window.h"
#include "tests/programs/lumo/editor_rig.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

class LumoPageOperationsTest : public QObject {
    Q_OBJECT
private slots:
    void inputBoxOperationsChangeTheFileAndTheCanvas();
    void blockDialogCopiesAndKeepsItsFields();
    void makeTextFileShowsTheNewPath();
    void makeTextFileCompletesAndChecksTheName();
    void blockDialogTakesEnterAsOk();
};

namespace {

// Pages of 16 characters in one row: page k holds its letter in the text area
// and the capital letter in the command field.
std::string page(int k)
{
    // Each page is 32 bytes, 16 lowercase letters then 16 capitals; page(3) is 16 'c' followed by
    // 16 'C'.
    return std::string(16, static_cast<char>('a' + k - 1)) + std::string(16, static_cast<char>('A' + k - 1));
}

std::string pages(std::initializer_list<int> numbers)
{
    std::string bytes;
    // Number 0 gives a blank 32-byte page, as Delete Block leaves it.
    for (int k : numbers) bytes += k == 0 ? std::string(32, ' ') : page(k);
    return bytes;
}

struct Editor : EditorRig {
    Editor()
    {
        // The settings are started first because the text path is read from the settings that
        // start produces.
        start("[DisplaySize]\r\nX=96\r\nY=8\r\n[DisplaySettings]\r\nTextPag=40\r\n");
        writeFileBytes(core.settings.textPath, pages({1, 2, 3, 4, 5, 6, 7, 8}));
    }
};

void click(const QWidget& window, const char* name)
{
    QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton);
}

void retype(QLineEdit* field, const char* text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    // Ctrl+A selects the whole text so the typed text replaces it instead of being added to it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

}  // namespace

void LumoPageOperationsTest::inputBoxOperationsChangeTheFileAndTheCanvas()
{
    Editor editor;
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const std::string& textPath = editor.core.settings.textPath;

    // The first answer, 41, is above the 40 pages, and a second prompt with the same title
    // follows; the page erased is the one from the second answer.
    editor.host.inputAnswers = {"41", "1"};
    click(window, "erasePageButton");
    // Erasing page 1 shifts the rest up: seven pages remain and 33 blank pages pad the file to 40.
    QCOMPARE(readFileBytes(textPath), pages({2, 3, 4, 5, 6, 7, 8}) + std::string(33 * 32, ' '));
    QCOMPARE(editor.core.canvas.shownText(0), std::string(16, 'b'));
    QCOMPARE(editor.host.inputTitles, (std::vector<std::string>{"ERASE PAGE ", "ERASE PAGE "}));

    editor.host.inputAnswers = {"5"};
    click(window, "goToPageButton");
    // The scroll bar counts from 0, so page 5 is value 4; after the erase, page 5 holds the letter
    // f.
    QCOMPARE(child<QScrollBar>(window, "pageScrollBar")->value(), 4);
    QCOMPARE(editor.core.canvas.view.firstPage, int16_t(5));
    QCOMPARE(editor.core.canvas.shownText(0), std::string(16, 'f'));

    editor.host.inputAnswers = {"6"};
    // With page 5 at the top, page 6 is in slot 1; its record is bytes 160 to 191, where the 16
    // 'g' stay and the capitals become spaces.
    click(window, "deleteCommandPageButton");
    QCOMPARE(editor.core.canvas.shownCommand(1), std::string(16, ' '));
    QCOMPARE(readFileBytes(textPath).substr(160, 32), std::string(16, 'g') + std::string(16, ' '));
}

void LumoPageOperationsTest::blockDialogCopiesAndKeepsItsFields()
{
    Editor editor;
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    BlockDialog* dialog = window.blockDialog();
    QCOMPARE(dialog->objectName(), QString("Frame1"));
    auto* destination = child<QLineEdit>(*dialog, "destinationField");
    QVERIFY(!dialog->isVisible());

    click(window, "copyBlockButton");
    QVERIFY(dialog->isVisible());
    QCOMPARE(child<QLabel>(*dialog, "blockCaption")->text(), QString("Copy a block of pages"));
    QCOMPARE(child<QLabel>(*dialog, "blockPrompt")->text(), QString("Enter a value from 1 to 40"));
    QVERIFY(destination->isVisible());
    // While the dialog is open the canvas and the print button are disabled, and OK enables both
    // again.
    QVERIFY(!window.canvas()->isEnabled());
    QVERIFY(!child<QPushButton>(window, "printButton")->isEnabled());
    // The start field already holds 1 before anything is typed.
    QCOMPARE(child<QLineEdit>(*dialog, "startPageField")->text(), QString("1"));
    retype(child<QLineEdit>(*dialog, "endPageField"), "2");
    retype(destination, "7");
    click(*dialog, "blockOkButton");
    QVERIFY(!dialog->isVisible());
    QVERIFY(window.canvas()->isEnabled());
    QVERIFY(child<QPushButton>(window, "printButton")->isEnabled());
    // Copying pages 1 to 2 onto destination 7 overwrites pages 7 and 8 and leaves pages 1 to 6 as
    // they were.
    QCOMPARE(readFileBytes(editor.core.settings.textPath), pages({1, 2, 3, 4, 5, 6, 1, 2}));

    // Delete Block hides the destination and keeps the numbers typed before.
    click(window, "deleteBlockButton");
    QCOMPARE(child<QLabel>(*dialog, "blockCaption")->text(), QString("Erase a block of pages"));
    QVERIFY(!destination->isVisible());
    QCOMPARE(child<QLineEdit>(*dialog, "endPageField")->text(), QString("2"));
    click(*dialog, "blockCancelButton");
    QVERIFY(!dialog->isVisible());
    QCOMPARE(readFileBytes(editor.core.settings.textPath), pages({1, 2, 3, 4, 5, 6, 1, 2}));
    // isVisibleTo checks the field itself inside the hidden dialog, so this shows that cancelling
    // makes the destination field visible again for the next operation.
    QVERIFY(destination->isVisibleTo(dialog));

    click(window, "deleteBlockButton");
    click(*dialog, "blockOkButton");
    // OK with the kept values 1 and 2 blanks pages 1 and 2 in place; unlike Erase Page, the later
    // pages do not move.
    QCOMPARE(readFileBytes(editor.core.settings.textPath), pages({0, 0, 3, 4, 5, 6, 1, 2}));
    QCOMPARE(editor.core.canvas.shownText(0), std::string(16, ' '));

    click(window, "printButton");
    QCOMPARE(child<QLabel>(*dialog, "blockCaption")->text(), QString("Print pages"));
    QCOMPARE(child<QLabel>(*dialog, "blockPrompt")->text(), QString("Insert a value from 1 to  40"));
    click(*dialog, "blockCancelButton");
}

void LumoPageOperationsTest::makeTextFileShowsTheNewPath()
{
    Editor editor;
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const std::string newFile = editor.dir.file("fresh.img");
    // The warning is answered yes before the path is asked for; the new file holds 40 blank
    // 32-byte pages and the canvas shows it.
    editor.dialogs.warningAnswers = {true};
    editor.host.inputAnswers = {newFile};
    click(window, "makeTextFileButton");
    QCOMPARE(child<QLabel>(window, "textPathLabel")->text(), QString::fromStdString(newFile));
    QCOMPARE(readFileBytes(newFile), std::string(40 * 32, ' '));
    QCOMPARE(editor.core.canvas.shownText(0), std::string(16, ' '));
}

void LumoPageOperationsTest::makeTextFileCompletesAndChecksTheName()
{
    Editor editor;
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    editor.dialogs.warningAnswers = {true};
    // The proposed ".img" as it stands, then a bare name.
    editor.host.inputAnswers = {std::string(".img"), std::string("shop")};
    editor.host.messages.clear();
    click(window, "makeTextFileButton");
    // The unchanged ".img" is refused with this one message and the name is asked for again; the
    // bare "shop" gets the .img ending and is placed in the rig's directory.
    QCOMPARE(editor.host.messages,
             std::vector<std::string>{"\".img\" names no file: type a name such as pages.img"});
    const std::string made = editor.dir.file("shop.img");
    QCOMPARE(editor.core.settings.textPath, made);
    QCOMPARE(child<QLabel>(window, "textPathLabel")->text(), QString::fromStdString(made));
    QCOMPARE(readFileBytes(made), std::string(40 * 32, ' '));

    // A page typed into the new file is shown after a redraw.
    QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, cellCentre(*window.canvas(), 0, CanvasField::textArea, 1));
    QTest::keyClicks(window.canvas(), "SEEN");
    QTest::keyClick(window.canvas(), Qt::Key_Return);
    // redrawPages is called directly before shownText is read, so the check does not wait on a
    // scheduled repaint.
    editor.core.canvas.redrawPages();
    QCOMPARE(editor.core.canvas.shownText(0), "SEEN" + std::string(12, ' '));
}

void LumoPageOperationsTest::blockDialogTakesEnterAsOk()
{
    Editor editor;
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    BlockDialog* dialog = window.blockDialog();
    click(window, "copyBlockButton");
    retype(child<QLineEdit>(*dialog, "endPageField"), "2");
    auto* destination = child<QLineEdit>(*dialog, "destinationField");
    retype(destination, "7");
    // Return in the destination field works as OK.
    QTest::keyClick(destination, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(readFileBytes(editor.core.settings.textPath), pages({1, 2, 3, 4, 5, 6, 1, 2}));

    click(window, "deleteBlockButton");
    // Keypad Enter in the start field also works as OK, using the values kept from the copy, pages
    // 1 to 2.
    QTest::keyClick(child<QLineEdit>(*dialog, "startPageField"), Qt::Key_Enter);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(readFileBytes(editor.core.settings.textPath), pages({0, 0, 3, 4, 5, 6, 1, 2}));
}

QTEST_MAIN(LumoPageOperationsTest)
#include "lumo_page_operations_test.moc"
