// lumo as an editor: undo and redo of every kind of edit, the clipboard, find
// and replace, two editors on one file, the keyboard, lists that keep the
// window's size.

#include "editor_window.h"
#include "find_dialog.h"
#include "page_preview_widget.h"
#include "popup_list_widget.h"
#include "text_page_history.h"
#include "tests/programs/lumo/editor_rig.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Each private slot is one test function. Every one builds its own editor on the three-page file,
// so no test depends on another.
class LumoEditingTest : public QObject {
    Q_OBJECT
private slots:
    void undoAndRedoOfEachKindOfEdit();
    void typingIsUndoneStepByStepWhileEditing();
    void cutCopyAndPasteBetweenPages();
    void findAndReplaceAcrossPages();
    void twoEditorsOnOneFileLoseNothing();
    void undoAfterAnotherProgramsWriteAsksFirst();
    void theKeyboardReachesAndMovesThroughThePages();
    void dialogsTakeTabInReadingOrderAndEscapeAsCancel();
    void longListLinesKeepTheWindowsWidth();
    void thePreviewShowsTheCurrentPageAtItsZoom();
};

namespace {

// Pages of 16 characters in one row: page k holds its letter in the text area
// and the capital letter in the command field; 0 is a blank page.
std::string page(int k)
{
    // Each record is 32 bytes: 16 text cells, then 16 command cells. Page 0 is 32 spaces.
    if (k == 0) return std::string(32, ' ');
    // For example, page(2) gives 16 'b' followed by 16 'B'.
    return std::string(16, static_cast<char>('a' + k - 1)) + std::string(16, static_cast<char>('A' + k - 1));
}

std::string pages(std::initializer_list<int> numbers)
{
    // Records are simply concatenated, so pages({1, 2, 3}) is 96 bytes with page k at offset
    // (k-1)*32.
    std::string bytes;
    for (int k : numbers) bytes += page(k);
    return bytes;
}

// A record of 16 x 1 from its text and command field.
std::string record(const std::string& text, const std::string& command)
{
    // Both parts must be at most 16 characters. record("XY", "") gives "XY", 14 spaces, then 16
    // spaces.
    return text + std::string(16 - text.size(), ' ') + command + std::string(16 - command.size(), ' ');
}

// The display size and TextPag are the only settings these tests need. The display-size values are
// the same 96 x 8 that the preview test checks.
const char* const oneRowConfig = "[DisplaySize]\r\nX=96\r\nY=8\r\n[DisplaySettings]\r\nTextPag=40\r\n";

struct Editor : EditorRig {
    explicit Editor(const std::string& config = oneRowConfig)
    {
        // The config is written first, so the text file below goes to the path the settings now
        // name.
        start(config);
        // Every test starts from pages 1, 2 and 3, unless it overwrites the file itself.
        writeFileBytes(core.settings.textPath, pages({1, 2, 3}));
    }
};

// The window shown with the focus on its canvas.
struct Window {
    explicit Window(EditorCore& core) : window(core)
    {
        // The window must be active before keys are sent, or the clicks would not reach the
        // canvas.
        window.show();
        if (!QTest::qWaitForWindowActive(&window)) qFatal("the window did not show");
        window.canvas()->setFocus();
    }

    // Actions are looked up by object name, so a renamed action makes the helper fail rather than
    // silently do nothing.
    void trigger(const char* action) { child<QAction>(window, action)->trigger(); }

    void edit(int slot, CanvasField field = CanvasField::textArea)
    {
        // A click in a slot's cell starts editing that slot's page in the chosen field.
        QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, cellCentre(*window.canvas(), slot, field, 1));
    }

    EditorWindow window;
};

// Another program writes the file; its modification time moves on.
void writeUnder(const std::string& path, const std::string& bytes)
{
    writeFileBytes(path, bytes);
    // Both access and modification time are set to a fixed stamp, far from the moment the editor
    // wrote the file during the test. A check by modification time therefore sees a change.
    const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

}  // namespace

