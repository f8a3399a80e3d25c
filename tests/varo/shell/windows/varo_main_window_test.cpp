/*
 * Tests the program's main window. Each test builds a fresh WindowRig: core holds the settings,
 * the session state and the status panel text; display records what sessions sent; sio tracks the
 * serial ports; host collects messages and questions and runs scheduled actions; files answers
 * file choices. Controls are found by object name and driven with clicks and keys. The checks then
 * read the captions, the panel rows, the settings and the stored configuration bytes. A session
 * runs inside the click that starts it, and host.schedule injects an action, such as a key or a
 * close, while it runs.
 */
#include "tests/varo/shell/windows/window_rig.h"
#include "varo/shell/modem.h"
#include "varo/shell/windows/main_window.h"
#include "varo/shell/windows/status_panel_widget.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>

class VaroMainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithEveryControlOnA1366By768Screen();
    void statusPanelKeepsItsGridAtAnySizeAndAClickClearsIt();
    void languageCaptionCyclesFromGreekToFrench();
    void displaySystemStepsThroughTheThreeSystems();
    void commSystemSwitchesBothWays();
    void txToDisplayShowsTheSummaryLine();
    void keysOnTheTransferButtonsAreDiscarded();
    void escapeStopsARunningSession();
    void closingDuringASessionStopsItThenShutsDown();
    void utilityShowsTheFunctionListAndAChoiceSendsTheCommand();
    void fileButtonShowsTheChosenPath();
    void fileButtonsAreDisabledWhileASessionRuns();
    void aBadFieldIsNamedAndNothingIsSent();
    void aBadFieldStopsACommandBeforeTheList();
    void txWithThePortClosedSaysTheDeviceIsNotOpen();
    void clockTickShowsTimeAndDate();
    void exitWritesTheSettings();
    void exitThatCannotSaveAsksWhetherToClose();
};

namespace {

// Returns the caption of the named label.
QString text(QWidget& window, const char* label)
{
    return control<QLabel>(window, label)->text();
}

// Scans the area inclusively, since QRect's right() and bottom() are the last pixels inside it.
// Reports whether any pixel's qGray value is below 128.
bool hasDarkPixel(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}

}  // namespace

void VaroMainWindowTest::opensWithEveryControlOnA1366By768Screen()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.objectName(), QString("Form1"));
    QCOMPARE(window.windowTitle(), QString("VARO   V7.1"));
    // Room is left for the title bar and a panel of the desktop.
    QVERIFY(window.width() <= 1366);
    QVERIFY(window.height() <= 700);

    // Each listed control must be visible, lie wholly inside the central widget and be at least as
    // wide as its minimum size hint. A nullptr caption skips the text comparison.
    const QRect inside = window.centralWidget()->rect();
    const struct {
        const char* name;
        const char* caption;
    } controls[] = {
        {"Label2", " Display"}, {"Label30", "Mono 2R20C  "}, {"Label31", "Greek"}, {"Text1", nullptr},
        {"Text4", nullptr}, {"Text5", nullptr}, {"Text6", nullptr}, {"Text7", nullptr}, {"Text8", nullptr},
        {"Text9", nullptr}, {"Text10", nullptr}, {"Text11", nullptr}, {"Label21", "NO"}, {"Label22", ""},
        {"Label15", "Multiplex Sistem"}, {"Label17", " Bright High"}, {"Label18", " Bright Low"},
        {"Text24", nullptr}, {"Text25", nullptr}, {"Text23", nullptr}, {"Label14", "COM1:9600,N,8,1"},
        {"Label28", "Computer"}, {"Command15", "DIAL"}, {"Command2", "TX To display"}, {"Command9", "Utility"},
        {"Command7", "Disable Modem"}, {"Command3", "RX From display"}, {"Command1", "EXIT"}, {"Label33", nullptr},
        {"Label32", nullptr}, {"Picture1", nullptr}, {"Command4", "Text File"}, {"Label16", nullptr},
        {"Command5", "Graphic File"}, {"Label23", nullptr}, {"Command8", "Scheduling file"}, {"Label35", nullptr},
    };
    for (const auto& c : controls) {
        QWidget* widget = control<QWidget>(window, c.name);
        QVERIFY2(widget->isVisible(), c.name);
        // mapTo turns the control's origin into central widget coordinates, so nested layouts are
        // accounted for.
        QRect place(widget->mapTo(window.centralWidget(), QPoint(0, 0)), widget->size());
        QVERIFY2(inside.contains(place), c.name);
        QVERIFY2(widget->width() >= widget->minimumSizeHint().width(), c.name);
        if (!c.caption) continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), QString(c.caption));
        if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(button->text(), QString(c.caption));
    }
    // Label16 shows the text file's path after a leading space.
    QCOMPARE(text(window, "Label16"), " " + QString::fromStdString(program.dir.file("testo.txf")));
    // On a direct line the modem controls are hidden and their buttons disabled.
    for (const char* name : {"Label20", "Label29", "Label24", "Text2"})
        QVERIFY2(!control<QWidget>(window, name)->isVisible(), name);
    QVERIFY(!control<QPushButton>(window, "Command15")->isEnabled());
    QVERIFY(!control<QPushButton>(window, "Command7")->isEnabled());
    // List1 is the Utility function list, which stays hidden until Command9 is clicked.
    QVERIFY(!control<QWidget>(window, "List1")->isVisible());
    window.close();
}

