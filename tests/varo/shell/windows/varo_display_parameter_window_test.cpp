/*
 * Tests the display parameter window, which opens from the main window's Label2 caption while the
 * main window stays disabled. It lists the display table from the configuration in fixed columns.
 * The scroll bars set characters and rows, and the window's rules then recompute the read-only
 * derived fields. ADD (Command3) appends a DispNN line to the file and the list, and OK (Command1)
 * applies the fields to the settings and the main window captions. The Opened helper owns the main
 * window and closes it when it goes away.
 */
#include "tests/varo/shell/windows/window_rig.h"
#include "varo/shell/windows/display_parameter_window.h"
#include "varo/shell/windows/main_window.h"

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

// Selects all and types, so the edit's textEdited handling runs as it does for a user, which
// setText would not trigger.
void retype(QWidget& window, const char* name, const char* text)
{
    auto* edit = control<QLineEdit>(window, name);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The main window with the display parameter window opened from its " Display" caption.
struct Opened {
    // The main window is built and shown before the click, so form() can return the window it
    // created.
    explicit Opened(WindowRig& program) : main(program.core, program.windows, &program.files)
    {
        main.show();
        click(control<QLabel>(main, "Label2"));
    }
    // Closing in the destructor also runs when a failed QVERIFY returns early from the test.
    ~Opened() { main.close(); }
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
    QCOMPARE(form.objectName(), QString("Form2"));
    QCOMPARE(form.windowTitle(), QString("DISPLAY PARAMETERS"));
    QCOMPARE(control<QLineEdit>(form, "Text6")->text(),
             QString(" DISPLAY                    Rows       Char   Refresh   TxtBLK    GraBlk    Sched"));
    auto* list = control<QListWidget>(form, "List1");
    QCOMPARE(list->count(), 4);
    // List row 1 is the table's second entry.
    QCOMPARE(list->item(1)->text(), QString("Mono 4R16C        4     16      0      2      2      1"));
    // The columns stay aligned only in a fixed-pitch font.
    QVERIFY(QFontInfo(list->font()).fixedPitch());
    // Characters per row go up to 32 and rows up to 16.
    QCOMPARE(control<QScrollBar>(form, "HScroll1")->maximum(), 32);
    QCOMPARE(control<QScrollBar>(form, "HScroll2")->maximum(), 16);
    QCOMPARE(control<QComboBox>(form, "Combo1")->currentText(), QString("MULTIPLEX"));
    QCOMPARE(control<QComboBox>(form, "Combo2")->currentText(), QString("MONO"));
    QCOMPARE(control<QLineEdit>(form, "Text3")->text(), QString("56"));
    QVERIFY(control<QLineEdit>(form, "Text3")->isReadOnly());

    click(control<QPushButton>(form, "Command2"));  // CANCEL
    QVERIFY(!form.isVisible());
    QVERIFY(opened.main.isEnabled());
}

void VaroDisplayParameterWindowTest::addWritesTheNewEntry()
{
    WindowRig program;
    Opened opened(program);
    QWidget& form = opened.form();
    const std::string before = program.configBytes();
    // 16 characters and 4 rows. Setting the scroll bars fills Text1 and recomputes Text3 and
    // Text5.
    control<QScrollBar>(form, "HScroll1")->setValue(16);
    control<QScrollBar>(form, "HScroll2")->setValue(4);
    QCOMPARE(control<QLineEdit>(form, "Text1")->text(), QString("16"));
    QCOMPARE(control<QLineEdit>(form, "Text3")->text(), QString("80"));  // the rules ran
    QCOMPARE(control<QLineEdit>(form, "Text5")->text(), QString("384"));
    // Index 0 in both lists. The three retyped fields fill the last three columns of the new
    // entry.
    control<QComboBox>(form, "Combo1")->setCurrentIndex(0);
    control<QComboBox>(form, "Combo2")->setCurrentIndex(0);
    retype(form, "Text4", "2");
    retype(form, "Text8", "2");
    retype(form, "Text7", "1");
    click(control<QPushButton>(form, "Command3"));  // ADD

    QVERIFY(program.host.messages.empty());
    // The name is padded to 12 characters and is followed by six right-aligned columns of 7
    // characters each, so 12 + 6 × 7 = 54.
    const std::string entry = "Mono 4R16C  " "      4" "     16" "      0" "      2" "      2" "      1";
    QCOMPARE(entry.size(), size_t(54));
    std::string expected = before;
    const std::string disp04 = "Disp04=Mono 4R16CD       4     16      1      2      2      1\r\n";
    // The new line becomes Disp05, placed right after Disp04, and the rest of the file stays
    // unchanged.
    expected.insert(before.find(disp04) + disp04.size(), "Disp05=" + entry + "\r\n");
    QCOMPARE(program.configBytes(), expected);
    auto* list = control<QListWidget>(form, "List1");
    QCOMPARE(list->count(), 5);
    QCOMPARE(list->item(4)->text(), QString::fromStdString(entry));
    // The added row is not selected.
    QVERIFY(!list->item(4)->isSelected());
    QCOMPARE(list->currentRow(), 0);  // the current display's row stays selected
    QCOMPARE(control<QLabel>(form, "Label7")->text(), QString(" Mono 4R16C"));
}

void VaroDisplayParameterWindowTest::addRefusesThirtyThreeCharacters()
{
    WindowRig program;
    Opened opened(program);
    QWidget& form = opened.form();
    const std::string before = program.configBytes();
    // 33 is one past the scroll bar's maximum of 32.
    retype(form, "Text1", "33");
    click(control<QPushButton>(form, "Command3"));
    QCOMPARE(program.host.messages, std::vector<std::string>{"ERROR (Bad Characters Number)"});
    QCOMPARE(program.configBytes(), before);
    QCOMPARE(control<QListWidget>(form, "List1")->count(), 4);
    // ADD is refused, yet the typed value has already reached the settings.
    QCOMPARE(program.core.settings.charactersPerRow, int16_t(33));
    QVERIFY(form.isVisible());
}

void VaroDisplayParameterWindowTest::okWithoutSelectedRowGivesDispNumZero()
{
    // A displayType that names no entry: no row is selected on opening.
    std::string config = kVaroConfig;
    // 9 is the length of "DispNum=1", so exactly that text is replaced.
    config.replace(config.find("DispNum=1"), 9, "DispNum=9");
    WindowRig program(config);
    Opened opened(program);
    QVERIFY(control<QListWidget>(opened.form(), "List1")->selectedItems().isEmpty());
    QWidget& form = opened.form();
    retype(form, "Text1", "13");
    click(control<QPushButton>(form, "Command1"));  // OK
    QVERIFY(!form.isVisible());
    QVERIFY(opened.main.isEnabled());
    QCOMPARE(program.core.settings.displayType, int16_t(0));
    QCOMPARE(program.core.settings.pixelsAcross, int16_t(80));
    QCOMPARE(control<QLabel>(opened.main, "Label30")->text(), QString("Mono0R13C"));  // no entry: no rows
    QCOMPARE(control<QLabel>(opened.main, "Label15")->text(), QString("Multiplex Sistem"));
    QVERIFY(program.host.messages.empty());
}

void VaroDisplayParameterWindowTest::openingSelectsTheCurrentEntrySoThatOkKeepsIt()
{
    std::string config = kVaroConfig;
    config.replace(config.find("DispNum=1"), 9, "DispNum=2");
    WindowRig program(config);  // as after a restart
    Opened opened(program);
    auto* list = control<QListWidget>(opened.form(), "List1");
    // displayType 2 selects list row 1, because list rows count from 0. The same rule maps 4 to
    // row 3 below.
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->selectedItems().size(), 1);
    click(control<QPushButton>(opened.form(), "Command1"));  // OK
    QCOMPARE(program.core.settings.displayType, int16_t(2));
    QCOMPARE(control<QLabel>(opened.main, "Label30")->text(), QString("Mono2R16C"));

    // Set directly in the settings, then the window is reopened through Label2. It selects row 4 -
    // 1 = 3 of the same list widget.
    program.core.settings.displayType = 4;  // chosen since, and saved
    click(control<QLabel>(opened.main, "Label2"));
    QCOMPARE(list->currentRow(), 3);
    click(control<QPushButton>(opened.form(), "Command2"));  // CANCEL
}