void LumoEditingTest::undoAndRedoOfEachKindOfEdit()
{
    struct EditCase {
        const char* name;
        std::function<void(Editor&, Window&)> edit;
        // The expected bytes hold for the edit itself and again after every redo.
        std::string after;  // the file after the edit and after each redo
    };
    const EditCase cases[] = {
        {"typing and Enter",
         [](Editor&, Window& shown) {
             shown.edit(1);
             // Typing overwrites cells, so "XY" replaces the first two 'b' of page 2 instead of
             // pushing them along.
             QTest::keyClicks(shown.window.canvas(), "XY");
             QTest::keyClick(shown.window.canvas(), Qt::Key_Return);
         },
         pages({1}) + record("XY" + std::string(14, 'b'), std::string(16, 'B')) + pages({3})},
        {"command field",
         [](Editor&, Window& shown) {
             shown.edit(0, CanvasField::commandField);
             QTest::keyClicks(shown.window.canvas(), "D5");
             QTest::keyClick(shown.window.canvas(), Qt::Key_Return);
         },
         record(std::string(16, 'a'), "D5" + std::string(14, 'A')) + pages({2, 3})},
        {"Insert Page",
         [](Editor& editor, Window& shown) {
             // The scripted host answers the page-number question with "2", so the blank page
             // lands before page 2.
             editor.host.inputAnswers = {"2"};
             shown.trigger("insertPageButtonKey");
         },
         pages({1, 0, 2, 3}) + std::string(36 * 32, ' ')},
        {"Erase Page",
         [](Editor& editor, Window& shown) {
             editor.host.inputAnswers = {"1"};
             QTest::mouseClick(child<QPushButton>(shown.window, "erasePageButton"), Qt::LeftButton);
         },
         pages({2, 3}) + std::string(38 * 32, ' ')},
        {"Delete Page",
         [](Editor& editor, Window& shown) {
             editor.host.inputAnswers = {"3"};
             QTest::mouseClick(child<QPushButton>(shown.window, "deletePageButton"), Qt::LeftButton);
         },
         pages({1, 2}) + record("", std::string(16, 'C'))},
        {"Copy Block",
         [](Editor&, Window& shown) {
             QTest::mouseClick(child<QPushButton>(shown.window, "copyBlockButton"), Qt::LeftButton);
             child<QLineEdit>(shown.window, "startPageField")->setText("1");
             child<QLineEdit>(shown.window, "endPageField")->setText("2");
             child<QLineEdit>(shown.window, "destinationField")->setText("4");
             QTest::mouseClick(child<QPushButton>(shown.window, "blockOkButton"), Qt::LeftButton);
         },
         pages({1, 2, 3, 1, 2})},
        {"Replace All",
         [](Editor&, Window& shown) {
             FindDialog* find = shown.window.findDialog();
             find->openFor(true);
             find->setFindText("bbb");
             find->setReplacement("Q");
             find->replaceAll();
             find->close();
         },
         pages({1}) + record("QQQQQb", std::string(16, 'B')) + pages({3})},
    };
    for (const EditCase& c : cases) {
        Editor editor;
        Window shown(editor.core);
        const std::string before = editor.textFile();
        c.edit(editor, shown);
        // The failure message carries the case name and the file actually written.
        QVERIFY2(editor.textFile() == c.after, (c.name + (": " + editor.textFile())).c_str());
        // Two rounds show that undo and redo can alternate more than once and always land on the
        // same bytes.
        for (int round = 0; round < 2; ++round) {
            shown.trigger("undoAction");
            QVERIFY2(editor.textFile() == before, c.name);
            shown.trigger("redoAction");
            QVERIFY2(editor.textFile() == c.after, c.name);
        }
        // Undoing and redoing the editor's own edits must never raise the question meant for
        // writes by another program.
        QVERIFY2(editor.dialogs.conflicts.empty(), c.name);
    }
}

