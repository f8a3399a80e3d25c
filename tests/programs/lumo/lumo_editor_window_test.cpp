/*
 * Drives the lumo editor window through Qt Test with simulated clicks and keys, then checks the
 * window's widgets, the core's state and the bytes of the files it writes. Each test builds an
 * Editor rig from a configuration text and may write a text page file first. It then opens an
 * EditorWindow on the rig's core and reaches widgets by object name through child<>. Page records
 * are compared byte for byte, so every expected string spells out each blank. cellColour reads the
 * rendered canvas back to tell which LED colours a character cell shows.
 */
#include "clickable_widget.h"
#include "display_select_dialog.h"
#include "editor_window.h"
#include "tests/programs/lumo/editor_rig.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

// Each private slot is one test case, and QTEST_MAIN runs them in the order they are declared.
class LumoEditorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void typingIntoSlotTwoAndEnterWritesThePage();
    void colourPageShowsRedGreenAndYellow();
    void displaySelectSwitchesTheGeometry();
    void sideButtonsToggleAndChooseFiles();
    void exitWritesTheKeysAndClosingDoesNot();
    void closingWhileAPageIsEditedAsksFirst();
    void greekLettersOfTheKeyboardAreStoredInTheGreekCharacterSet();
};

namespace {

// Starts the rig with the given configuration text as soon as it is built, so a test gets a ready
// core in one line.
struct Editor : EditorRig {
    explicit Editor(const std::string& config) { start(config); }
};

// Result of cellColour; mixed means pixels of more than one of the three colour classes were found
// in one cell.
enum class Seen { nothing, red, green, yellow, mixed };

// The LED colour drawn in a cell of the canvas picture.
Seen cellColour(const QImage& picture, const PageCanvasWidget& canvas, int slot, int position)
{
    const CanvasLayout& layout = canvas.layout();
    // Top-left pixel of the cell. Slot picks the page shown on the canvas and position the
    // character, counting from 1 as the colour test's expectations show.
    const PixelPoint cell = cellOrigin(layout, slot, CanvasField::textArea, position);
    int red = 0, green = 0, yellow = 0;
    for (int y = cell.y; y < cell.y + layout.cellHeight; ++y)
        for (int x = cell.x; x < cell.x + layout.cellWidth; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Pixels whose brighter channel of red and green is below 80 count as unlit and are
            // skipped. For example, a pixel of (200, 60) counts as red and (60, 200) as green. A
            // pixel of (200, 180), where neither channel is over twice the other, counts as
            // yellow.
            if (std::max(pixel.red(), pixel.green()) < 80) continue;
            if (pixel.red() > 2 * pixel.green())
                ++red;
            else if (pixel.green() > 2 * pixel.red())
                ++green;
            else
                ++yellow;
        }
    // Counts how many colour classes occur at all, so a cell whose pixels fall into two or more
    // classes is reported as mixed rather than by majority.
    const int kinds = (red > 0) + (green > 0) + (yellow > 0);
    if (kinds == 0) return Seen::nothing;
    if (kinds > 1) return Seen::mixed;
    return red ? Seen::red : green ? Seen::green : Seen::yellow;
}

}  // namespace

void LumoEditorWindowTest::typingIntoSlotTwoAndEnterWritesThePage()
{
    // A 96 x 16 display is titled 2R-16C, two rows of 16. Each page record here is therefore 48
    // bytes: 32 characters of text and 16 more bytes, as the expected page2 below adds up.
    Editor editor("[DisplaySize]\r\nX=96\r\nY=16\r\n[DisplaySettings]\r\nTextPag=20\r\n");
    const std::string blankRecord(48, ' ');
    // Three blank records, so the file holds pages 1 to 3 and only the second may change.
    writeFileBytes(editor.core.settings.textPath, blankRecord + blankRecord + blankRecord);
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QString::fromUtf8("Display 2R-16C \u2014 lumo \u2014 ") + QString::fromStdString(editor.dir.path()));
    PageCanvasWidget* canvas = window.canvas();
    auto* exitButton = child<QPushButton>(window, "exitButton");
    auto* languageButton = child<QPushButton>(window, "languageButton");

    // Slot 1 is the second page on the canvas. Clicking its text enters editing, which disables
    // exit, page scrolling and the display label while the language button stays usable.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, cellCentre(*canvas, 1, CanvasField::textArea, 3));
    QCOMPARE(editor.core.canvas.state(), CanvasState::editing);
    QVERIFY(!exitButton->isEnabled());
    QVERIFY(!child<QWidget>(window, "pageScrollBar")->isEnabled());
    QVERIFY(!child<QWidget>(window, "displayLabel")->isEnabled());
    QVERIFY(languageButton->isEnabled());

    // Cursor trace: HELLO fills bytes 0 to 4 and leaves the cursor at 5. Right moves it to 6, and
    // Down adds a row of 16 to reach 22, where the ! lands. Return ends editing and writes the
    // record. HELLO starts at byte 0 even though position 3 was clicked.
    QTest::keyClicks(canvas, "HELLO");
    QTest::keyClick(canvas, Qt::Key_Right);
    QTest::keyClick(canvas, Qt::Key_Down);
    QTest::keyClicks(canvas, "!");
    QTest::keyClick(canvas, Qt::Key_Return);
    QCOMPARE(editor.core.canvas.state(), CanvasState::idle);
    QVERIFY(exitButton->isEnabled());
    // 5 + 17 + 1 + 9 = 32 text bytes, followed by the record's 16 trailing blanks.
    const std::string page2 = "HELLO" + std::string(17, ' ') + "!" + std::string(9, ' ') + std::string(16, ' ');
    QCOMPARE(readFileBytes(editor.core.settings.textPath), blankRecord + page2 + blankRecord);

    // Keys reach the page only while it is edited.
    QTest::keyClicks(canvas, "XY");
    // Once the canvas is idle, the file must still hold exactly the record that Return wrote.
    QCOMPARE(readFileBytes(editor.core.settings.textPath), blankRecord + page2 + blankRecord);
}

