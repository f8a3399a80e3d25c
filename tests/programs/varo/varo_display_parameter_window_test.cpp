/*
 * Tests the display parameter window, which opens from a click on the main window's display title.
 * The window shows the display entries from the configuration, with scroll bars for characters and
 * rows and derived page lengths. The tests cover ADD appending an entry line to the configuration,
 * and ADD refusing 33 characters per row. They also cover OK with no row selected, selection of
 * the current entry on opening, and a double-click copying a row's values into the fields. Opened
 * owns the main window for each test; the opened window is reached through form.
 */
#include "tests/programs/varo/window_rig.h"
#include "display_parameter_window.h"
#include "main_window.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

class VaroDisplayParameterWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheDisplayCaptionWithTheTable();
    void addWritesTheNewEntry();
    void addRefusesThirtyThreeCharacters();
    void okWithoutSelectedRowGivesDispNumZero();
    void openingSelectsTheCurrentEntrySoThatOkKeepsIt();
    void doubleClickTakesTheRowsValues();
};

namespace {

// selectAll then typing replaces the field's whole text.
void retype(QWidget& window, const char* name, const char* text)
{
    auto* edit = control<QLineEdit>(window, name);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The main window with the display parameter window opened from its " Display" caption.
struct Opened {
    // main is built before the body runs, so the title it clicks already exists; opening happens
    // in the constructor.
    explicit Opened(WindowRig& program) : main(program.core, program.windows, &program.files)
    {
        main.show();
        click(control<QLabel>(main, maincontrol::displayTitle));
    }
    // Closing main in the destructor leaves no window open after each test, whatever the test
    // checked.
    ~Opened() { main.close(); }
    // Copies are deleted because Opened holds the main window itself.
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    QWidget& form() { return *main.displayParameterWindow(); }

    MainWindow main;
};

}  // namespace

void VaroDisplayParameterWindowTest::opensFromTheDisplayCaptionWithTheTable()
{
    WindowRig program;
    Opened opened(program);
    QWidget& form = opened.form();
    QVERIFY(form.isVisible());
    QVERIFY(!opened.main.isEnabled());
    QCOMPARE(form.objectName(), QString(displaycontrol::window));
    QCOMPARE(form.windowTitle(), QString("DISPLAY PARAMETERS"));
    QCOMPARE(control<QLineEdit>(form, displaycontrol::columnHeader)->text(),
             QString(" DISPLAY                    Rows       Char   Refresh   TxtBLK    GraBlk    Sched"));
    auto* list = control<QListWidget>(form, displaycontrol::displayEntries);
    // Four entries come from the rig's default configuration.
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(1)->text(), QString("Mono 4R16C        4     16      0      2      2      1"));
    // A fixed-pitch font keeps each entry's columns under the header text.
    QVERIFY(QFontInfo(list->font()).fixedPitch());
    QCOMPARE(control<QScrollBar>(form, displaycontrol::characterScroll)->maximum(), 32);
    QCOMPARE(control<QScrollBar>(form, displaycontrol::rowScroll)->maximum(), 16);
    QCOMPARE(control<QComboBox>(form, displaycontrol::displayRefreshList)->currentText(), QString("MULTIPLEX"));
    QCOMPARE(control<QComboBox>(form, displaycontrol::displayTypeList)->currentText(), QString("MONO"));
    QCOMPARE(control<QLineEdit>(form, displaycontrol::textPageLength)->text(), QString("56"));
    // The text page length is derived from the other fields and cannot be typed.
    QVERIFY(control<QLineEdit>(form, displaycontrol::textPageLength)->isReadOnly());

    click(control<QPushButton>(form, displaycontrol::cancelButton));  // CANCEL
    QVERIFY(!form.isVisible());
    QVERIFY(opened.main.isEnabled());
}