void LumoEditingTest::typingIsUndoneStepByStepWhileEditing()
{
    Editor editor;
    Window shown(editor.core);
    shown.edit(0);
    QTest::keyClicks(shown.window.canvas(), "XYZ");
    // Insert puts a blank cell at the cursor, pushing the row right so the last 'a' falls off:
    // "XYZ aaaaaaaaaaaa".
    QTest::keyClick(shown.window.canvas(), Qt::Key_Insert);
    const PageEditor& canvas = editor.core.canvas;
    // Each undo takes back one step, newest first: the inserted blank, then Z, Y and X, each
    // restoring the 'a' it covered.
    const std::string steps[] = {"XYZaaaaaaaaaaaaa", "XYaaaaaaaaaaaaaa", "Xaaaaaaaaaaaaaaa", std::string(16, 'a')};
    QCOMPARE(canvas.edit.currentText, "XYZ aaaaaaaaaaaa");
    for (const std::string& text : steps) {
        shown.trigger("undoAction");
        QCOMPARE(canvas.edit.currentText, text);
    }
    shown.trigger("redoAction");
    QCOMPARE(canvas.edit.currentText, std::string("Xaaaaaaaaaaaaaaa"));
    // Undo and redo while editing touch only the canvas; the file still holds the original three
    // pages.
    QCOMPARE(editor.textFile(), pages({1, 2, 3}));  // nothing written before Enter
    QTest::keyClick(shown.window.canvas(), Qt::Key_Return);
    // Return writes the state that redo restored, a single X.
    QCOMPARE(editor.textFile(), record("X" + std::string(15, 'a'), std::string(16, 'A')) + pages({2, 3}));
    // The steps of the page written are one step now.
    shown.trigger("undoAction");
    QCOMPARE(editor.textFile(), pages({1, 2, 3}));

    // Going on to the next page leaves the typing of the last one behind.
    shown.edit(0);
    QTest::keyClicks(shown.window.canvas(), "Q");
    // PageDown moves the edit to page 2. The following undo therefore works on page 2, which still
    // shows its text as read.
    QTest::keyClick(shown.window.canvas(), Qt::Key_PageDown);
    shown.trigger("undoAction");
    QCOMPARE(editor.core.canvas.edit.currentText, std::string(16, 'b'));
}

void LumoEditingTest::cutCopyAndPasteBetweenPages()
{
    Editor editor;
    Window shown(editor.core);
    QWidget* canvas = shown.window.canvas();
    shown.edit(0);
    // Two Shift+Right presses from the first cell select three cells, the starting cell included,
    // as the "aaa" on the clipboard shows.
    QTest::keyClick(canvas, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(canvas, Qt::Key_Right, Qt::ShiftModifier);
    shown.trigger("cutAction");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("aaa"));
    // Cut blanks the cells instead of closing the gap, so the rest of the row keeps its place.
    QCOMPARE(editor.core.canvas.edit.currentText, "   " + std::string(13, 'a'));
    QTest::keyClick(canvas, Qt::Key_PageDown);  // page 1 written, page 2 edited
    QCOMPARE(editor.core.canvas.edit.currentSlot, 1);
    QTest::keyClick(canvas, Qt::Key_End);
    // End then Left puts the cursor on cell 15, leaving two cells for three pasted characters.
    QTest::keyClick(canvas, Qt::Key_Left);
    shown.trigger("pasteAction");
    QCOMPARE(editor.host.beeps, 1);  // the third character found no cell
    QTest::keyClick(canvas, Qt::Key_Return);
    // Page 1 holds the cut, and page 2 ends with the two pasted 'a'.
    QCOMPARE(editor.textFile(), record("   " + std::string(13, 'a'), std::string(16, 'A')) +
                                    record(std::string(14, 'b') + "aa", std::string(16, 'B')) + pages({3}));

    // Text from another program comes in as plain characters.
    QGuiApplication::clipboard()->setText("Hi\nyo");
    shown.edit(2);
    shown.trigger("pasteAction");
    // Only "Hi" lands in the one-row page. Nothing after the line break appears, and the rest of
    // the row keeps its 'c'.
    QCOMPARE(editor.core.canvas.edit.currentText, "Hiccccccccccccc" + std::string("c"));
    QTest::keyClick(canvas, Qt::Key_Escape);
}