void VaroMainWindowTest::statusPanelKeepsItsGridAtAnySizeAndAClickClearsIt()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    StatusPanelWidget* panel = window.statusPanel();
    QCOMPARE(panel->objectName(), QString("Picture1"));
    // One cell is one M wide and one line high in the panel's fixed-pitch font.
    const QSize cell = panel->cellSize();
    QFontMetrics fixedPitch(QFont("DejaVu Sans Mono", 10));
    QCOMPARE(cell, QSize(fixedPitch.horizontalAdvance('M'), fixedPitch.height()));

    // Checked at the size shown and again after a resize to 1300 × 740. qWait(0) lets the resize
    // and layout events run before the checks.
    for (QSize size : {window.size(), QSize(1300, 740)}) {
        window.resize(size);
        QTest::qWait(0);
        QCOMPARE(panel->cellSize(), cell);
        // The panel is 9 rows high plus 8 pixels. Its width may grow but never falls below 77
        // columns plus 8.
        QCOMPARE(panel->height(), 9 * cell.height() + 8);
        QVERIFY(panel->width() >= 77 * cell.width() + 8);
        // Across the full width, between the layout's margins.
        const int left = panel->mapTo(window.centralWidget(), QPoint(0, 0)).x();
        // The margins on both sides are equal: left + width + left fills the central widget.
        QCOMPARE(left + panel->width() + left, window.centralWidget()->width());

        program.core.panel.clear();
        // A mark in the last cell, column 76 of row 8, must be drawn there and must not spill into
        // the cell to its left or show in the first cell.
        program.core.panel.printAt("#", 76, 8);
        QImage picture = panel->grab().toImage();
        QVERIFY(hasDarkPixel(picture, panel->cellRect(76, 8)));
        QVERIFY(!hasDarkPixel(picture, panel->cellRect(75, 8)));
        QVERIFY(!hasDarkPixel(picture, panel->cellRect(0, 0)));
    }

    // A click on the panel clears its text, and the mark's cell is drawn blank again.
    click(panel);
    QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(8)), QString());
    QVERIFY(!hasDarkPixel(panel->grab().toImage(), panel->cellRect(76, 8)));
    window.close();
}

void VaroMainWindowTest::languageCaptionCyclesFromGreekToFrench()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QCOMPARE(text(window, "Label31"), QString("Greek"));
    click(control<QLabel>(window, "Label31"));
    QCOMPARE(text(window, "Label31"), QString("French"));
    QCOMPARE(program.core.settings.language, int16_t(1));
    // Label21 is a separate caption, and a click turns its NO into YES.
    click(control<QLabel>(window, "Label21"));
    QCOMPARE(text(window, "Label21"), QString("YES"));
    window.close();
}

