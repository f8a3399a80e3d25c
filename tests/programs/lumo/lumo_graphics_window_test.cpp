/*
 * Tests the lumo Graphics window, which edits dot pages stored as fixed-size records in one
 * graphic page file. Each test writes pages into the file through GraphicsRig and opens a
 * GraphicsWindow, either through the editor's button or through GraphicsWindow::open. It acts on
 * the window by triggering named QActions and by simulated mouse input. The document's records and
 * the saved file are compared byte for byte with pages drawn separately by the graphics library's
 * functions. Message boxes are answered by answerNextMessageBox, which must be called before the
 * step that opens the box, and cleanup deletes any window a test leaves behind.
 */
#include "graphics/dot_text.h"
#include "graphics/led_picture.h"
#include "graphics/page_drawing.h"
#include "graphics/page_image.h"
#include "graphics/picture_to_page.h"
#include "editor_window.h"
#include "graphic_page_document.h"
#include "graphics_window.h"
#include "import_picture_dialog.h"
#include "tests/libraries/graphics/test_pictures.h"
#include "tests/programs/lumo/editor_rig.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

class LumoGraphicsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, whether it passed or failed.
    void cleanup();
    void aLineIsDrawnUndoneRedoneAndSavedAsThePagesRecord();
    void theDrawingActionsChangeThePageAsTheRulesSay();
    void pagesInsertedCopiedAndDeletedLeaveTheOthersWhole();
    void aPictureIsImportedAsThePreviewShowsIt();
    void closingWithChangesNotSavedAsks();
    void aFileWrittenByAnotherProgramIsReplacedOnlyWhenAsked();
    void aMissingFileOpensAsOneBlankPage();
    void aFileThatIsNoWholeNumberOfPagesIsRefused();
};

namespace {

// Geometry for 96 x 16 dots. At one bit a dot a page is 1536 / 8 = 192 bytes, the size used by the
// blank pages and the refusal message.
const GraphicGeometry k96x16{16, 16};
// Display size that makes the editor's graphic pages match k96x16.
const char* const kConfig96x16 = "[DisplaySize]\r\nX=96\r\nY=16\r\n";

// The editor started on a 96 x 16 display whose graphic page file holds the pages.
struct GraphicsRig : EditorRig {
    // Starts the editor, then overwrites the configured graphic file with the pages one after
    // another. before keeps those bytes so tests can check that the file was left alone or
    // restored.
    explicit GraphicsRig(const std::vector<std::string>& pages)
    {
        start(kConfig96x16);
        for (const std::string& page : pages) before += page;
        writeFileBytes(graphicFile(), before);
    }
    const std::string& graphicFile() const { return core.settings.graphicPath; }
    std::string before;  // the file's bytes at the start
};

std::vector<std::string> randomPages(int count)
{
    std::vector<std::string> pages;
    // Each page gets its own seed, its page number.
    for (int page = 1; page <= count; ++page) pages.push_back(randomRecord(k96x16, static_cast<unsigned>(page)));
    return pages;
}

std::string joined(const std::vector<std::string>& pages)
{
    std::string bytes;
    for (const std::string& page : pages) bytes += page;
    return bytes;
}

// The Graphics window the editor's button opens.
GraphicsWindow* openedByTheButton(EditorWindow& editor)
{
    // The window is found rather than returned: it is the first visible GraphicsWindow among the
    // top-level widgets. qFatal ends the run if there is none, so the function never returns
    // without a window.
    QTest::mouseClick(child<QPushButton>(editor, "graphicsButton"), Qt::LeftButton);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<GraphicsWindow*>(widget); window && window->isVisible()) return window;
    qFatal("the Graphics button opened no window");
}

void trigger(const QObject& window, const char* action)
{
    child<QAction>(window, action)->trigger();
}

// Answers the message box that the next step opens with the button, and keeps its text.
void answerNextMessageBox(QMessageBox::StandardButton button, QString& text)
{
    // A zero timer fires on the next event loop pass, which is the modal loop of the box opened by
    // the caller's next step. The text is written through the reference, so the QString must
    // outlive that step. Without a modal box the run stops.
    QTimer::singleShot(0, [button, &text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) qFatal("no message box");
        text = box->text();
        box->button(button)->click();
    });
}

QImage imageWith(const std::string& record, void (*draw)(QImage&))
{
    // Converts the record to an image and applies the drawing, giving a reference to compare with
    // the window's record.
    QImage page = imageOfRecord(record, k96x16);
    draw(page);
    return page;
}

}  // namespace