void LumoEditingTest::findAndReplaceAcrossPages()
{
    Editor editor;
    writeFileBytes(editor.core.settings.textPath,
                   record("SALE", "") + record("", "") + record("NO SALE SALE XY", "SALE") + record("x", ""));
    Window shown(editor.core);
    shown.trigger("findAction");
    FindDialog* find = shown.window.findDialog();
    QVERIFY(find->isVisible());
    QCOMPARE(find->windowTitle(), QString("Find in the pages"));
    QTest::keyClicks(find->focusWidget(), "SALE");
    QTest::keyClick(find->focusWidget(), Qt::Key_Return);  // Find All, the default
    auto* results = child<QListWidget>(*find, "findResults");
    // Matches are listed one each: page 1's single match and page 3's two. That is three, with the
    // command field not counted.
    QCOMPARE(results->count(), 3);  // the command field is no text
    QCOMPARE(results->item(0)->text(), QString("page 1, row 1: SALE"));
    QCOMPARE(results->item(2)->text(), QString("page 3, row 1: NO SALE SALE XY"));
    QCOMPARE(editor.core.canvas.view.firstPage, int16_t(1));
    shown.trigger("findNextAction");  // F3
    QCOMPARE(results->currentRow(), 1);
    QCOMPARE(editor.core.canvas.view.firstPage, int16_t(3));
    shown.trigger("findNextAction");
    shown.trigger("findNextAction");
    // Two more presses of F3 pass row 2 and wrap round to row 0.
    QCOMPARE(results->currentRow(), 0);

    shown.trigger("replaceAction");  // Ctrl+H
    QCOMPARE(find->windowTitle(), QString("Replace in the pages"));
    find->setReplacement("DEAL!");
    QTest::mouseClick(child<QPushButton>(*find, "replaceAllButton"), Qt::LeftButton);
    // "DEAL!" is one character longer than "SALE". Page 3's first replacement fills the row to
    // exactly 16 cells ("NO DEAL! SALE XY"), so the second would need 17 and is left as it is.
    QCOMPARE(child<QLabel>(*find, "findStatus")->text(), QString("2 replaced; 1 left: the row has no room for the longer text"));
    const std::string replaced = record("DEAL!", "") + record("", "") + record("NO DEAL! SALE XY", "SALE") + record("x", "");
    QCOMPARE(editor.textFile(), replaced);
    // The whole replace-all undoes as a single step.
    shown.trigger("undoAction");  // one step
    QCOMPARE(editor.textFile(), record("SALE", "") + record("", "") + record("NO SALE SALE XY", "SALE") + record("x", ""));
    shown.trigger("redoAction");
    QCOMPARE(editor.textFile(), replaced);
    // Escape hides the dialog.
    QTest::keyClick(find, Qt::Key_Escape);
    QVERIFY(!find->isVisible());
}

void LumoEditingTest::twoEditorsOnOneFileLoseNothing()
{
    Editor editor;
    VirtualHost otherHost;
    ScriptedDialogs otherDialogs;
    // A second core with its own host and scripted dialogs is started on the same directory, so
    // both edit one text file.
    EditorCore otherCore(otherHost, otherDialogs);
    startEditor(otherCore, editor.dir.path());
    Window a(editor.core);
    Window b(otherCore);

    // B writes page 1 while A edits it: A's Enter asks, and Cancel keeps B's text.
    a.edit(0);
    QTest::keyClicks(a.window.canvas(), "A7");
    b.edit(0);
    QTest::keyClicks(b.window.canvas(), "B7");
    QTest::keyClick(b.window.canvas(), Qt::Key_Return);
    const std::string bWrote = record("B7" + std::string(14, 'a'), std::string(16, 'A')) + pages({2, 3});
    QCOMPARE(editor.textFile(), bWrote);
    // A's Enter sees page 1 changed under it. The scripted dialog records a question for page 1
    // and answers it with no write, leaving B's text.
    QTest::keyClick(a.window.canvas(), Qt::Key_Return);
    QCOMPARE(editor.dialogs.conflicts.size(), size_t(1));
    QCOMPARE(editor.dialogs.conflicts[0].first, 1);
    QCOMPARE(editor.textFile(), bWrote);
    // A stays in editing, with its typing kept for another Enter.
    QCOMPARE(editor.core.canvas.state(), CanvasState::editing);
    // Asked again, A keeps its page: a decision, not a silent overwrite.
    editor.dialogs.conflictAnswers = {ConflictAnswer::takeTheirs};
    QTest::keyClick(a.window.canvas(), Qt::Key_Return);  // the slots were read again: no question
    QCOMPARE(editor.dialogs.conflicts.size(), size_t(1));
    QCOMPARE(editor.textFile(), record("A7" + std::string(14, 'a'), std::string(16, 'A')) + pages({2, 3}));

    // Another program writes page 2 while A is idle: the watcher's call shows it.
    QVERIFY(a.window.watchedFiles().contains(QString::fromStdString(editor.core.settings.textPath)));
    writeUnder(editor.core.settings.textPath, pages({1, 5, 3}));
    a.window.refreshFromDisk();
    // Slot 1 now shows page 5's letters, written in page 2's place.
    QCOMPARE(editor.core.canvas.shownText(1), std::string(16, 'e'));
}