void VaroDisplayParameterWindowTest::addWritesTheNewEntry()
{
    WindowRig program;
    Opened opened(program);
    QWidget& form = opened.form();
    const std::string before = program.configBytes();
    control<QScrollBar>(form, displaycontrol::characterScroll)->setValue(16);
    control<QScrollBar>(form, displaycontrol::rowScroll)->setValue(4);
    QCOMPARE(control<QLineEdit>(form, displaycontrol::charactersPerRow)->text(), QString("16"));
    QCOMPARE(control<QLineEdit>(form, displaycontrol::textPageLength)->text(), QString("80"));  // the rules ran
    // The graphic page length is recomputed together with the text page length.
    QCOMPARE(control<QLineEdit>(form, displaycontrol::graphicPageLength)->text(), QString("384"));
    control<QComboBox>(form, displaycontrol::displayRefreshList)->setCurrentIndex(0);
    control<QComboBox>(form, displaycontrol::displayTypeList)->setCurrentIndex(0);
    retype(form, displaycontrol::textBlocks, "2");
    retype(form, displaycontrol::graphicBlocks, "2");
    retype(form, displaycontrol::scheduling, "1");
    click(control<QPushButton>(form, displaycontrol::addButton));  // ADD

    QVERIFY(program.host.messages.empty());
    // The 12-character name followed by six 7-wide right-aligned columns gives 12+6*7 = 54
    // characters.
    const std::string entry = "Mono 4R16C  " "      4" "     16" "      0" "      2" "      2" "      1";
    QCOMPARE(entry.size(), size_t(54));
    std::string expected = before;
    const std::string disp04 = "Disp04=Mono 4R16CD       4     16      1      2      2      1\r\n";
    // The new Disp05 line goes right after the Disp04 line, and every other byte of the
    // configuration stays as it was.
    expected.insert(before.find(disp04) + disp04.size(), "Disp05=" + entry + "\r\n");
    QCOMPARE(program.configBytes(), expected);
    auto* list = control<QListWidget>(form, displaycontrol::displayEntries);
    QCOMPARE(list->count(), 5);
    QCOMPARE(list->item(4)->text(), QString::fromStdString(entry));
    // The added row is not selected.
    QVERIFY(!list->item(4)->isSelected());
    QCOMPARE(list->currentRow(), 0);  // the current display's row stays selected
    // The caption still names the current entry, not the one just added.
    QCOMPARE(control<QLabel>(form, displaycontrol::modelNameCaption)->text(), QString(" Mono 4R16C"));
}

void VaroDisplayParameterWindowTest::addRefusesThirtyThreeCharacters()
{
    WindowRig program;
    Opened opened(program);
    QWidget& form = opened.form();
    const std::string before = program.configBytes();
    retype(form, displaycontrol::charactersPerRow, "33");
    click(control<QPushButton>(form, displaycontrol::addButton));
    // ADD shows this error and writes nothing.
    QCOMPARE(program.host.messages, std::vector<std::string>{"ERROR (Bad Characters Number)"});
    QCOMPARE(program.configBytes(), before);
    QCOMPARE(control<QListWidget>(form, displaycontrol::displayEntries)->count(), 4);
    // The typed 33 still reaches the settings, even though ADD refused it.
    QCOMPARE(program.core.settings.charactersPerRow, int16_t(33));
    QVERIFY(form.isVisible());
}

void VaroDisplayParameterWindowTest::okWithoutSelectedRowGivesDispNumZero()
{
    // A displayType that names no entry: no row is selected on opening.
    std::string config = kVaroConfig;
    // 9 is the length of "DispNum=1", so only that key's value changes.
    config.replace(config.find("DispNum=1"), 9, "DispNum=9");
    WindowRig program(config);
    Opened opened(program);
    QVERIFY(control<QListWidget>(opened.form(), displaycontrol::displayEntries)->selectedItems().isEmpty());
    QWidget& form = opened.form();
    retype(form, displaycontrol::charactersPerRow, "13");
    click(control<QPushButton>(form, displaycontrol::okButton));  // OK
    QVERIFY(!form.isVisible());
    QVERIFY(opened.main.isEnabled());
    // With no row selected, OK stores display type 0 along with the typed character count.
    QCOMPARE(program.core.settings.displayType, int16_t(0));
    QCOMPARE(program.core.settings.pixelsAcross, int16_t(80));
    QCOMPARE(control<QLabel>(opened.main, maincontrol::displayModelCaption)->text(), QString("Mono0R13C"));  // no entry: no rows
    // The system caption appears with this exact spelling.
    QCOMPARE(control<QLabel>(opened.main, maincontrol::displaySystemCaption)->text(), QString("Multiplex Sistem"));
    QVERIFY(program.host.messages.empty());
}