void VaroDisplayParameterWindowTest::doubleClickTakesTheRowsValues()
{
    WindowRig program;
    Opened opened(program);
    QWidget& form = opened.form();
    auto* list = control<QListWidget>(form, "List1");
    QRect row = list->visualItemRect(list->item(3));  // Mono 4R16CD
    // The row is clicked first, and the double click then copies its values into the fields and
    // scroll bars.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(control<QLineEdit>(form, "Text1")->text(), QString("16"));
    QCOMPARE(control<QLineEdit>(form, "Text2")->text(), QString("4"));
    QCOMPARE(control<QScrollBar>(form, "HScroll1")->value(), 16);
    QCOMPARE(control<QScrollBar>(form, "HScroll2")->value(), 4);
    QCOMPARE(control<QComboBox>(form, "Combo1")->currentText(), QString("DIRECT_OLD"));
    QCOMPARE(control<QLabel>(form, "Label7")->text(), QString(" Mono 4R16CD "));
    QCOMPARE(control<QLineEdit>(form, "Text3")->text(), QString("80"));

    click(control<QPushButton>(form, "Command1"));
    QCOMPARE(program.core.settings.displayType, int16_t(4));
    QCOMPARE(program.core.settings.multiplex, int16_t(1));
    QCOMPARE(program.core.settings.pixelsAcross, int16_t(96));
    QCOMPARE(program.core.settings.pixelsDown, int16_t(32));
    QCOMPARE(control<QLabel>(opened.main, "Label30")->text(), QString("Mono4R16CD"));
    QCOMPARE(control<QLabel>(opened.main, "Label15")->text(), QString("DD System"));
}

QTEST_MAIN(VaroDisplayParameterWindowTest)
#include "varo_display_parameter_window_test.moc"