void LumoEditingTest::undoAfterAnotherProgramsWriteAsksFirst()
{
    const std::string typed = pages({1, 2}) + record("XY" + std::string(14, 'c'), std::string(16, 'C'));
    const std::string erased = pages({2, 3}) + std::string(38 * 32, ' ');
    const std::string theirs = pages({1, 2}) + record("theirs", "T");
    const std::string theirsAfterErase = pages({2}) + record("theirs", "T") + std::string(38 * 32, ' ');
    struct UndoCase {
        const char* name;
        // Each case either erases page 1 or types into page 3 and presses Enter, then another
        // program may write, then undo runs.
        bool erase;                       // Erase Page 1, else typing into page 3 and Enter
        const std::string* underneath;    // what another program writes then; none: nothing
        std::optional<ConflictAnswer> answer;  // the answer to the question, when it is asked
        // askedPage is the page the conflict question names, or 0 when no question is expected.
        int askedPage;
        const std::string* file;          // the file after the undo
        bool stepsLeft;                   // the undo action still undoes something
    };
    const std::string original = pages({1, 2, 3});
    const UndoCase cases[] = {
        {"nobody else wrote", false, nullptr, std::nullopt, 0, &original, false},
        {"cancel", false, &theirs, ConflictAnswer::cancel, 3, &theirs, true},
        {"take theirs", false, &theirs, ConflictAnswer::takeTheirs, 3, &theirs, false},
        {"keep mine", false, &theirs, ConflictAnswer::keepMine, 3, &original, false},
        {"a page operation, cancel", true, &theirsAfterErase, ConflictAnswer::cancel, 2, &theirsAfterErase, true},
        {"a page operation, keep mine", true, &theirsAfterErase, ConflictAnswer::keepMine, 2, &original, false},
    };
    // Each case begins from a fresh editor and window on the original three pages.
    for (const UndoCase& c : cases) {
        Editor editor;
        Window shown(editor.core);
        const std::string& path = editor.core.settings.textPath;
        if (c.erase) {
            editor.host.inputAnswers = {"1"};
            shown.trigger("erasePageButtonKey");
            QVERIFY2(editor.textFile() == erased, c.name);
        } else {
            shown.edit(2);
            QTest::keyClicks(shown.window.canvas(), "XY");
            QTest::keyClick(shown.window.canvas(), Qt::Key_Return);
            QVERIFY2(editor.textFile() == typed, c.name);
        }
        if (c.underneath) writeUnder(path, *c.underneath);
        if (c.answer) editor.dialogs.conflictAnswers = {*c.answer};
        shown.trigger("undoAction");
        QVERIFY2(editor.textFile() == *c.file, c.name);
        // When nothing was written underneath, no question may be asked at all.
        const auto asked = c.askedPage == 0 ? std::vector<std::pair<int, std::string>>{}
                                            : std::vector<std::pair<int, std::string>>{{c.askedPage, path}};
        QVERIFY2(editor.dialogs.conflicts == asked, c.name);
        // Cancel leaves the undo step in place. Keeping mine uses it up, and taking theirs drops
        // it.
        QVERIFY2(child<QAction>(shown.window, "undoAction")->isEnabled() == c.stepsLeft, c.name);
        // The status bar names the page only when the undo step was dropped in favour of the other
        // program's text.
        const bool dropped = c.answer == ConflictAnswer::takeTheirs;
        QVERIFY2(shown.window.statusBar()->currentMessage().contains(QString("page %1").arg(c.askedPage)) == dropped,
                 c.name);
        // The canvas shows the page in question as the file holds it now.
        const int slot = c.askedPage == 0 ? 2 : c.askedPage - 1;
        QVERIFY2(editor.core.canvas.view.slotText[static_cast<size_t>(slot)] ==
                     recordText(c.file->substr(static_cast<size_t>(slot) * 32, 32)),
                 c.name);
    }
}

