/*
 * Exercises varo's MainWindow through a WindowRig: layout on a 1366 by 768 screen, the status
 * panel's grid, captions that cycle when clicked, transfer sessions against the simulated display,
 * field checks, port errors, the clock and EXIT's saving of Config.ini. Each test builds its own
 * rig and window, drives them with clicks and keys, then checks the widgets, program.core's
 * settings and panel, the simulated display's session, the host's recorded messages and questions,
 * or the config file's bytes. Sessions run to their end inside the click, so anything that must
 * happen mid-session is queued with host.schedule before the click. Real modal boxes are answered
 * by answerQuestionSoon, which is likewise queued before the click that raises them.
 */
#include "platform/serial/port_lock.h"
#include "tests/screenshot.h"
#include "tests/libraries/platform/lock_rig.h"
#include "tests/programs/varo/window_rig.h"
#include "varo/shell/config_ranges.h"
#include "varo/shell/modem.h"
#include "display_parameter_window.h"
#include "elided_label_widget.h"
#include "main_window.h"
#include "status_panel_widget.h"
#include "unsound_field_question.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cstdio>

#include <pty.h>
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
    void heldKeysOnTheTransferButtonsAreDiscarded();
    void escapeStopsARunningSession();
    void closingDuringASessionStopsItThenShutsDown();
    void utilityShowsTheFunctionListAndAChoiceSendsTheCommand();
    void fileButtonShowsTheChosenPath();
    void fileButtonsAreDisabledWhileASessionRuns();
    void aBadFieldIsNamedAndNothingIsSent();
    void aBadFieldStopsACommandBeforeTheList();
    void aSettingOutOfRangeIsNamedAndItsFieldMarked();
    void txWithThePortClosedSaysTheDeviceIsNotOpen();
    void aPortAnotherProgramHoldsIsNamedOnThePanelAndInABox();
    void clockTickShowsTimeAndDate();
    void exitWritesTheSettings();
    void exitThatCannotSaveAsksWhetherToClose();
    void exitWithAnUnsoundFieldWritesNothing();
    void aLongPathIsCutInItsMiddleWithTheWholeInItsTooltip();
    void displayParametersOpenOverTheMainWindow();
};

namespace {

QString text(QWidget& window, const char* label)
{
    return control<QLabel>(window, label)->text();
}

// Scans every pixel of the area, edges included; a grey level under 128 counts as dark. This tells
// a painted glyph from an empty cell.
bool hasDarkPixel(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}

// Presses the button of that name in the question box as soon as it is shown.
void answerQuestionSoon(const char* button)
{
    // A zero timer fires on the next pass of an event loop, which is the modal box's own loop once
    // it is shown. If no box is up, qFatal aborts rather than leaving the test waiting.
    QTimer::singleShot(0, [button] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) qFatal("no question is shown");
        control<QPushButton>(*box, button)->click();
    });
}

}  // namespace