void VaroMainWindowTest::displaySystemStepsThroughTheThreeSystems()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    // In the Multiplex system the brightness fields start disabled.
    QVERIFY(!control<QLineEdit>(window, "Text24")->isEnabled());
    // Three clicks go round DD, DDN and back to Multiplex. Only the two DD systems enable the
    // brightness levels, and the round ends with multiplex 0.
    const struct {
        const char* caption;
        bool brightLevels;
    } steps[] = {{"DD System", true}, {"DDN System", true}, {"Multiplex Sistem", false}};
    for (const auto& step : steps) {
        click(control<QLabel>(window, "Label15"));
        QCOMPARE(text(window, "Label15"), QString(step.caption));
        for (const char* name : {"Text24", "Text25", "Label17", "Label18"})
            QCOMPARE(control<QWidget>(window, name)->isEnabled(), step.brightLevels);
    }
    QCOMPARE(program.core.settings.multiplex, int16_t(0));
    window.close();
}

void VaroMainWindowTest::commSystemSwitchesBothWays()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    program.core.settings.initialBaudRate = 3;  // 2400, apart from the working 9600

    // Switching to MODEM shows the modem controls, enables DIAL and Disable Modem, and moves the
    // working speed to the initial 2400.
    click(control<QLabel>(window, "Label28"));
    QCOMPARE(text(window, "Label28"), QString("MODEM"));
    for (const char* name : {"Label20", "Label29", "Label24", "Text2"})
        QVERIFY2(control<QWidget>(window, name)->isVisible(), name);
    QVERIFY(control<QPushButton>(window, "Command15")->isEnabled());
    QVERIFY(control<QPushButton>(window, "Command7")->isEnabled());
    QCOMPARE(control<QLineEdit>(window, "Text2")->text(), QString("0123"));
    QCOMPARE(text(window, "Label14"), QString("COM1:2400,N,8,1"));

    QTest::keyClicks(control<QLineEdit>(window, "Text2"), "9");
    click(control<QLabel>(window, "Label28"));
    QCOMPARE(text(window, "Label28"), QString("Computer"));
    for (const char* name : {"Label20", "Label29", "Label24", "Text2"})
        QVERIFY2(!control<QWidget>(window, name)->isVisible(), name);
    QVERIFY(!control<QPushButton>(window, "Command15")->isEnabled());
    QVERIFY(!control<QPushButton>(window, "Command7")->isEnabled());
    QCOMPARE(text(window, "Label14"), QString("COM1:2400,N,8,1"));  // the working speed is now the initial one
    window.close();
}

void VaroMainWindowTest::txToDisplayShowsTheSummaryLine()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A page beyond the range that is sent. After TX of pages 1 to 2, lastTextPage is still 9.
    program.display->setTextPage(9, std::vector<uint8_t>(56, 'x'));
    QTest::keyClicks(control<QLineEdit>(window, "Text5"), "\b2");  // text pages 1 to 2

    click(control<QPushButton>(window, "Command2"));
    // Row 0 sums up the session: remote number, display number and error count.
    QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(0)),
             QString("  Tx/Rx to display #  1     DISPLAY  1   0 Error(s)"));
    QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(3)).simplified(), QString("TX page(s) 2 OK"));
    QVERIFY(program.display->session().completed);
    QCOMPARE(program.display->lastTextPage(), 9);
    QCOMPARE(program.display->textPage(2), std::vector<uint8_t>(56, ' '));  // the missing text file reads as blanks
    // After the session the focus goes back to the remote number field.
    QVERIFY(control<QLineEdit>(window, "Text1")->hasFocus());
    window.close();
}