void LumoGraphicsWindowTest::cleanup()
{
    // A window a failed test left open goes without asking (with its dialogs).
    QList<QPointer<GraphicsWindow>> windows;
    // A QPointer becomes null if deleting an earlier window already destroyed its window;
    // qDeleteAll then deletes a null pointer, which does nothing.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<GraphicsWindow*>(widget)) windows.append(window);
    qDeleteAll(windows);
}

void LumoGraphicsWindowTest::aLineIsDrawnUndoneRedoneAndSavedAsThePagesRecord()
{
    const std::vector<std::string> pages = randomPages(3);
    GraphicsRig rig(pages);
    EditorWindow editor(rig.core);
    editor.show();
    GraphicsWindow* window = openedByTheButton(editor);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // [*] is Qt's placeholder for the modified marker in a window title.
    QCOMPARE(window->windowTitle(), QString("Graphics[*]"));
    // Pages count from 1, so page 2 is pages[1].
    window->setCurrentPage(2);
    trigger(*window, "lineTool");

    GraphicPageEditorWidget* page = window->editor();
    // The move through (10, 9) leaves no mark: the expected page has only the line from the press
    // point to the release point.
    QTest::mousePress(page, Qt::LeftButton, {}, page->dotCentre({2, 3}));
    QTest::mouseMove(page, page->dotCentre({10, 9}));
    QTest::mouseMove(page, page->dotCentre({40, 5}));
    QTest::mouseRelease(page, Qt::LeftButton, {}, page->dotCentre({40, 5}));
    const std::string withLine = recordOfImage(imageWith(pages[1],
                                                         [](QImage& p) {
                                                             drawLine(p, {2, 3}, {40, 5}, 1);
                                                         }),
                                               k96x16);
    QCOMPARE(window->document().record(2), withLine);
    QVERIFY(window->isWindowModified());
    QCOMPARE(child<QAction>(*window, "undoAction")->text(), QString("Undo Line"));
    // The change lives only in the document until it is saved.
    QCOMPARE(readFileBytes(rig.graphicFile()), rig.before);
    const QAbstractItemModel* thumbnails = child<QListView>(*window, "pageList")->model();
    QCOMPARE(thumbnails->rowCount(), 3);
    // Row 1 of the thumbnail list is page 2, drawn as the LED picture of the new record at scale
    // 3.
    QCOMPARE(thumbnails->data(thumbnails->index(1, 0), Qt::DecorationRole).value<QPixmap>().toImage(),
             ledPicture(imageOfRecord(withLine, k96x16), 3));

    // Undoing the only change makes the window unmodified again; redo restores the line.
    trigger(*window, "undoAction");
    QCOMPARE(window->document().record(2), pages[1]);
    QVERIFY(!window->isWindowModified());
    trigger(*window, "redoAction");
    QCOMPARE(window->document().record(2), withLine);

    trigger(*window, "saveAction");
    // Saving writes the whole file, in which only the second record has changed.
    QCOMPARE(readFileBytes(rig.graphicFile()), pages[0] + withLine + pages[2]);
    QVERIFY(!window->isWindowModified());
    window->close();
}

