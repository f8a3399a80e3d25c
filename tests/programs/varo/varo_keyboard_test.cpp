// varo with the keyboard alone: Tab in reading order, Space and Enter on
// every button and caption, Escape in every dialog and during a session, and
// every control named for a screen reader.
#include "tests/programs/varo/window_rig.h"
#include "communication_settings_dialog.h"
#include "display_parameter_window.h"
#include "main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

// Each slot builds its own rig and window, drives them with key events alone, then checks the
// focus, the simulated display's session, the settings or the config's bytes.
class VaroKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void tabGoesThroughTheMainWindowRowByRow();
    void tabGoesThroughTheDisplayParametersGroupByGroup();
    void spaceAndEnterPressTheTransferButtonsOnce();
    void keysDuringASessionStartNothing();
    void escapeCancelsASessionAndTheStatusLineSaysSo();
    void altAndTheUnderlinedLetterPressTheMainButtons();
    void spaceOnACaptionActsAsAClick();
    void escapeClosesEveryDialogAsCancel();
    void everyControlHasANameAndADescription();
};

namespace {

// The object names the focus visits from first on, Tab after Tab.
QStringList tabVisits(QWidget& first, int count)
{
    // The list includes first itself, so count names take count - 1 Tabs. Each Tab goes to
    // whichever widget holds the focus at that moment.
    first.setFocus();
    QStringList visited{first.objectName()};
    for (int i = 1; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    return visited;
}

}  // namespace

void VaroKeyboardTest::tabGoesThroughTheMainWindowRowByRow()
{
    WindowRig program;
    // The modem line and the bright levels are set before the window is built, so the telephone,
    // dialling and bright fields take part in the chain.
    program.core.settings.communicationSystem = 2;  // a modem line: its controls show
    applyCommSystem(program.core, program.windows.main);
    program.windows.main.brightLevelsEnabled = true;  // as on a directly driven display
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    // Active, not merely exposed, because focus changes and key events need an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    using namespace maincontrol;
    // Thirty-one names and so thirty Tabs. Ending on displayTitle again checks that the last file
    // button leads back to the first control.
    const QStringList order{
        displayTitle,     onTime,           brightHighLevel,  // the first row
        languageCaption,  offTime,          brightLowLevel,     remoteNumber,     brightOnTime,  dialTime,
        firstTextPage,    brightOffTime,    portStatusCaption,  lastTextPage,     timeSettingsCaption,
        commSystemCaption, firstGraphicPage, timeFormatCaption, diallingSystemCaption,
        lastGraphicPage,  displaySystemCaption, telephoneNumber,
        dialButton,       txButton,         utilityButton,      disableModemButton, rxButton,    exitButton,
        textFileButton,   graphicFileButton, scheduleFileButton, displayTitle,  // and round again
    };
    QCOMPARE(tabVisits(*control<QWidget>(window, displayTitle), order.size()), order);
    window.close();
}

void VaroKeyboardTest::tabGoesThroughTheDisplayParametersGroupByGroup()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    // Space on the display title, a label, opens the parameter window.
    QTest::keyClick(control<QLabel>(window, maincontrol::displayTitle), Qt::Key_Space);
    DisplayParameterWindow& parameters = *window.displayParameterWindow();
    QVERIFY(parameters.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&parameters));
    using namespace displaycontrol;
    // Fifteen names, from the first entry field to the entries list; no wrap-around is checked
    // here.
    const QStringList order{charactersPerRow, characterScroll, rowCount,      rowScroll,    displayRefreshList,
                            displayTypeList,  textPageLength,  graphicPageLength, textBlocks, graphicBlocks,
                            scheduling,       addButton,       okButton,      cancelButton, displayEntries};
    QCOMPARE(tabVisits(*control<QWidget>(parameters, charactersPerRow), order.size()), order);
    window.close();
}