void VaroDisplayParameterWindowTest::openingSelectsTheCurrentEntrySoThatOkKeepsIt()
{
    std::string config = kVaroConfig;
    // Display type 2 opens with row 1 selected; the rows count from 0, so type n sits at row n-1.
    config.replace(config.find("DispNum=1"), 9, "DispNum=2");
    WindowRig program(config);  // as after a restart
    Opened opened(program);
    auto* list = control<QListWidget>(opened.form(), displaycontrol::displayEntries);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->selectedItems().size(), 1);
    click(control<QPushButton>(opened.form(), displaycontrol::okButton));  // OK
    QCOMPARE(program.core.settings.displayType, int16_t(2));
    QCOMPARE(control<QLabel>(opened.main, maincontrol::displayModelCaption)->text(), QString("Mono2R16C"));

    // Set directly, as if chosen and saved since; reopening finds row 3, the row for type 4.
    program.core.settings.displayType = 4;  // chosen since, and saved
    click(control<QLabel>(opened.main, maincontrol::displayTitle));
    // The same list widget is reused when the window opens again.
    QCOMPARE(list->currentRow(), 3);
    click(control<QPushButton>(opened.form(), displaycontrol::cancelButton));  // CANCEL
}

void VaroDisplayParameterWindowTest::doubleClickTakesTheRowsValues()
{
    WindowRig program;
    Opened opened(program);
    QWidget& form = opened.form();
    auto* list = control<QListWidget>(form, displaycontrol::displayEntries);
    QRect row = list->visualItemRect(list->item(3));  // Mono 4R16CD
    // The first click selects the row and the double-click on the same point takes its values.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(control<QLineEdit>(form, displaycontrol::charactersPerRow)->text(), QString("16"));
    QCOMPARE(control<QLineEdit>(form, displaycontrol::rowCount)->text(), QString("4"));
    QCOMPARE(control<QScrollBar>(form, displaycontrol::characterScroll)->value(), 16);
    QCOMPARE(control<QScrollBar>(form, displaycontrol::rowScroll)->value(), 4);
    QCOMPARE(control<QComboBox>(form, displaycontrol::displayRefreshList)->currentText(), QString("DIRECT_OLD"));
    QCOMPARE(control<QLabel>(form, displaycontrol::modelNameCaption)->text(), QString(" Mono 4R16CD "));
    // The text page length comes from the taken row's 16 characters and 4 rows, as for ADD.
    QCOMPARE(control<QLineEdit>(form, displaycontrol::textPageLength)->text(), QString("80"));

    click(control<QPushButton>(form, displaycontrol::okButton));
    // OK stores the double-clicked entry's number and values, which the two main window captions
    // then show.
    QCOMPARE(program.core.settings.displayType, int16_t(4));
    QCOMPARE(program.core.settings.multiplex, int16_t(1));
    QCOMPARE(program.core.settings.pixelsAcross, int16_t(96));
    QCOMPARE(program.core.settings.pixelsDown, int16_t(32));
    QCOMPARE(control<QLabel>(opened.main, maincontrol::displayModelCaption)->text(), QString("Mono4R16CD"));
    QCOMPARE(control<QLabel>(opened.main, maincontrol::displaySystemCaption)->text(), QString("DD System"));
}

// Builds the application object and runs every private slot in order.
QTEST_MAIN(VaroDisplayParameterWindowTest)
#include "varo_display_parameter_window_test.moc"