void VaroMainWindowTest::keysOnTheTransferButtonsAreDiscarded()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* tx = control<QPushButton>(window, "Command2");
    tx->setFocus();
    // This text stays on row 8 only if none of the keys reaches the button's action.
    program.core.panel.printAt("untouched", 0, 8);
    // Space, Return and Enter on the focused button, and Space on the window, are all dropped. Tab
    // below still moves the focus on.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(tx, key);
    QTest::keyClick(&window, Qt::Key_Space);
    QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(8)), QString("untouched"));
    QVERIFY(!program.display->session().completed);
    QTest::keyClick(tx, Qt::Key_Tab);
    QVERIFY(!tx->hasFocus());
    window.close();
}

void VaroMainWindowTest::escapeStopsARunningSession()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* tx = control<QPushButton>(window, "Command2");
    // Escape arrives while the session waits for the display's first answer.
    program.host.schedule(1, [tx] { QTest::keyClick(tx, Qt::Key_Escape); });
    click(tx);
    // The session stops before completing, and the running and cancel flags are both cleared, so
    // another click can start a new session.
    QVERIFY(!program.display->session().completed);
    QVERIFY(!program.core.session.sessionRunning);
    QVERIFY(!program.core.session.cancelRequested);
    QVERIFY(window.isVisible());

    click(tx);  // the next session runs to its end
    QVERIFY(program.display->session().completed);
    window.close();
}

void VaroMainWindowTest::closingDuringASessionStopsItThenShutsDown()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    bool openWhileTheSessionRan = false;
    // close() returns while the window is still shown and port 0 is still open. Shutdown only
    // finishes once the session has stopped.
    program.host.schedule(1, [&] {
        window.close();
        openWhileTheSessionRan = window.isVisible() && program.sio.isOpen(0);
    });
    QTest::keyClicks(control<QLineEdit>(window, "Text1"), "2");  // remote number 12
    click(control<QPushButton>(window, "Command2"));
    QVERIFY(openWhileTheSessionRan);
    QVERIFY(!program.display->session().completed);
    for (int row = 0; row < 9; ++row)  // stopped, not failing on a closed port
        QVERIFY(program.core.panel.trimmedRow(row).find("not answering") == std::string::npos);
    QVERIFY(!window.isVisible());
    // The configuration is saved on the way out, including the remote number typed before the
    // session.
    QVERIFY(program.configBytes().find("DisplayNum=12\r\n") != std::string::npos);
    QVERIFY(!program.sio.isOpen(0));
}

void VaroMainWindowTest::utilityShowsTheFunctionListAndAChoiceSendsTheCommand()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* list = control<QListWidget>(window, "List1");
    // Command9 shows List1 with six entries, the first being the escape line.
    click(control<QPushButton>(window, "Command9"));
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), 6);
    QCOMPARE(list->item(0)->text(), QString("****[ESCAPE]****"));

    // Choosing item 1 hides the list and sends the 'P' command to the display.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QVERIFY(!list->isVisible());
    QCOMPARE(program.display->lastCommand().letter, uint8_t('P'));

    click(control<QPushButton>(window, "Command9"));
    QVERIFY(list->isVisible());
    control<QLineEdit>(window, "Text4")->setFocus();  // the list loses the focus
    QVERIFY(!list->isVisible());
    window.close();
}

void VaroMainWindowTest::fileButtonShowsTheChosenPath()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    // program.files returns this path for the next file choice.
    program.files.answer = "/data/logo.rdr";
    click(control<QPushButton>(window, "Command5"));
    QCOMPARE(text(window, "Label23"), QString(" /data/logo.rdr"));
    QCOMPARE(QString::fromStdString(program.core.settings.graphicPath), QString("/data/logo.rdr"));
    // With no answer, the previous path and caption stay as they were.
    program.files.answer.reset();
    click(control<QPushButton>(window, "Command5"));
    QCOMPARE(text(window, "Label23"), QString(" /data/logo.rdr"));
    window.close();
}