void VaroKeyboardTest::spaceAndEnterPressTheTransferButtonsOnce()
{
    const struct {
        const char* button;
        Qt::Key key;
    } cases[] = {
        {maincontrol::txButton, Qt::Key_Space}, {maincontrol::txButton, Qt::Key_Return},
        {maincontrol::txButton, Qt::Key_Enter}, {maincontrol::rxButton, Qt::Key_Space},
        {maincontrol::rxButton, Qt::Key_Return},
    };
    for (const auto& c : cases) {
        // A new rig per pair, because the simulated display keeps what its last session did.
        WindowRig program;
        MainWindow window(program.core, program.windows, &program.files);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* button = control<QPushButton>(window, c.button);
        button->setFocus();
        QTest::keyClick(button, c.key);
        QVERIFY2(program.display->session().completed, c.button);
        // Checks that the key started the focused button's own kind of session, not merely some
        // session.
        QCOMPARE(program.display->session().direction, c.button == maincontrol::txButton ? 19 : 18);
        window.close();
    }
}

void VaroKeyboardTest::keysDuringASessionStartNothing()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* tx = control<QPushButton>(window, maincontrol::txButton);
    tx->setFocus();
    QSignalSpy pressed(tx, &QPushButton::clicked);
    // Keys that arrive while a session runs.
    int pressedDuringTheSession = -1;
    // Queued at virtual time 1, so it runs while the session started by the Return below is still
    // going.
    program.host.schedule(1, [&] {
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) QTest::keyClick(tx, key);
        // The spy's count at that moment, taken inside the session.
        pressedDuringTheSession = pressed.count();
    });
    QTest::keyClick(tx, Qt::Key_Return);
    QVERIFY(program.display->session().completed);
    QCOMPARE(pressedDuringTheSession, 0);  // the Enter that started it counts once its session has ended
    // One press in all: the Space and Return sent during the session added none.
    QCOMPARE(pressed.count(), 1);
    // After the session the focus still moves, so keys are not left swallowed.
    QTest::keyClick(tx, Qt::Key_Tab);
    QVERIFY(!tx->hasFocus());
    window.close();
}

void VaroKeyboardTest::escapeCancelsASessionAndTheStatusLineSaysSo()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.statusBar()->currentMessage(), QString());
    QString shownWhileRunning;
    // Reads the status line mid-session, then sends Escape to whatever widget holds the focus at
    // that point.
    program.host.schedule(1, [&] {
        shownWhileRunning = window.statusBar()->currentMessage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QTest::keyClick(control<QPushButton>(window, maincontrol::txButton), Qt::Key_Space);
    QCOMPARE(shownWhileRunning, QString("Esc cancels"));
    // Cancelled before the end; the session flag is cleared and the hint is gone again.
    QVERIFY(!program.display->session().completed);
    QVERIFY(!program.core.session.sessionRunning);
    QCOMPARE(window.statusBar()->currentMessage(), QString());
    window.close();
}

void VaroKeyboardTest::altAndTheUnderlinedLetterPressTheMainButtons()
{
    const struct {
        const char* button;
        const char* caption;  // as shown, the mnemonic's letter underlined
        Qt::Key letter;
    } cases[] = {
        {maincontrol::dialButton, "&DIAL", Qt::Key_D},
        {maincontrol::txButton, "&TX To display", Qt::Key_T},
        {maincontrol::utilityButton, "&Utility", Qt::Key_U},
        {maincontrol::disableModemButton, "Disable &Modem", Qt::Key_M},
        {maincontrol::rxButton, "&RX From display", Qt::Key_R},
        {maincontrol::exitButton, "&EXIT", Qt::Key_E},
        {maincontrol::textFileButton, "Te&xt File", Qt::Key_X},
        {maincontrol::graphicFileButton, "&Graphic File", Qt::Key_G},
        {maincontrol::scheduleFileButton, "&Scheduling file", Qt::Key_S},
    };
    WindowRig program;
    program.core.settings.communicationSystem = 2;  // DIAL and Disable Modem enabled
    applyCommSystem(program.core, program.windows.main);
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // EXIT is a neutral focus before the first shortcut; its own row is skipped below.
    control<QWidget>(window, maincontrol::exitButton)->setFocus();
    for (const auto& c : cases) {
        auto* button = control<QPushButton>(window, c.button);
        // The caption carries '&' before its mnemonic letter, which is the key sent with Alt
        // below, such as X for "Te&xt File".
        QCOMPARE(button->text(), QString(c.caption));
        if (c.button == maincontrol::exitButton) continue;  // would end the test's window
        QSignalSpy pressed(button, &QPushButton::clicked);
        QTest::keyClick(window.windowHandle(), c.letter, Qt::AltModifier);  // through the shortcuts, as typed
        QTRY_VERIFY2(pressed.count() == 1, c.button);  // the button is shown down for a moment first
        control<QWidget>(window, maincontrol::exitButton)->setFocus();  // the function list closes
    }
    window.close();
}

void VaroKeyboardTest::spaceOnACaptionActsAsAClick()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* language = control<QLabel>(window, maincontrol::languageCaption);
    // Space moves the caption on from Greek to French, that is language 1.
    QTest::keyClick(language, Qt::Key_Space);
    QCOMPARE(language->text(), QString("French"));
    // Return acts as Space does and moves the language one step further, to 2.
    QTest::keyClick(language, Qt::Key_Return);
    QCOMPARE(program.core.settings.language, int16_t(2));
    // An auto-repeated Space, as a held key sends, must not step the language again.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(language, &repeat);
    QCOMPARE(program.core.settings.language, int16_t(2));
    window.close();
}