void LumoGraphicsWindowTest::theDrawingActionsChangeThePageAsTheRulesSay()
{
    const std::vector<std::string> pages = randomPages(1);
    GraphicsRig rig(pages);
    GraphicsWindow* window = GraphicsWindow::open(rig.graphicFile(), k96x16, nullptr);
    QVERIFY(window);
    window->show();
    GraphicPageEditorWidget* page = window->editor();
    const QImage start = imageOfRecord(pages[0], k96x16);
    // Each case pairs an action on the window with the same change drawn on a reference image.
    // Cases act on the page left by the cases before them.
    const struct {
        const char* name;
        std::function<void()> act;
        std::function<void(QImage&)> draw;
    } cases[] = {
        {"pencil stroke",
         [&] {
             trigger(*window, "pencilTool");
             QTest::mousePress(page, Qt::LeftButton, {}, page->dotCentre({5, 5}));
             QTest::mouseMove(page, page->dotCentre({9, 7}));
             // The pencil draws each segment it passes, from the press through the move to the
             // release point.
             QTest::mouseRelease(page, Qt::LeftButton, {}, page->dotCentre({9, 1}));
         },
         [](QImage& p) {
             drawLine(p, {5, 5}, {9, 7}, 1);
             drawLine(p, {9, 7}, {9, 1}, 1);
         }},
        {"right button puts out",
         [&] {
             // The right button, with the pencil still chosen, puts dots out (value 0) along the
             // line.
             QTest::mousePress(page, Qt::RightButton, {}, page->dotCentre({0, 0}));
             QTest::mouseRelease(page, Qt::RightButton, {}, page->dotCentre({95, 0}));
         },
         [](QImage& p) {
             drawLine(p, {0, 0}, {95, 0}, 0);
         }},
        {"eraser",
         [&] {
             trigger(*window, "eraserTool");
             QTest::mousePress(page, Qt::LeftButton, {}, page->dotCentre({0, 15}));
             QTest::mouseRelease(page, Qt::LeftButton, {}, page->dotCentre({95, 15}));
         },
         [](QImage& p) {
             drawLine(p, {0, 15}, {95, 15}, 0);
         }},
        {"rectangle",
         [&] {
             // As with the line tool, only press and release count; the move to (80, 14) leaves
             // nothing.
             trigger(*window, "rectangleTool");
             QTest::mousePress(page, Qt::LeftButton, {}, page->dotCentre({30, 2}));
             QTest::mouseMove(page, page->dotCentre({80, 14}));
             QTest::mouseRelease(page, Qt::LeftButton, {}, page->dotCentre({50, 12}));
         },
         [](QImage& p) {
             drawRectangle(p, {30, 2}, {50, 12}, 1);
         }},
        {"fill",
         [&] {
             trigger(*window, "fillTool");
             QTest::mouseClick(page, Qt::LeftButton, {}, page->dotCentre({40, 7}));
         },
         [](QImage& p) {
             fillArea(p, {40, 7}, 1);
         }},
        {"invert", [&] { trigger(*window, "invertAction"); }, [](QImage& p) { invertPage(p); }},
        {"shift left", [&] { trigger(*window, "shiftLeftAction"); }, [](QImage& p) { p = shiftedPage(p, -1, 0); }},
        {"shift right", [&] { trigger(*window, "shiftRightAction"); }, [](QImage& p) { p = shiftedPage(p, 1, 0); }},
        {"shift up", [&] { trigger(*window, "shiftUpAction"); }, [](QImage& p) { p = shiftedPage(p, 0, -1); }},
        {"shift down", [&] { trigger(*window, "shiftDownAction"); }, [](QImage& p) { p = shiftedPage(p, 0, 1); }},
        {"text",
         [&] {
             // Text is written without an action, yet it counts as one undo step, as the undo
             // count below requires.
             window->writeText({7, 4}, "Aλ");
         },
         [](QImage& p) { drawDotText(p, 7, 4, U"Aλ"); }},
        {"clear", [&] { trigger(*window, "clearAction"); }, [](QImage& p) { p.fill(0); }},
    };
    QImage expected = start;
    for (const auto& c : cases) {
        c.act();
        c.draw(expected);
        QCOMPARE(window->document().record(1), recordOfImage(expected, k96x16));
    }
    // Every step is undone, one at a time, back to the file's page.
    for (size_t step = 0; step < std::size(cases); ++step) trigger(*window, "undoAction");
    // The twelve undos, one for each case, bring the record back to the file's page and clear the
    // modified flag.
    QCOMPARE(window->document().record(1), pages[0]);
    QVERIFY(!window->isWindowModified());
    window->close();
}