void VaroMainWindowTest::fileButtonsAreDisabledWhileASessionRuns()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    program.files.answer = "/data/other.txf";
    const char* fileButtons[] = {"Command4", "Command5", "Command8"};
    bool disabledWhileRunning = true, clicked = false;
    // During the session each file button is checked and clicked. No chooser may open and the text
    // path must stay as it was.
    program.host.schedule(1, [&] {
        // Shows that the lambda really ran while a session was running.
        clicked = program.core.session.sessionRunning;
        for (const char* name : fileButtons) {
            auto* fileButton = control<QPushButton>(window, name);
            disabledWhileRunning = disabledWhileRunning && !fileButton->isEnabled();
            click(fileButton);
        }
    });
    click(control<QPushButton>(window, "Command2"));
    QVERIFY(program.display->session().completed);
    QVERIFY(clicked);
    QVERIFY(disabledWhileRunning);
    QCOMPARE(program.files.opened, 0);
    QCOMPARE(QString::fromStdString(program.core.settings.textPath),
             QString::fromStdString(program.dir.file("testo.txf")));
    // After the session all three file buttons are enabled again.
    for (const char* name : fileButtons) QVERIFY2(control<QPushButton>(window, name)->isEnabled(), name);
    window.close();
}

void VaroMainWindowTest::aBadFieldIsNamedAndNothingIsSent()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    click(control<QLabel>(window, "Label21"));  // the time settings travel: YES
    // Each case breaks one field and clicks TX. It expects one message titled with the window
    // title, the focus back on the field, no session opened and panel row 0 empty.
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"Text1", "99999", "Remote ID# accepts a whole number from 1 to 99."},
        {"Text5", "0", "End Text page # accepts a whole number from 1 (Start Text page #) to 32767."},
        {"Text8", "25:99", "ON Time accepts a time as hh:mm, hours 0 to 23 and minutes 0 to 59."},
    };
    for (const auto& c : cases) {
        auto* field = control<QLineEdit>(window, c.field);
        const QString before = field->text();
        field->selectAll();
        QTest::keyClicks(field, c.text);
        // The button takes the focus first, so the following check shows that the refusal moves
        // the focus back to the field.
        control<QPushButton>(window, "Command2")->setFocus();
        program.host.messages.clear();
        program.host.messageTitles.clear();
        click(control<QPushButton>(window, "Command2"));
        QCOMPARE(program.host.messages, std::vector<std::string>{c.message});
        QCOMPARE(program.host.messageTitles, std::vector<std::string>{"VARO   V7.1"});
        QVERIFY2(field->hasFocus(), c.field);
        QCOMPARE(program.display->session().sessionCommand, 0);  // no session was opened
        QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(0)), QString());
        // setText does not emit textEdited, so the signal is emitted here to make the window take
        // the restored value as if it were typed.
        field->setText(before);
        emit field->textEdited(before);
    }
    // With every field restored, TX runs to its end.
    click(control<QPushButton>(window, "Command2"));
    QVERIFY(program.display->session().completed);
    window.close();
}

void VaroMainWindowTest::aBadFieldStopsACommandBeforeTheList()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* remote = control<QLineEdit>(window, "Text1");
    remote->selectAll();
    QTest::keyClicks(remote, "abc");
    // The bad remote number is refused as soon as Utility is clicked, before the list opens.
    click(control<QPushButton>(window, "Command9"));  // Utility
    QCOMPARE(program.host.messages, std::vector<std::string>{"Remote ID# accepts a whole number from 1 to 99."});
    QVERIFY(!control<QWidget>(window, "List1")->isVisible());
    QVERIFY(remote->hasFocus());

    // "Clear selected block of pages" with the end below the start.
    remote->selectAll();
    // Typing 1 over the selection makes the remote number valid again.
    QTest::keyClicks(remote, "1");
    auto* end = control<QLineEdit>(window, "Text5");
    end->selectAll();
    QTest::keyClicks(end, "0");
    program.host.messages.clear();
    click(control<QPushButton>(window, "Command9"));
    auto* list = control<QListWidget>(window, "List1");
    QVERIFY(list->isVisible());
    // Item 2 needs its pages in order, so choosing it refuses End Text page. No command is sent
    // and lastCommand's letter stays 0.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QCOMPARE(program.host.messages,
             std::vector<std::string>{"End Text page # accepts a whole number from 1 (Start Text page #) to 32767."});
    QVERIFY(!list->isVisible());
    QVERIFY(end->hasFocus());
    QCOMPARE(program.display->lastCommand().letter, uint8_t(0));
    window.close();
}