void VaroKeyboardTest::escapeClosesEveryDialogAsCancel()
{
    WindowRig program;
    // The config's bytes before anything happens, to show that Escape wrote nothing.
    const std::string before = program.configBytes();
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(control<QLabel>(window, maincontrol::displayTitle), Qt::Key_Return);
    DisplayParameterWindow& parameters = *window.displayParameterWindow();
    QVERIFY(parameters.isVisible());
    // While the parameter window is open, the main window is disabled.
    QVERIFY(!window.isEnabled());
    QTest::keyClicks(control<QLineEdit>(parameters, displaycontrol::charactersPerRow), "9");
    // Escape drops the "9" typed just before it, so the display type stays 1.
    QTest::keyClick(control<QLineEdit>(parameters, displaycontrol::charactersPerRow), Qt::Key_Escape);
    QVERIFY(!parameters.isVisible());
    QVERIFY(window.isEnabled());
    QCOMPARE(program.core.settings.displayType, int16_t(1));

    QTest::keyClick(control<QLabel>(window, maincontrol::portStatusCaption), Qt::Key_Space);
    CommunicationSettingsDialog& communication = *window.communicationSettingsDialog();
    QVERIFY(communication.isVisible());
    // Escape from inside the dialog, with the focus on its port list, ends it as rejected.
    QTest::keyClick(control<QWidget>(communication, communicationcontrol::portList), Qt::Key_Escape);
    QVERIFY(!communication.isVisible());
    QCOMPARE(communication.result(), int(QDialog::Rejected));
    QVERIFY(window.isEnabled());
    // Neither cancelled dialog touched Config.ini.
    QCOMPARE(program.configBytes(), before);
    window.close();
}

void VaroKeyboardTest::everyControlHasANameAndADescription()
{
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    // The window is never shown; names and descriptions are read from the widgets as built.
    QList<QWidget*> windows{&window, window.displayParameterWindow(), window.communicationSettingsDialog()};
    int described = 0;
    for (QWidget* shown : windows)
        for (QWidget* widget : shown->findChildren<QWidget*>()) {
            // A control is a widget that takes the focus or already has a description. This local
            // name hides the control<> helper until the loop ends.
            const bool control = widget->focusPolicy() != Qt::NoFocus || !widget->accessibleDescription().isEmpty();
            // Unnamed widgets and Qt's own "qt_" parts are left out, as are widgets with no parent
            // and children of Qt's parts.
            if (!control || widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) continue;
            if (!widget->parentWidget() || widget->parentWidget()->objectName().startsWith("qt_")) continue;
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(!widget->accessibleDescription().isEmpty(), qPrintable(widget->objectName()));
            ++described;
        }
    // At least 60 described controls, so the filters cannot let the test pass by skipping
    // everything.
    QVERIFY(described >= 60);
    QCOMPARE(control<QWidget>(window, maincontrol::remoteNumber)->accessibleName(), QString("Remote ID"));
    QCOMPARE(control<QWidget>(window, maincontrol::txButton)->accessibleName(), QString("TX to display"));
}

QTEST_MAIN(VaroKeyboardTest)
#include "varo_keyboard_test.moc"