void LumoEditingTest::theKeyboardReachesAndMovesThroughThePages()
{
    Editor editor;
    Window shown(editor.core);
    QWidget* canvas = shown.window.canvas();
    auto* scrollBar = child<QScrollBar>(shown.window, "pageScrollBar");
    child<QPushButton>(shown.window, "infoButton")->setFocus();
    bool reached = false;
    // Tab from the info button must reach the canvas within 40 presses; the canvas is part of the
    // window's focus chain.
    for (int tab = 0; tab < 40 && !reached; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached = QApplication::focusWidget() == canvas;
    }
    QVERIFY(reached);

    QTest::keyClick(canvas, Qt::Key_PageDown);  // idle: the pages scroll
    // While idle, PageDown scrolls by as many pages as the canvas shows. The scroll bar counts
    // from 0, pages from 1.
    QCOMPARE(editor.core.canvas.view.firstPage, int16_t(1 + editor.core.canvas.view.pagesShown));
    QCOMPARE(scrollBar->value(), editor.core.canvas.view.firstPage - 1);
    QTest::keyClick(canvas, Qt::Key_Home);
    QCOMPARE(editor.core.canvas.view.firstPage, int16_t(1));
    QTest::keyClick(canvas, Qt::Key_Return);  // idle: Enter edits the top slot
    QCOMPARE(editor.core.canvas.state(), CanvasState::editing);
    QTest::keyClick(canvas, Qt::Key_End);
    // Cursor positions are 1-based: End lands on cell 16, Home on cell 1.
    QCOMPARE(editor.core.canvas.edit.cursor, int16_t(16));
    QTest::keyClick(canvas, Qt::Key_Home);
    QCOMPARE(editor.core.canvas.edit.cursor, int16_t(1));
    QTest::keyClick(canvas, Qt::Key_Tab);  // Tab is no key of the page: the canvas keeps the focus
    QCOMPARE(QApplication::focusWidget(), canvas);
    QTest::keyClicks(canvas, "K");
    // Moving down past the only row writes page 1, with its typed "K", before page 2 is edited.
    QTest::keyClick(canvas, Qt::Key_Down);  // past the last row: page 1 written, page 2 edited
    QCOMPARE(editor.core.canvas.edit.currentSlot, int16_t(1));
    // The first record shows that the "K" was written when the cursor moved down.
    QCOMPARE(editor.textFile().substr(0, 32), record("K" + std::string(15, 'a'), std::string(16, 'A')));
    QTest::keyClick(canvas, Qt::Key_Up);
    QCOMPARE(editor.core.canvas.edit.currentSlot, int16_t(0));
    QTest::keyClick(canvas, Qt::Key_Escape);

    // A side button's shortcut: Ctrl+D asks for the page to delete.
    editor.host.inputAnswers = {"2"};
    // Ctrl+D works while the canvas has the focus. With the answer "2", page 2 loses its text but
    // keeps its command field.
    QTest::keyClick(canvas, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(editor.textFile(), record("K" + std::string(15, 'a'), std::string(16, 'A')) +
                                    record("", std::string(16, 'B')) + pages({3}));
    QVERIFY(child<QPushButton>(shown.window, "deletePageButton")->toolTip().contains("Ctrl+D"));
}

void LumoEditingTest::dialogsTakeTabInReadingOrderAndEscapeAsCancel()
{
    Editor editor;
    Window shown(editor.core);
    FindDialog* find = shown.window.findDialog();
    find->openFor(true);
    const char* order[] = {"findField", "replaceField", "findAllButton", "findNextButton", "replaceAllButton",
                           "closeButton", "findResults"};
    // The dialog's own focus: the offscreen platform keeps the main window active.
    QCOMPARE(find->focusWidget()->objectName(), QString(order[0]));
    for (size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(find->focusWidget(), Qt::Key_Tab);
        QCOMPARE(find->focusWidget()->objectName(), QString(order[i]));
    }
    QTest::keyClick(find->focusWidget(), Qt::Key_Escape);
    QVERIFY(!find->isVisible());

    // The block dialog: Escape is Cancel.
    QTest::mouseClick(child<QPushButton>(shown.window, "copyBlockButton"), Qt::LeftButton);
    // The block dialog is a child frame of the main window, not a separate window, so the
    // application's focus is used.
    QWidget* block = child<QWidget>(shown.window, "Frame1");
    QVERIFY(block->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("startPageField"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("endPageField"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!block->isVisible());
    // Cancelling the block dialog writes nothing.
    QCOMPARE(editor.textFile(), pages({1, 2, 3}));
}

void LumoEditingTest::longListLinesKeepTheWindowsWidth()
{
    TempDir files;
    const std::string longLine(300, 'x');
    // A 10 MiB line checks that a huge entry neither widens the list nor the window.
    const std::string hugeLine(10 * 1024 * 1024, 'y');
    writeFileBytes(files.file("help.txt"), "short\r\n" + longLine + "\r\n" + hugeLine + "\r\n");
    writeFileBytes(files.file("funct.txt"), "*D Delay\r\n" + hugeLine + "\r\n");
    Editor editor(std::string(oneRowConfig) + "[Path]\r\nHelpPath=" + files.file("funct.txt") +
                  "\r\nHelp1Path=" + files.file("help.txt") + "\r\n");
    Window shown(editor.core);
    auto* helpList = child<QListWidget>(shown.window, "helpList");
    QCOMPARE(helpList->count(), 3);
    // The long line's tooltip begins with its first 200 characters.
    QVERIFY(helpList->item(1)->toolTip().startsWith(QString::fromStdString(longLine.substr(0, 200))));
    // The huge line's shown text is cut short and ends with an ellipsis.
    QVERIFY(helpList->item(2)->text().endsWith(QChar(0x2026)));
    // Each list may be at most maxListCharacters plus 4 'M' widths wide, whatever the line
    // lengths.
    const int mostListWidth = (maxListCharacters + 4) * helpList->fontMetrics().horizontalAdvance('M');
    QVERIFY(helpList->width() <= mostListWidth);
    QVERIFY(child<QListWidget>(shown.window, "commandList")->width() <= mostListWidth);
    QVERIFY(shown.window.frameGeometry().width() <= shown.window.screen()->availableGeometry().width());
    // Longer content is reached by scrolling sideways instead of by widening the list.
    QCOMPARE(helpList->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

void LumoEditingTest::thePreviewShowsTheCurrentPageAtItsZoom()
{
    Editor editor;
    // Page 1 is blank and page 2 is all 'b', so a lit picture can only come from page 2.
    writeFileBytes(editor.core.settings.textPath, pages({0, 2}));
    Window shown(editor.core);
    auto* preview = child<PagePreviewWidget>(shown.window, "pagePreview");
    auto* picture = child<QLabel>(shown.window, "previewPicture");
    QVERIFY(!preview->isVisible());
    QTest::mouseClick(child<QPushButton>(shown.window, "ledPreviewButton"), Qt::LeftButton);  // LED On
    QVERIFY(preview->isVisible());
    // At the default zoom of 3, each of the 96 x 8 LEDs takes 3 x 3 pixels: 288 x 24.
    QCOMPARE(picture->pixmap().size(), QSize(96 * 3, 8 * 3));  // the display's 96 x 8 LEDs
    // The blank page's picture is kept to compare against later.
    const QImage blank = picture->pixmap().toImage();
    preview->setZoom(5);
    // At zoom 5 the picture grows to 480 x 40. The test sets zoom 3 again before editing.
    QCOMPARE(picture->pixmap().size(), QSize(96 * 5, 8 * 5));
    preview->setZoom(3);
    shown.edit(1);  // page 2 edited: its letters light LEDs
    QCOMPARE(child<QLabel>(shown.window, "previewCaption")->text(), QString("Page 2 on the sign"));
    QVERIFY(picture->pixmap().toImage() != blank);
    QTest::keyClick(shown.window.canvas(), Qt::Key_Escape);
    shown.edit(0);
    // Leaving page 2 with Escape and editing page 1 brings back the blank picture.
    QCOMPARE(picture->pixmap().toImage(), blank);
    QTest::keyClicks(shown.window.canvas(), "W");  // typing shows at once
    // The preview follows the canvas while typing, before any Enter writes the page.
    QVERIFY(picture->pixmap().toImage() != blank);
}

// QTEST_MAIN supplies the QApplication and main(), and the .moc include builds the Q_OBJECT class
// declared in this file.
QTEST_MAIN(LumoEditingTest)
#include "lumo_editing_test.moc"