void VaroMainWindowTest::opensWithEveryControlOnA1366By768Screen()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.objectName(), QString(maincontrol::window));
    // The title is the program's name and version, an em dash and the rig's folder.
    QCOMPARE(window.windowTitle(), QString::fromUtf8("VARO   V7.1 \u2014 ") + QString::fromStdString(program.dir.path()));
    // Room is left for the title bar and a panel of the desktop.
    QVERIFY(window.width() <= 1366);
    QVERIFY(window.height() <= 700);

    // Every control must lie inside the central widget's own rectangle.
    const QRect inside = window.centralWidget()->rect();
    // A null caption means only the control's placement and width are checked.
    const struct {
        const char* name;
        const char* caption;
    } controls[] = {
        {maincontrol::displayTitle, " Display"},
        {maincontrol::displayModelCaption, "Mono 2R20C  "},
        {maincontrol::languageCaption, "Greek"},
        {maincontrol::remoteNumber, nullptr},
        {maincontrol::firstTextPage, nullptr},
        {maincontrol::lastTextPage, nullptr},
        {maincontrol::firstGraphicPage, nullptr},
        {maincontrol::lastGraphicPage, nullptr},
        {maincontrol::onTime, nullptr},
        {maincontrol::offTime, nullptr},
        {maincontrol::brightOnTime, nullptr},
        {maincontrol::brightOffTime, nullptr},
        {maincontrol::timeSettingsCaption, "NO"},
        {maincontrol::timeFormatCaption, ""},
        {maincontrol::displaySystemCaption, "Multiplex Sistem"},
        {maincontrol::brightHighTitle, " Bright High"},
        {maincontrol::brightLowTitle, " Bright Low"},
        {maincontrol::brightHighLevel, nullptr},
        {maincontrol::brightLowLevel, nullptr},
        {maincontrol::dialTime, nullptr},
        {maincontrol::portStatusCaption, "COM1:9600,N,8,1"},
        {maincontrol::commSystemCaption, "Computer"},
        {maincontrol::dialButton, "DIAL"},
        {maincontrol::txButton, "TX To display"},
        {maincontrol::utilityButton, "Utility"},
        {maincontrol::disableModemButton, "Disable Modem"},
        {maincontrol::rxButton, "RX From display"},
        {maincontrol::exitButton, "EXIT"},
        {maincontrol::timeOfDayCaption, nullptr},
        {maincontrol::dateCaption, nullptr},
        {maincontrol::statusPanel, nullptr},
        {maincontrol::textFileButton, "Text File"},
        {maincontrol::textFileCaption, nullptr},
        {maincontrol::graphicFileButton, "Graphic File"},
        {maincontrol::graphicFileCaption, nullptr},
        {maincontrol::scheduleFileButton, "Scheduling file"},
        {maincontrol::scheduleFileCaption, nullptr},
    };
    for (const auto& c : controls) {
        QWidget* widget = control<QWidget>(window, c.name);
        QVERIFY2(widget->isVisible(), c.name);
        // The widget's origin is mapped into central widget coordinates, so it can be compared
        // with inside.
        QRect place(widget->mapTo(window.centralWidget(), QPoint(0, 0)), widget->size());
        QVERIFY2(inside.contains(place), c.name);
        // No control narrower than its minimum size hint, so none is squeezed.
        QVERIFY2(widget->width() >= widget->minimumSizeHint().width(), c.name);
        if (!c.caption) continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), QString(c.caption));
        // A button's caption as shown: the "&" before its Alt letter is no character of it.
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QCOMPARE(button->text().remove(button->text().indexOf('&'), 1), QString(c.caption));
    }
    // Path captions begin with one space before the path.
    QCOMPARE(text(window, maincontrol::textFileCaption), " " + QString::fromStdString(program.dir.file("testo.txf")));
    // On a direct line the modem controls are hidden and their buttons disabled.
    for (const char* name : {maincontrol::diallingSystemTitle, maincontrol::diallingSystemCaption,
                             maincontrol::telephoneNumberTitle, maincontrol::telephoneNumber})
        QVERIFY2(!control<QWidget>(window, name)->isVisible(), name);
    // On a direct line the modem buttons stay disabled, and the function list is hidden until
    // Utility opens it.
    QVERIFY(!control<QPushButton>(window, maincontrol::dialButton)->isEnabled());
    QVERIFY(!control<QPushButton>(window, maincontrol::disableModemButton)->isEnabled());
    QVERIFY(!control<QWidget>(window, maincontrol::functionList)->isVisible());
    window.close();
}