void LumoEditorWindowTest::colourPageShowsRedGreenAndYellow()
{
    // Colour=1 makes a colour page. Its record is two 32-byte character planes, red then green,
    // followed by 16 blank bytes, 80 bytes in all.
    Editor editor("[DisplaySize]\r\nX=96\r\nY=16\r\n[DisplaySettings]\r\nColour=1\r\n");
    const std::string red = "R Y" + std::string(29, ' ');
    const std::string green = " GY" + std::string(29, ' ');
    writeFileBytes(editor.core.settings.textPath, red + green + std::string(16, ' '));
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(child<QLabel>(window, "colourLabel")->text(), QString("COLOR"));
    QVERIFY(child<QRadioButton>(window, "redOption")->isChecked());
    QVERIFY(child<QRadioButton>(window, "yellowOption")->isEnabled());

    PageCanvasWidget* canvas = window.canvas();
    QImage picture = canvas->grab().toImage();
    // Position 1 has R only in the first plane and shows red. Position 2 has G only in the second
    // plane and shows green. Position 3 has Y in both and shows yellow. Position 4 and the absent
    // second page show nothing.
    QCOMPARE(cellColour(picture, *canvas, 0, 1), Seen::red);
    QCOMPARE(cellColour(picture, *canvas, 0, 2), Seen::green);
    QCOMPARE(cellColour(picture, *canvas, 0, 3), Seen::yellow);
    QCOMPARE(cellColour(picture, *canvas, 0, 4), Seen::nothing);
    QCOMPARE(cellColour(picture, *canvas, 1, 1), Seen::nothing);

    // A green character typed over the red one.
    QTest::mouseClick(child<QRadioButton>(window, "greenOption"), Qt::LeftButton);
    // With green chosen, typing X over position 1 clears that character from the red plane and
    // puts it into the green one. The first 33 bytes show this: blank, blank, Y in the red plane,
    // then X at byte 32, the first byte of the green plane.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, cellCentre(*canvas, 0, CanvasField::textArea, 1));
    QTest::keyClicks(canvas, "X");
    QTest::keyClick(canvas, Qt::Key_Return);
    picture = canvas->grab().toImage();
    QCOMPARE(cellColour(picture, *canvas, 0, 1), Seen::green);
    QCOMPARE(readFileBytes(editor.core.settings.textPath).substr(0, 33), "  Y" + std::string(29, ' ') + "X");
}