void VaroMainWindowTest::txWithThePortClosedSaysTheDeviceIsNotOpen()
{
    std::string config = kVaroConfig;
    config.replace(config.find("COM1=sim://"), 11, "COM1=/dev/ttyNoSuchPort");
    WindowRig program(config);
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    // Opening the port fails at start-up, and the system's error text lands on panel row 1.
    QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(1)),
             QString("     Cannot open COM port /dev/ttyNoSuchPort: No such file or directory"));
    click(control<QPushButton>(window, "Command2"));
    // TX then reports on row 1 that COM1 is not open. It starts no session, so rows 0, 2, 3 and 4
    // stay empty.
    QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(1)),
             QString("     COM1 is not open (choose it in the communication settings)"));
    for (int row : {0, 2, 3, 4}) QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(row)), QString());
    window.close();
}

void VaroMainWindowTest::clockTickShowsTimeAndDate()
{
    WindowRig program;
    program.host.startTime = {2024, 3, 5, 8, 30, 15, 2};
    MainWindow window(program.core, program.windows, &program.files);
    // Called directly rather than waiting for Timer1, whose one-second interval is checked below.
    window.onClockTick();
    QCOMPARE(text(window, "Label33"), QString::fromStdString(timeCaption(program.host.localNow())));
    // The date caption runs month, day, year and then the weekday's name.
    QCOMPARE(text(window, "Label32"), QString("03-05-2024 Tuesday"));
    QCOMPARE(control<QObject>(window, "Timer1")->property("interval").toInt(), 1000);
    window.close();
}

void VaroMainWindowTest::exitWritesTheSettings()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* remote = control<QLineEdit>(window, "Text1");
    remote->selectAll();
    // The typed remote number and the language click change two values that EXIT must write.
    QTest::keyClicks(remote, "42");
    click(control<QLabel>(window, "Label31"));
    click(control<QPushButton>(window, "Command1"));
    QVERIFY(!window.isVisible());
    std::string saved = program.configBytes();
    QVERIFY(saved.find("DisplayNum=42\r\n") != std::string::npos);
    QVERIFY(saved.find("Language=1\r\n") != std::string::npos);
    // EXIT also closes serial port 0.
    QVERIFY(!program.sio.isOpen(0));
}

void VaroMainWindowTest::exitThatCannotSaveAsksWhetherToClose()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Config.ini replaced by a folder: the save fails whoever runs the program.
    QVERIFY(std::remove(program.dir.file("Config.ini").c_str()) == 0);
    QVERIFY(mkdir(program.dir.file("Config.ini").c_str(), 0755) == 0);
    // The first exit answers no, so the program stays. The second answers yes, so it closes
    // despite the failed save.
    program.host.yesNoAnswers = {false, true};
    click(control<QPushButton>(window, "Command1"));
    QCOMPARE(program.host.questions.size(), size_t(1));
    // The question carries the failing path followed by the system's error text.
    QVERIFY(program.host.questions[0].find(program.dir.file("Config.ini") + ": Is a directory") != std::string::npos);
    QVERIFY(window.isVisible());
    QVERIFY(program.sio.isOpen(0));
    // Declining leaves everything running: the window shown, the port open and the clock timer
    // active.
    QVERIFY(control<QObject>(window, "Timer1")->property("active").toBool());

    click(control<QPushButton>(window, "Command1"));
    QCOMPARE(program.host.questions.size(), size_t(2));
    QVERIFY(!window.isVisible());
    QVERIFY(!program.sio.isOpen(0));
}

QTEST_MAIN(VaroMainWindowTest)
#include "varo_main_window_test.moc"