void VaroMainWindowTest::statusPanelKeepsItsGridAtAnySizeAndAClickClearsIt()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    StatusPanelWidget* panel = window.statusPanel();
    QCOMPARE(panel->objectName(), QString(maincontrol::statusPanel));
    // The cell is the advance of 'M' by the line height of 10-point DejaVu Sans Mono.
    const QSize cell = panel->cellSize();
    QFontMetrics fixedPitch(QFont("DejaVu Sans Mono", 10));
    QCOMPARE(cell, QSize(fixedPitch.horizontalAdvance('M'), fixedPitch.height()));

    // The default size and a larger 1300 by 740; qWait(0) lets the layout apply each resize.
    for (QSize size : {window.size(), QSize(1300, 740)}) {
        window.resize(size);
        QTest::qWait(0);
        QCOMPARE(panel->cellSize(), cell);
        // The height is exactly nine rows of cells plus 8 pixels at every size; with a 15-pixel
        // line that is 143.
        QCOMPARE(panel->height(), 9 * cell.height() + 8);
        // The width is at least 77 cells plus 8 pixels; the panel may grow wider with the window.
        QVERIFY(panel->width() >= 77 * cell.width() + 8);
        // Across the full width, between the layout's margins.
        const int left = panel->mapTo(window.centralWidget(), QPoint(0, 0)).x();
        // Equal space on both sides: left margin, panel width and right margin add up to the
        // central widget's width.
        QCOMPARE(left + panel->width() + left, window.centralWidget()->width());

        program.core.panel.clear();
        // Column 76, row 8 is the bottom-right cell of the 77 by 9 grid. Only that cell may be
        // dark; its left neighbour and the top-left cell must be blank.
        program.core.panel.printAt("#", 76, 8);
        QImage picture = panel->grab().toImage();
        QVERIFY(hasDarkPixel(picture, panel->cellRect(76, 8)));
        QVERIFY(!hasDarkPixel(picture, panel->cellRect(75, 8)));
        QVERIFY(!hasDarkPixel(picture, panel->cellRect(0, 0)));
    }

    // A click on the panel clears it, both the text and what is painted.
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
    QCOMPARE(text(window, maincontrol::languageCaption), QString("Greek"));
    // Clicking the caption moves Greek on to French, stored as language 1.
    click(control<QLabel>(window, maincontrol::languageCaption));
    QCOMPARE(text(window, maincontrol::languageCaption), QString("French"));
    QCOMPARE(program.core.settings.language, int16_t(1));
    // Time settings toggle the same way, NO to YES.
    click(control<QLabel>(window, maincontrol::timeSettingsCaption));
    QCOMPARE(text(window, maincontrol::timeSettingsCaption), QString("YES"));
    window.close();
}

void VaroMainWindowTest::displaySystemStepsThroughTheThreeSystems()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    // Multiplex is the starting system, so the bright levels begin disabled.
    QVERIFY(!control<QLineEdit>(window, maincontrol::brightHighLevel)->isEnabled());
    const struct {
        const char* caption;
        bool brightLevels;
    } steps[] = {{"DD System", true}, {"DDN System", true}, {"Multiplex Sistem", false}};
    // Three clicks go round DD, DDN and back to Multiplex. Only the two DD systems enable the
    // bright fields, and a full round leaves multiplex at 0.
    for (const auto& step : steps) {
        click(control<QLabel>(window, maincontrol::displaySystemCaption));
        QCOMPARE(text(window, maincontrol::displaySystemCaption), QString(step.caption));
        for (const char* name : {maincontrol::brightHighLevel, maincontrol::brightLowLevel,
                                 maincontrol::brightHighTitle, maincontrol::brightLowTitle})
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

    // To MODEM: the dialling and telephone controls show, their buttons are enabled, and the port
    // caption takes the initial speed.
    click(control<QLabel>(window, maincontrol::commSystemCaption));
    QCOMPARE(text(window, maincontrol::commSystemCaption), QString("MODEM"));
    for (const char* name : {maincontrol::diallingSystemTitle, maincontrol::diallingSystemCaption,
                             maincontrol::telephoneNumberTitle, maincontrol::telephoneNumber})
        QVERIFY2(control<QWidget>(window, name)->isVisible(), name);
    QVERIFY(control<QPushButton>(window, maincontrol::dialButton)->isEnabled());
    QVERIFY(control<QPushButton>(window, maincontrol::disableModemButton)->isEnabled());
    QCOMPARE(control<QLineEdit>(window, maincontrol::telephoneNumber)->text(), QString("0123"));
    QCOMPARE(text(window, maincontrol::portStatusCaption), QString("COM1:2400,N,8,1"));

    // An edit in the telephone field before switching back to Computer.
    QTest::keyClicks(control<QLineEdit>(window, maincontrol::telephoneNumber), "9");
    click(control<QLabel>(window, maincontrol::commSystemCaption));
    QCOMPARE(text(window, maincontrol::commSystemCaption), QString("Computer"));
    for (const char* name : {maincontrol::diallingSystemTitle, maincontrol::diallingSystemCaption,
                             maincontrol::telephoneNumberTitle, maincontrol::telephoneNumber})
        QVERIFY2(!control<QWidget>(window, name)->isVisible(), name);
    QVERIFY(!control<QPushButton>(window, maincontrol::dialButton)->isEnabled());
    QVERIFY(!control<QPushButton>(window, maincontrol::disableModemButton)->isEnabled());
    // The working speed is now the initial one.
    QCOMPARE(text(window, maincontrol::portStatusCaption), QString("COM1:2400,N,8,1"));
    window.close();
}