void LumoEditorWindowTest::displaySelectSwitchesTheGeometry()
{
    // An empty configuration gives the defaults, a 4R-16C mono display.
    Editor editor("");
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QString::fromUtf8("Display 4R-16C \u2014 lumo \u2014 ") + QString::fromStdString(editor.dir.path()));
    QCOMPARE(child<QLabel>(window, "colourLabel")->text(), QString("MONO"));
    QVERIFY(!child<QRadioButton>(window, "redOption")->isEnabled());
    // The dialog object exists before it is shown; the test keeps the pointer to check when it
    // becomes visible.
    DisplaySelectDialog* dialog = window.displaySelect();

    QTest::mouseClick(child<QLabel>(window, "displayLabel"), Qt::LeftButton);
    QVERIFY(dialog->isVisible());
    auto* charsField = child<QLineEdit>(*dialog, "charsField");
    auto* rowsField = child<QLineEdit>(*dialog, "rowsField");
    QCOMPARE(charsField->text(), QString("16"));
    QCOMPARE(child<QLineEdit>(*dialog, "displayTypeField")->text(), QString("MONO "));

    // Values that are no whole number in range are refused.
    rowsField->setText("0");
    // Row 0 is out of range: the host gets exactly one message, the dialog stays open and
    // settings.rows keeps its 4.
    editor.host.messages.clear();
    QTest::mouseClick(child<QPushButton>(*dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(editor.host.messages, std::vector<std::string>{"ROW must be a whole number from 1 to 16"});
    QVERIFY(dialog->isVisible());
    QCOMPARE(editor.core.settings.rows, int16_t(4));

    // Moving the scroll bar updates the chars field. OK then applies it together with rows 2, so
    // the edit field becomes 2 x 20 = 40 characters.
    child<QScrollBar>(*dialog, "charsScrollBar")->setValue(20);
    QCOMPARE(charsField->text(), QString("20"));
    rowsField->setText("2");
    QTest::mouseClick(child<QPushButton>(*dialog, "okButton"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(window.windowTitle(), QString::fromUtf8("Display 2R-20C \u2014 lumo \u2014 ") + QString::fromStdString(editor.dir.path()));
    QCOMPARE(child<QLabel>(window, "displayLabel")->text(), QString("Display 2R-20C"));
    QCOMPARE(window.canvas()->layout().chars, 20);
    QCOMPARE(editor.core.canvas.edit.fieldLength, int16_t(40));

    // CANCEL leaves everything as it was; a click switches the display type.
    QTest::mouseClick(child<QLabel>(window, "displayLabel"), Qt::LeftButton);
    // Clicking the type field flips MONO to COLOR; CANCEL then drops the change, so colour stays
    // 0.
    QTest::mouseClick(child<QLineEdit>(*dialog, "displayTypeField"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(*dialog, "displayTypeField")->text(), QString("COLOR"));
    QTest::mouseClick(child<QPushButton>(*dialog, "cancelButton"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(editor.core.settings.colour, int16_t(0));
    QCOMPARE(child<QLabel>(window, "colourLabel")->text(), QString("MONO"));
}

void LumoEditorWindowTest::sideButtonsToggleAndChooseFiles()
{
    // Linea1 and Linea3 feed the info box. The 32-byte other.img is read as a single page whose
    // shown text is its first 16 bytes.
    Editor editor("[Intestazione]\r\nLinea1=Signs\r\nLinea3=Tel. 1\r\n[DisplaySize]\r\nX=96\r\nY=8\r\n");
    writeFileBytes(editor.dir.file("other.img"), "OTHER" + std::string(27, ' '));
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Each toggle button's text before and after one click; after the loop, all three canvas flags
    // must be on.
    struct Toggle {
        const char* name;
        QString off, on;
    } toggles[] = {{"helpModeButton", "Help Off", "Help On"},
                   {"centreModeButton", "Normal", "Center"},
                   {"languageButton", "English", "Greek"}};
    for (const Toggle& toggle : toggles) {
        auto* button = child<QPushButton>(window, toggle.name);
        QCOMPARE(button->text(), toggle.off);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), toggle.on);
    }
    QVERIFY(editor.core.canvas.flags.helpMode && editor.core.canvas.flags.centreMode &&
            editor.core.canvas.flags.greekMode);

    QTest::mouseClick(child<QPushButton>(window, "infoButton"), Qt::LeftButton);
    QCOMPARE(editor.dialogs.boxes.size(), size_t(1));
    // Four CRLF-ended lines, with the unset second and fourth lines empty; the box title is INFO
    // BOX.
    QCOMPARE(editor.dialogs.boxes[0].first, std::string("Signs\r\n\r\nTel. 1\r\n\r\n"));
    QCOMPARE(editor.dialogs.boxes[0].second, std::string("INFO BOX"));

    // The answer is padded with spaces. The label must show the path without them, and the canvas
    // must show the new file's first 16 characters.
    editor.dialogs.fileAnswers = {" " + editor.dir.file("other.img") + " "};
    QTest::mouseClick(child<QLabel>(window, "textPathLabel"), Qt::LeftButton);
    QCOMPARE(editor.dialogs.requests.back().filter,
             std::string("Text File(*.img)|*.img|Text File(*.txf)|*.txf|All Files(*.*)|*.*"));
    QCOMPARE(child<QLabel>(window, "textPathLabel")->text(), QString::fromStdString(editor.dir.file("other.img")));
    QCOMPARE(editor.core.canvas.shownText(0), std::string("OTHER") + std::string(11, ' '));

    // An empty answer changes nothing, so the schedule path keeps its default time.sch in the rig
    // folder.
    editor.dialogs.fileAnswers = {""};
    QTest::mouseClick(child<QLabel>(window, "schedPathLabel"), Qt::LeftButton);
    QCOMPARE(editor.core.settings.schedulePath, editor.dir.file("time.sch"));
}

void LumoEditorWindowTest::exitWritesTheKeysAndClosingDoesNot()
{
    Editor editor("");
    const std::string config = editor.dir.file("config.ini");
    {
        // A window that is shown and closed without EXIT must leave the configuration file empty.
        EditorWindow window(editor.core);
        window.show();
        window.close();
    }
    QCOMPARE(readFileBytes(config), std::string());

    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Changing the display to 15 chars makes the settings differ. EXIT then hides the window and
    // writes every key of the three sections, paths included.
    QTest::mouseClick(child<QLabel>(window, "displayLabel"), Qt::LeftButton);
    child<QLineEdit>(*window.displaySelect(), "charsField")->setText("15");
    QTest::mouseClick(child<QPushButton>(*window.displaySelect(), "okButton"), Qt::LeftButton);
    QCOMPARE(window.windowTitle(), QString::fromUtf8("Display 4R-15C \u2014 lumo \u2014 ") + QString::fromStdString(editor.dir.path()));
    QTest::mouseClick(child<QPushButton>(window, "exitButton"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    const std::string& folder = editor.dir.path();
    QCOMPARE(readFileBytes(config), "[DisplaySettings]\r\nColour=0\r\nTextPag=400\r\nGraphPag=400\r\n"
                                    "[Path]\r\nGraphPath=" + folder + "/grafiche.img\r\nTextPath=" + folder +
                                        "/testo.img\r\nSchedPath=" + folder +
                                        "/time.sch\r\nHelpPath=\r\nHelp1Path=\r\n"
                                        "[DisplaySize]\r\nX=96\r\nY=32\r\n");
}

void LumoEditorWindowTest::closingWhileAPageIsEditedAsksFirst()
{
    Editor editor("");
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PageCanvasWidget* canvas = window.canvas();
    // In the default 4R-16C layout a record is 4 x 16 + 16 = 80 bytes. Slot 1 is therefore page 2,
    // whose record starts at byte 80.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, cellCentre(*canvas, 1, CanvasField::textArea, 1));
    QTest::keyClicks(canvas, "TYPED");

    editor.dialogs.warningAnswers = {false};  // Cancel: the editing goes on
    // The rig's dialogs answer the warning. Closing is refused while editing, and the warning
    // names the page and takes the display name as its title.
    window.close();
    QVERIFY(window.isVisible());
    QCOMPARE(editor.dialogs.warnings.size(), size_t(1));
    QCOMPARE(editor.dialogs.warnings[0].first,
             std::string("Page 2 is being edited and is not written to the text file. Choose OK to close and lose "
                         "the changes, Cancel to go on editing."));
    QCOMPARE(editor.dialogs.warnings[0].second, std::string("Display 4R-16C"));
    // Return writes the page, so TYPED appears at bytes 80 to 84.
    QTest::keyClick(canvas, Qt::Key_Return);
    QCOMPARE(readFileBytes(editor.core.settings.textPath).substr(80, 5), std::string("TYPED"));

    window.close();  // idle: no question
    QVERIFY(!window.isVisible());
    QCOMPARE(editor.dialogs.warnings.size(), size_t(1));

    // A second window on the same core; entering editing alone is enough to make closing ask.
    EditorWindow again(editor.core);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QTest::mouseClick(again.canvas(), Qt::LeftButton, {}, cellCentre(*again.canvas(), 0, CanvasField::textArea, 1));
    editor.dialogs.warningAnswers = {true};  // OK: closed without the page
    again.close();
    QVERIFY(!again.isVisible());
}

void LumoEditorWindowTest::greekLettersOfTheKeyboardAreStoredInTheGreekCharacterSet()
{
    Editor editor("[DisplaySize]\r\nX=96\r\nY=8\r\n[DisplaySettings]\r\nLanguage=7\r\n");
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PageCanvasWidget* canvas = window.canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, cellCentre(*canvas, 0, CanvasField::textArea, 1));
    // Each character is sent as the text of a key event with no key code. The first three produce
    // one byte each and the fourth produces none. The typed a therefore follows at byte 3 and a
    // blank at byte 4.
    for (char16_t letter : {u'\u03B1', u'\u0392', u'\u03AC', u'\u03A2'}) {  // the last one is no letter
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(letter)));
        QCoreApplication::sendEvent(canvas, &press);
    }
    QTest::keyClicks(canvas, "a");  // a Latin key as it stands
    QTest::keyClick(canvas, Qt::Key_Return);
    QCOMPARE(readFileBytes(editor.core.settings.textPath).substr(0, 5), std::string("\xE1\xC2\xDC" "a "));
}

// QTEST_MAIN builds the application and runs every slot; the moc include supplies the Q_OBJECT
// code of this file's class.
QTEST_MAIN(LumoEditorWindowTest)
#include "lumo_editor_window_test.moc"