void LumoGraphicsWindowTest::pagesInsertedCopiedAndDeletedLeaveTheOthersWhole()
{
    const std::vector<std::string> pages = randomPages(4);
    // A blank page is 192 zero bytes.
    const std::string blank(192, '\0');
    GraphicsRig rig(pages);
    GraphicsWindow* window = GraphicsWindow::open(rig.graphicFile(), k96x16, nullptr);
    window->show();
    // Steps run in order on the same document, and each is saved so the file shows every page
    // still whole. current is the page selected after the action. For example, a copy of page 2
    // becomes page 3 and is selected, and deleting page 1 selects the new page 1.
    const struct {
        const char* name;
        int page;
        const char* action;
        std::vector<std::string> expected;
        int current;
    } steps[] = {
        {"copy page 2", 2, "copyPageAction", {pages[0], pages[1], pages[1], pages[2], pages[3]}, 3},
        {"delete page 1", 1, "deletePageAction", {pages[1], pages[1], pages[2], pages[3]}, 1},
        {"insert after page 4", 4, "insertPageAction", {pages[1], pages[1], pages[2], pages[3], blank}, 5},
        {"delete the last page", 5, "deletePageAction", {pages[1], pages[1], pages[2], pages[3]}, 4},
        {"insert after page 1", 1, "insertPageAction", {pages[1], blank, pages[1], pages[2], pages[3]}, 2},
    };
    for (const auto& step : steps) {
        window->setCurrentPage(step.page);
        trigger(*window, step.action);
        QCOMPARE(window->currentPage(), step.current);
        trigger(*window, "saveAction");
        if (readFileBytes(rig.graphicFile()) != joined(step.expected)) QFAIL(step.name);
    }
    // Five undos take back all five page changes, so saving restores the starting bytes.
    for (size_t step = 0; step < std::size(steps); ++step) trigger(*window, "undoAction");
    trigger(*window, "saveAction");
    QCOMPARE(readFileBytes(rig.graphicFile()), rig.before);

    // The only page of a file is not deleted.
    writeFileBytes(rig.graphicFile(), pages[0]);
    // A file with a single page opens with deletePageAction disabled.
    GraphicsWindow* single = GraphicsWindow::open(rig.graphicFile(), k96x16, nullptr);
    QVERIFY(!child<QAction>(*single, "deletePageAction")->isEnabled());
    window->close();
    single->close();
}

void LumoGraphicsWindowTest::aPictureIsImportedAsThePreviewShowsIt()
{
    const std::vector<std::string> pages = randomPages(3);
    GraphicsRig rig(pages);
    GraphicsWindow* window = GraphicsWindow::open(rig.graphicFile(), k96x16, nullptr);
    window->show();
    window->setCurrentPage(3);
    // TEST_FIXTURES names the folder holding the fixture files.
    const QString logoPath = QString(TEST_FIXTURES) + "/logo_96x16.png";
    ImportPictureDialog* dialog = window->importPicture(logoPath);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    const QImage logo(logoPath);
    // The preview must equal the record the options produce, shown as an LED picture at scale 6.
    // Comparing pictures ties the preview to what OK will store.
    auto previewShows = [&](const PictureOptions& options) {
        const QImage shown =
            child<QLabel>(*dialog, "preview")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage leds = imageOfRecord(recordOfPicture(logo, k96x16, options), k96x16);
        return shown == ledPicture(leds, 6);
    };
    QVERIFY(previewShows(PictureOptions{}));
    // Default options must turn the logo into the fixture record byte for byte.
    QCOMPARE(dialog->record(), fixtureBytes("logo_96x16.rdr"));

    PictureOptions chosen;
    chosen.invert = true;
    chosen.placement = Placement::Stretch;
    chosen.dither = true;
    // Each click changes the preview at once: after invert alone, the preview matches options with
    // only invert set.
    child<QCheckBox>(*dialog, "invertBox")->click();
    QVERIFY(previewShows([] {
        PictureOptions inverted;
        inverted.invert = true;
        return inverted;
    }()));
    child<QRadioButton>(*dialog, "stretchOption")->click();
    child<QCheckBox>(*dialog, "ditherBox")->click();
    QVERIFY(previewShows(chosen));
    QCOMPARE(window->document().record(3), pages[2]);  // nothing before OK

    // The dialog's button box has no object name, hence the empty name.
    child<QDialogButtonBox>(*dialog, "")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(window->document().record(3), recordOfPicture(logo, k96x16, chosen));
    trigger(*window, "saveAction");
    QCOMPARE(readFileBytes(rig.graphicFile()), pages[0] + pages[1] + recordOfPicture(logo, k96x16, chosen));

    // A picture that cannot be read is refused with the reason.
    writeFileBytes(rig.dir.file("notes.png"), "not a picture");
    QString text;
    answerNextMessageBox(QMessageBox::Ok, text);
    // An unreadable file yields no dialog and a message box that names the file.
    QVERIFY(!window->importPicture(QString::fromStdString(rig.dir.file("notes.png"))));
    QVERIFY(text.contains("notes.png cannot be read as a picture"));
    window->close();
}