void VaroMainWindowTest::txToDisplayShowsTheSummaryLine()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The display already holds text page 9, to show that TX of pages 1 to 2 leaves the display's
    // last page at 9.
    program.display->setTextPage(9, std::vector<uint8_t>(56, 'x'));
    QTest::keyClicks(control<QLineEdit>(window, maincontrol::lastTextPage), "\b2");  // text pages 1 to 2

    click(control<QPushButton>(window, maincontrol::txButton));
    QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(0)),
             QString("  Tx/Rx to display #  1     DISPLAY  1   0 Error(s)"));
    QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(3)).simplified(), QString("TX page(s) 2 OK"));
    QVERIFY(program.display->session().completed);
    QCOMPARE(program.display->lastTextPage(), 9);
    // Page 2 arrives as 56 blanks, since no text file exists in the rig's folder.
    QCOMPARE(program.display->textPage(2), std::vector<uint8_t>(56, ' '));  // the missing text file reads as blanks
    // After the session the focus goes to the remote number field.
    QVERIFY(control<QLineEdit>(window, maincontrol::remoteNumber)->hasFocus());
    saveScreenshot(window, "varo-window");
    window.close();
}

void VaroMainWindowTest::heldKeysOnTheTransferButtonsAreDiscarded()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* tx = control<QPushButton>(window, maincontrol::txButton);
    tx->setFocus();
    // A sentinel on row 8: any session or message would overwrite it.
    program.core.panel.printAt("untouched", 0, 8);
    // The repeats of a held key (Space and Enter themselves press the button).
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Auto-repeat events, press and release, sent straight to the button.
            QKeyEvent repeat(type, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(tx, &repeat);
        }
    // Space to the window itself, not to the button, starts nothing either.
    QTest::keyClick(&window, Qt::Key_Space);
    QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(8)), QString("untouched"));
    QVERIFY(!program.display->session().completed);
    // After the repeats the focus still moves, so no key is left held.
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
    auto* tx = control<QPushButton>(window, maincontrol::txButton);
    // Escape arrives while the session waits for the display's first answer.
    program.host.schedule(1, [tx] { QTest::keyClick(tx, Qt::Key_Escape); });
    // Escape at virtual time 1 interrupts this session.
    click(tx);
    QVERIFY(!program.display->session().completed);
    QVERIFY(!program.core.session.sessionRunning);
    // The cancel request is reset, so the next session is not cancelled at once.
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
    // At virtual time 1 the window is asked to close mid-session. Right after that call it is
    // still shown and port 0 still open, so the close waits for the session to stop.
    program.host.schedule(1, [&] {
        window.close();
        openWhileTheSessionRan = window.isVisible() && program.sio.isOpen(0);
    });
    QTest::keyClicks(control<QLineEdit>(window, maincontrol::remoteNumber), "2");  // remote number 12
    click(control<QPushButton>(window, maincontrol::txButton));
    QVERIFY(openWhileTheSessionRan);
    QVERIFY(!program.display->session().completed);
    // The session stopped on request: no row reports the display as not answering, as a failure on
    // a closed port would.
    for (int row = 0; row < 9; ++row)  // stopped, not failing on a closed port
        QVERIFY(program.core.panel.trimmedRow(row).find("not answering") == std::string::npos);
    QVERIFY(!window.isVisible());
    // The close still saved the settings, including the edited remote number.
    QVERIFY(program.configBytes().find("DisplayNum=12\r\n") != std::string::npos);
    QVERIFY(!program.sio.isOpen(0));
}

void VaroMainWindowTest::utilityShowsTheFunctionListAndAChoiceSendsTheCommand()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* list = control<QListWidget>(window, maincontrol::functionList);
    click(control<QPushButton>(window, maincontrol::utilityButton));
    QVERIFY(list->isVisible());
    // Six functions, the first of them the escape entry.
    QCOMPARE(list->count(), 6);
    QCOMPARE(list->item(0)->text(), QString("****[ESCAPE]****"));

    // A click on the second entry hides the list and sends the display the command with letter
    // 'P'.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QVERIFY(!list->isVisible());
    QCOMPARE(program.display->lastCommand().letter, uint8_t('P'));

    click(control<QPushButton>(window, maincontrol::utilityButton));
    QVERIFY(list->isVisible());
    // Moving the focus elsewhere hides an open list without sending anything.
    control<QLineEdit>(window, maincontrol::firstTextPage)->setFocus();  // the list loses the focus
    QVERIFY(!list->isVisible());
    window.close();
}

