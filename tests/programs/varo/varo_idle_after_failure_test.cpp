// After a session that fails, varo's window is idle again within a second of
// the last thing the session said: TX and RX take the next press and the
// status line no longer says that Escape cancels. Measured on the virtual clock.

#include "tests/programs/varo/window_rig.h"
#include "main_window.h"

#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include <functional>

// One slot walks a table of failing sessions on the rig's virtual clock, against both the default
// display type 1 and the legacy type 6.
class VaroIdleAfterFailureTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowIsIdleWithinASecondOfTheLastMessage();
};

namespace {

// The rig's displays with a sixth model, of display type 6: the legacy family's dialogue.
std::string legacyConfig()
{
    // Replaces the nine characters of the first "DispNum=1" with "DispNum=6", and inserts two
    // display definitions just before the [DisplaySettings] heading. Both strings must occur in
    // kVaroConfig: if find returns npos, replace and insert throw std::out_of_range.
    std::string config = kVaroConfig;
    config.replace(config.find("DispNum=1"), 9, "DispNum=6");
    const std::string more = "Disp05=Mono 2R20C B      2     20      0      1      2      1\r\n"
                             "Disp06=Mono 4R20C        4     20      0      2      2      1\r\n";
    config.insert(config.find("[DisplaySettings]"), more);
    return config;
}

}  // namespace

void VaroIdleAfterFailureTest::theWindowIsIdleWithinASecondOfTheLastMessage()
{
    // Microseconds per second, the unit of monotonicMicroseconds.
    constexpr int64_t kSecond = 1000000;
    // Each row gives a label used in failure messages, whether to use the legacy config, the
    // faults the simulated display plays, and the button that starts the session.
    const struct {
        const char* display;
        bool legacy;
        SimulatedFaults faults;
        const char* button;
    } cases[] = {
        {"silent, TX", false, SimulatedFaults{true}, maincontrol::txButton},
        {"silent, RX", false, SimulatedFaults{true}, maincontrol::rxButton},
        {"refusing the first block, TX", false, SimulatedFaults{false, false, 1}, maincontrol::txButton},
        {"falling silent after the first block, TX", false, SimulatedFaults{false, false, 0, 1}, maincontrol::txButton},
        {"legacy, silent, TX", true, SimulatedFaults{true}, maincontrol::txButton},
        {"legacy, silent, RX", true, SimulatedFaults{true}, maincontrol::rxButton},
        {"legacy, refusing the first block, TX", true, SimulatedFaults{false, false, 1}, maincontrol::txButton},
        {"legacy, falling silent after the first block, RX", true, SimulatedFaults{false, false, 0, 1},
         maincontrol::rxButton},
    };
    for (const auto& c : cases) {
        // A fresh rig and window per row, so no session or fault carries over to the next row.
        WindowRig program(c.legacy ? legacyConfig() : kVaroConfig);
        // Confirms the config chose the intended display type before anything is timed.
        QVERIFY2(program.core.settings.displayType == (c.legacy ? 6 : 1), c.display);
        program.display->faults = c.faults;
        MainWindow window(program.core, program.windows, &program.files);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The panel's last change, chained before the window's own painting.
        int64_t lastMessage = -1;
        // The handler already installed is kept and called from the new one. Each panel change is
        // timestamped and still painted; an empty handler is skipped.
        std::function<void(int)> paint = program.core.panel.onChange;
        program.core.panel.onChange = [&](int row) {
            lastMessage = program.host.monotonicMicroseconds();
            if (paint) paint(row);
        };
        const int64_t start = program.host.monotonicMicroseconds();
        click(control<QPushButton>(window, c.button));
        // The click returns only once the failed session has ended, so this is the moment the
        // window is idle, and idle minus start is the session's length.
        const int64_t idle = program.host.monotonicMicroseconds();
        QVERIFY2(!program.core.session.sessionRunning, c.display);
        QVERIFY2(control<QPushButton>(window, maincontrol::txButton)->isEnabled(), c.display);
        QVERIFY2(control<QPushButton>(window, maincontrol::rxButton)->isEnabled(), c.display);
        QVERIFY2(window.statusBar()->currentMessage().isEmpty(), c.display);
        // Also proves the session printed something; otherwise lastMessage would still be -1.
        QVERIFY2(lastMessage >= start, c.display);
        const QString timing = QString("%1: the session took %2 s, idle %3 s after the last message")
                                   .arg(c.display)
                                   .arg(double(idle - start) / kSecond)
                                   .arg(double(idle - lastMessage) / kSecond);
        qInfo("%s", qPrintable(timing));
        // A last message at 4.2 s and idle at 5.0 s gives a gap of 0.8 s and passes; idle at 5.3 s
        // would fail.
        QVERIFY2(idle - lastMessage <= kSecond, qPrintable(timing));
        window.close();
    }
}

QTEST_MAIN(VaroIdleAfterFailureTest)
#include "varo_idle_after_failure_test.moc"