void LumoGraphicsWindowTest::closingWithChangesNotSavedAsks()
{
    const std::vector<std::string> pages = randomPages(2);
    GraphicsRig rig(pages);
    QPointer<GraphicsWindow> window = GraphicsWindow::open(rig.graphicFile(), k96x16, nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    trigger(*window, "invertAction");
    QString question;

    // Cancel keeps the window open, and close returns false.
    answerNextMessageBox(QMessageBox::Cancel, question);
    QVERIFY(!window->close());
    QCOMPARE(question, QString("The graphic pages have changes that are not saved. Save them?"));
    QVERIFY(window->isVisible());

    answerNextMessageBox(QMessageBox::Save, question);
    QVERIFY(window->close());
    QCOMPARE(readFileBytes(rig.graphicFile()), recordOfImage(imageWith(pages[0], invertPage), k96x16) + pages[1]);
    // QTRY_VERIFY keeps polling the event loop until the window is gone and the QPointer reads
    // null.
    QTRY_VERIFY(!window);  // deleted once closed

    window = GraphicsWindow::open(rig.graphicFile(), k96x16, nullptr);
    window->show();
    trigger(*window, "clearAction");
    const std::string saved = readFileBytes(rig.graphicFile());
    // Discard closes without writing, so the file keeps the bytes it had before the clear.
    answerNextMessageBox(QMessageBox::Discard, question);
    QVERIFY(window->close());
    QCOMPARE(readFileBytes(rig.graphicFile()), saved);

    // Closing without changes asks nothing.
    window = GraphicsWindow::open(rig.graphicFile(), k96x16, nullptr);
    window->show();
    // Clear followed by undo leaves nothing unsaved. No answer is scheduled, so a question here
    // would block the test.
    trigger(*window, "clearAction");
    trigger(*window, "undoAction");
    QVERIFY(window->close());
}

void LumoGraphicsWindowTest::aFileWrittenByAnotherProgramIsReplacedOnlyWhenAsked()
{
    const std::vector<std::string> pages = randomPages(2);
    GraphicsRig rig(pages);
    GraphicsWindow* window = GraphicsWindow::open(rig.graphicFile(), k96x16, nullptr);
    window->show();
    trigger(*window, "invertAction");
    // The file now holds three pages the window never read.
    const std::string received = joined(randomPages(3));  // a transfer wrote the file meanwhile
    writeFileBytes(rig.graphicFile(), received);

    QString question;
    answerNextMessageBox(QMessageBox::No, question);
    // No: save returns false, the file keeps the received bytes and the window stays modified.
    QVERIFY(!window->save());
    QVERIFY(question.endsWith("was written by another program since it was read here. Replace it with the pages "
                              "shown here?"));
    QCOMPARE(readFileBytes(rig.graphicFile()), received);
    QVERIFY(window->isWindowModified());

    answerNextMessageBox(QMessageBox::Yes, question);
    // Yes: the window's two pages, the first one inverted, replace the three pages in the file.
    QVERIFY(window->save());
    QCOMPARE(readFileBytes(rig.graphicFile()), recordOfImage(imageWith(pages[0], invertPage), k96x16) + pages[1]);
    window->close();
}

void LumoGraphicsWindowTest::aMissingFileOpensAsOneBlankPage()
{
    GraphicsRig rig({});
    // With the file gone, open makes one blank page in memory and counts it as unmodified. Saving
    // then creates the file with 192 zero bytes.
    QFile::remove(QString::fromStdString(rig.graphicFile()));
    GraphicsWindow* window = GraphicsWindow::open(rig.graphicFile(), k96x16, nullptr);
    QVERIFY(window);
    QCOMPARE(window->document().pageCount(), 1);
    QVERIFY(!window->isWindowModified());
    trigger(*window, "saveAction");
    QCOMPARE(readFileBytes(rig.graphicFile()), std::string(192, '\0'));
    window->close();
}

void LumoGraphicsWindowTest::aFileThatIsNoWholeNumberOfPagesIsRefused()
{
    // 193 bytes is one more than a page, so the file is not a whole number of pages. The button
    // shows the reason and opens no window.
    GraphicsRig rig({std::string(193, '\0')});
    EditorWindow editor(rig.core);
    editor.show();
    QString text;
    answerNextMessageBox(QMessageBox::Ok, text);
    QTest::mouseClick(child<QPushButton>(editor, "graphicsButton"), Qt::LeftButton);
    QVERIFY(text.contains("is 193 bytes long, not a whole number of pages of 192 bytes (96 x 16 pixels)"));
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<GraphicsWindow*>(widget) || !widget->isVisible());
    // Refusing the file must leave it exactly as it was written.
    QCOMPARE(readFileBytes(rig.graphicFile()), rig.before);
}

// Creates the application and runs every private slot, with cleanup after each one.
QTEST_MAIN(LumoGraphicsWindowTest)
#include "lumo_graphics_window_test.moc"