void VaroMainWindowTest::fileButtonShowsTheChosenPath()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    // The file chooser will answer with this path.
    program.files.answer = "/data/logo.rdr";
    click(control<QPushButton>(window, maincontrol::graphicFileButton));
    QCOMPARE(text(window, maincontrol::graphicFileCaption), QString(" /data/logo.rdr"));
    QCOMPARE(QString::fromStdString(program.core.settings.graphicPath), QString("/data/logo.rdr"));
    // With no answer the chooser is cancelled, and the caption keeps the path chosen before.
    program.files.answer.reset();
    click(control<QPushButton>(window, maincontrol::graphicFileButton));
    QCOMPARE(text(window, maincontrol::graphicFileCaption), QString(" /data/logo.rdr"));
    window.close();
}

void VaroMainWindowTest::fileButtonsAreDisabledWhileASessionRuns()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    program.files.answer = "/data/other.txf";
    const char* fileButtons[] = {maincontrol::textFileButton, maincontrol::graphicFileButton,
                                 maincontrol::scheduleFileButton};
    // Starts true and is and-ed with every button's state, so one enabled button makes it false.
    bool disabledWhileRunning = true, clicked = false;
    // Mid-session: records that the session runs, checks each file button and clicks it anyway.
    program.host.schedule(1, [&] {
        clicked = program.core.session.sessionRunning;
        for (const char* name : fileButtons) {
            auto* fileButton = control<QPushButton>(window, name);
            disabledWhileRunning = disabledWhileRunning && !fileButton->isEnabled();
            click(fileButton);
        }
    });
    click(control<QPushButton>(window, maincontrol::txButton));
    QVERIFY(program.display->session().completed);
    QVERIFY(clicked);
    QVERIFY(disabledWhileRunning);
    // No chooser opened, so the text path is unchanged.
    QCOMPARE(program.files.opened, 0);
    QCOMPARE(QString::fromStdString(program.core.settings.textPath),
             QString::fromStdString(program.dir.file("testo.txf")));
    // The file buttons are enabled again once the session has ended.
    for (const char* name : fileButtons) QVERIFY2(control<QPushButton>(window, name)->isEnabled(), name);
    window.close();
}

void VaroMainWindowTest::aBadFieldIsNamedAndNothingIsSent()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // With time settings on, the time fields are checked before a transfer.
    click(control<QLabel>(window, maincontrol::timeSettingsCaption));  // the time settings travel: YES
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {maincontrol::remoteNumber, "99999", "Remote ID# accepts a whole number from 1 to 99."},
        {maincontrol::lastTextPage, "0", "End Text page # accepts a whole number from 1 (Start Text page #) to 32767."},
        {maincontrol::onTime, "25:99", "ON Time accepts a time as hh:mm, hours 0 to 23 and minutes 0 to 59."},
    };
    for (const auto& c : cases) {
        auto* field = control<QLineEdit>(window, c.field);
        const QString before = field->text();
        field->selectAll();
        QTest::keyClicks(field, c.text);
        control<QPushButton>(window, maincontrol::txButton)->setFocus();
        // Cleared per case, so each click must produce exactly its own message.
        program.host.messages.clear();
        program.host.messageTitles.clear();
        click(control<QPushButton>(window, maincontrol::txButton));
        QCOMPARE(program.host.messages, std::vector<std::string>{c.message});
        QCOMPARE(program.host.messageTitles, std::vector<std::string>{"VARO   V7.1"});
        QVERIFY2(field->hasFocus(), c.field);
        // sessionCommand 0 and an empty first panel row: the session never opened.
        QCOMPARE(program.display->session().sessionCommand, 0);  // no session was opened
        QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(0)), QString());
        field->setText(before);
        // setText emits no textEdited, so the edit signal is sent by hand for the window to take
        // back the old value; the last click proves it did.
        emit field->textEdited(before);
    }
    click(control<QPushButton>(window, maincontrol::txButton));
    QVERIFY(program.display->session().completed);
    window.close();
}

void VaroMainWindowTest::aBadFieldStopsACommandBeforeTheList()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* remote = control<QLineEdit>(window, maincontrol::remoteNumber);
    remote->selectAll();
    QTest::keyClicks(remote, "abc");
    // The remote number is checked before the list opens, so the list stays hidden and the field
    // takes the focus.
    click(control<QPushButton>(window, maincontrol::utilityButton));  // Utility
    QCOMPARE(program.host.messages, std::vector<std::string>{"Remote ID# accepts a whole number from 1 to 99."});
    QVERIFY(!control<QWidget>(window, maincontrol::functionList)->isVisible());
    QVERIFY(remote->hasFocus());

    // "Clear selected block of pages" with the end below the start.
    remote->selectAll();
    // With the remote number sound again, the list opens. The end page 0, below the start, is only
    // checked once the third entry is chosen.
    QTest::keyClicks(remote, "1");
    auto* end = control<QLineEdit>(window, maincontrol::lastTextPage);
    end->selectAll();
    QTest::keyClicks(end, "0");
    program.host.messages.clear();
    click(control<QPushButton>(window, maincontrol::utilityButton));
    auto* list = control<QListWidget>(window, maincontrol::functionList);
    QVERIFY(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QCOMPARE(program.host.messages,
             std::vector<std::string>{"End Text page # accepts a whole number from 1 (Start Text page #) to 32767."});
    QVERIFY(!list->isVisible());
    QVERIFY(end->hasFocus());
    // No command reached the display.
    QCOMPARE(program.display->lastCommand().letter, uint8_t(0));
    answerQuestionSoon(unsoundfield::quitButton);  // the end page still refused
    window.close();
}

void VaroMainWindowTest::aSettingOutOfRangeIsNamedAndItsFieldMarked()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The config's section, key, value and allowed range, with the field that shows the value.
    const SettingOutOfRange remote{"DisplaySettings", "DisplayNum", "40000", "-32768 to 32767",
                                   maincontrol::remoteNumber};
    // refuseField shows the message under the program's title, focuses the named field and selects
    // its whole text.
    window.refuseField(remote.message(), remote.control);
    QCOMPARE(program.host.messages,
             std::vector<std::string>{"Config.ini: [DisplaySettings] DisplayNum=40000 is out of range: -32768 to 32767."});
    QCOMPARE(program.host.messageTitles, std::vector<std::string>{"VARO   V7.1"});
    auto* field = control<QLineEdit>(window, maincontrol::remoteNumber);
    QVERIFY(field->hasFocus());
    QCOMPARE(field->selectedText(), field->text());
    // A value no entry field shows: the message alone.
    program.host.messages.clear();
    // With an empty control name only the message is shown, and the focus stays where it was.
    window.refuseField("Config.ini: [DisplaySize] Y=100000 is out of range: 8 to 128.", "");
    QCOMPARE(program.host.messages,
             std::vector<std::string>{"Config.ini: [DisplaySize] Y=100000 is out of range: 8 to 128."});
    QVERIFY(field->hasFocus());
    window.close();
}

void VaroMainWindowTest::txWithThePortClosedSaysTheDeviceIsNotOpen()
{
    std::string config = kVaroConfig;
    config.replace(config.find("COM1=sim://"), 11, "COM1=/dev/ttyNoSuchPort");
    WindowRig program(config);
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    // The open error is already on row 1 when the window shows.
    QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(1)),
             QString("     Cannot open COM port /dev/ttyNoSuchPort: No such file or directory"));
    click(control<QPushButton>(window, maincontrol::txButton));
    QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(1)),
             QString("     COM1 is not open (choose it in the communication settings)"));
    // TX reports only the closed port; the summary and page rows stay empty.
    for (int row : {0, 2, 3, 4}) QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(row)), QString());
    window.close();
}

void VaroMainWindowTest::aPortAnotherProgramHoldsIsNamedOnThePanelAndInABox()
{
    TempDir locks;
    // Lock files go to a temporary folder for this test.
    LockFolderOverride lockFolder(locks.path());
    int master = -1, slave = -1;
    char pts[256];
    // openpty gives a real terminal device for COM1.
    QCOMPARE(openpty(&master, &slave, pts, nullptr, nullptr), 0);
    SleepingProcess minicom;
    // The lock names a live process, so the port counts as held by it.
    writeFileBytes(locks.file(lockFileName(pts)), minicomLock(minicom.pid()));
    std::string config = kVaroConfig;
    config.replace(config.find("COM1=sim://"), 11, std::string("COM1=") + pts);
    WindowRig program(config);
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    // The message names the holding program, its process number and the device.
    const std::string inUse = "COM port in use by sleep (process " + std::to_string(minicom.pid()) + "): " + pts;
    QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(1)), QString::fromStdString("     " + inUse));
    // The panel line is written at once; the box waits for the event loop.
    QVERIFY(program.host.messages.empty());  // the box comes once the window shows
    QCoreApplication::processEvents();
    QCOMPARE(program.host.messages, std::vector<std::string>{inUse});
    // The other program's lock file is left exactly as it was.
    QCOMPARE(readFileBytes(locks.file(lockFileName(pts))), minicomLock(minicom.pid()));
    window.close();
    close(master);
    close(slave);
}

void VaroMainWindowTest::clockTickShowsTimeAndDate()
{
    WindowRig program;
    program.host.startTime = {2024, 3, 5, 8, 30, 15, 2};
    MainWindow window(program.core, program.windows, &program.files);
    window.onClockTick();
    // Compared with timeCaption of the same local time, not with a fixed string.
    QCOMPARE(text(window, maincontrol::timeOfDayCaption), QString::fromStdString(timeCaption(program.host.localNow())));
    QCOMPARE(text(window, maincontrol::dateCaption), QString("03-05-2024 Tuesday"));
    // The clock timer fires every 1000 ms.
    QCOMPARE(control<QObject>(window, maincontrol::clockTimer)->property("interval").toInt(), 1000);
    window.close();
}

void VaroMainWindowTest::exitWritesTheSettings()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* remote = control<QLineEdit>(window, maincontrol::remoteNumber);
    remote->selectAll();
    QTest::keyClicks(remote, "42");
    // A language click too, so the saved file must show both changes.
    click(control<QLabel>(window, maincontrol::languageCaption));
    click(control<QPushButton>(window, maincontrol::exitButton));
    QVERIFY(!window.isVisible());
    std::string saved = program.configBytes();
    // Config.ini is written with CRLF line ends.
    QVERIFY(saved.find("DisplayNum=42\r\n") != std::string::npos);
    QVERIFY(saved.find("Language=1\r\n") != std::string::npos);
    // EXIT also closes port 0.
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
    // No to the first question keeps the window, port and clock going; yes to the second closes
    // it.
    program.host.yesNoAnswers = {false, true};
    click(control<QPushButton>(window, maincontrol::exitButton));
    QCOMPARE(program.host.questions.size(), size_t(1));
    // The question names the path and the reason.
    QVERIFY(program.host.questions[0].find(program.dir.file("Config.ini") + ": Is a directory") != std::string::npos);
    QVERIFY(window.isVisible());
    QVERIFY(program.sio.isOpen(0));
    QVERIFY(control<QObject>(window, maincontrol::clockTimer)->property("active").toBool());

    // The second EXIT fails to save again and asks again.
    click(control<QPushButton>(window, maincontrol::exitButton));
    QCOMPARE(program.host.questions.size(), size_t(2));
    QVERIFY(!window.isVisible());
    QVERIFY(!program.sio.isOpen(0));
}

void VaroMainWindowTest::exitWithAnUnsoundFieldWritesNothing()
{
    const struct {
        const char* field;
        const char* text;
    } cases[] = {
        {maincontrol::remoteNumber, "abc"},        {maincontrol::remoteNumber, "0"},
        {maincontrol::firstTextPage, "-1"},        {maincontrol::lastTextPage, "0"},  // below the start
        {maincontrol::onTime, "25:99"},            {maincontrol::offTime, "7"},
        {maincontrol::brightOnTime, "aa:bb"},      {maincontrol::brightOffTime, "12:60"},
        {maincontrol::brightHighLevel, "300"},     {maincontrol::brightLowLevel, "x"},
    };
    for (const auto& c : cases) {
        WindowRig program;
        const std::string before = program.configBytes();
        // Bright levels are enabled so that the bright fields accept input and are checked.
        program.windows.main.brightLevelsEnabled = true;  // as on a directly driven display
        MainWindow window(program.core, program.windows, &program.files);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* field = control<QLineEdit>(window, c.field);
        field->selectAll();
        QTest::keyClicks(field, c.text);
        auto* exitButton = control<QPushButton>(window, maincontrol::exitButton);

        // Go back keeps the window open and returns the focus to the unsound field, its text
        // selected.
        answerQuestionSoon(unsoundfield::goBackButton);
        exitButton->setFocus();
        click(exitButton);
        QVERIFY2(window.isVisible(), c.field);
        QTRY_COMPARE(window.focusWidget(), static_cast<QWidget*>(field));  // the focus once the window is active again
        QCOMPARE(field->selectedText(), field->text());

        // Cancel keeps the window open with the port still open.
        answerQuestionSoon(unsoundfield::cancelButton);
        click(exitButton);
        QVERIFY2(window.isVisible(), c.field);
        QVERIFY(program.sio.isOpen(0));

        // Quit closes the window without writing.
        answerQuestionSoon(unsoundfield::quitButton);
        click(exitButton);
        QVERIFY2(!window.isVisible(), c.field);
        QVERIFY(!program.sio.isOpen(0));
        // Config.ini is byte for byte as before, since the unsound value was never saved.
        QCOMPARE(program.configBytes(), before);
    }
}

void VaroMainWindowTest::aLongPathIsCutInItsMiddleWithTheWholeInItsTooltip()
{
    WindowRig program;
    const std::string longPath = "/home/ann/signs/the shop on the corner of the high street and the market square/"
                                 "winter sale with every page of the season and the new year's offers as well/"
                                 "the pages as they were sent on the first day of the sale/testo.txf";
    // Set before the window is built, so the window shows it from the start.
    program.windows.main.textFileCaption = " " + longPath;
    MainWindow window(program.core, program.windows, &program.files);
    // The widest window that fits a 1366 by 700 screen, too narrow for the whole path.
    window.resize(1366, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.width() <= 1366);
    auto* caption = control<ElidedLabel>(window, maincontrol::textFileCaption);
    // text() keeps the whole path; only what is painted is cut.
    QCOMPARE(caption->text(), QString::fromStdString(" " + longPath));
    caption->grab();  // painted: the tooltip follows what fits
    const QString shown = caption->shownText();
    // An ellipsis, U+2026, replaces the middle; the start of the path and the file name remain.
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY(shown.startsWith(" /home/ann/signs/"));
    QVERIFY(shown.endsWith("/testo.txf"));
    // When cut, the tooltip is the whole text.
    QCOMPARE(caption->toolTip(), caption->text());
    saveScreenshot(window, "varo-window-1366");

    // A short one is whole, and has no tooltip.
    program.windows.main.textFileCaption = " /data/testo.txf";
    // showFields reads the caption again from windows.main.
    window.showFields();
    caption->grab();
    QCOMPARE(caption->shownText(), QString(" /data/testo.txf"));
    // A path that fits gets no tooltip.
    QCOMPARE(caption->toolTip(), QString());
    window.close();
}

void VaroMainWindowTest::displayParametersOpenOverTheMainWindow()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    click(control<QLabel>(window, maincontrol::displayTitle));
    QWidget* parameters = window.displayParameterWindow();
    QVERIFY(QTest::qWaitForWindowExposed(parameters));
    const QRect over = window.frameGeometry();
    const QRect shown = parameters->frameGeometry();
    // The parameter window's centre lies inside the main window's frame.
    QVERIFY(over.contains(shown.center()));
    // Centred wherever the screen leaves room.
    const QRect screen = window.screen()->availableGeometry();
    // Only when a rectangle of the parameter window's size, centred on the main window, fits on
    // the screen must the centres lie within 4 pixels of each other.
    if (screen.contains(QRect(QPoint(), shown.size()).translated(over.center() - QPoint(shown.width() / 2, shown.height() / 2))))
        QVERIFY((shown.center() - over.center()).manhattanLength() <= 4);
    // In every case the top-left corner is on the screen.
    QVERIFY(screen.contains(shown.topLeft()));
    parameters->close();
    window.close();
}

QTEST_MAIN(VaroMainWindowTest)
#include "varo_main_window_test.moc"
