// The CPU time varo's windowed program spends while it waits: a page session
// whose display stops answering (one full time-out), a modem initialisation
// that gets no answer, or the window at rest for three seconds (its clock
// ticking). Runs in the working folder given (its Config.ini names the
// device), on the platform Qt is told to use.

#include "platform/qt/device_opener.h"
#include "platform/widgets/widget_host.h"
#include "varo/app/dispatch.h"
#include "varo/core/control_names.h"
#include "varo/shell/modem.h"
#include "varo/shell/startup.h"
#include "main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void measure(const char* what, const std::function<void()>& operation)
{
    QElapsedTimer wall;
    wall.start();
    double cpu = cpuSeconds();
    operation();
    double used = cpuSeconds() - cpu, elapsed = wall.nsecsElapsed() / 1e9;
    std::printf("%s: wall %.3f s, cpu %.4f s, %.3f %%\n", what, elapsed, used, 100 * used / elapsed);
}

}  // namespace

int main(int argc, char** argv)
{
    const bool page = argc == 3 && std::strcmp(argv[2], "page") == 0;
    const bool rest = argc == 3 && std::strcmp(argv[2], "rest") == 0;
    if (argc != 3 || (!page && !rest && std::strcmp(argv[2], "modem") != 0)) {
        std::fprintf(stderr, "usage: varo_idle_cpu FOLDER page|modem|rest\n");
        return 64;
    }
    QApplication app(argc, argv);
    WidgetHost host;
    SerialLibrary serial(makeDeviceOpener());
    VaroCore core(serial, host);
    VaroWindows windows;
    startUp(core, windows, argv[1]);
    MainWindow window(core, windows);
    window.show();
    // The focus where the click that starts an operation leaves it: on a
    // button, where no text cursor blinks.
    window.findChild<QPushButton*>(page ? maincontrol::txButton : maincontrol::dialButton)->setFocus();
    if (rest) {
        measure("window at rest", [&] {
            QTimer::singleShot(3000, &app, &QCoreApplication::quit);
            QApplication::exec();
        });
    } else if (page) {
        measure("page session, reply never comes", [&] {
            core.settings.communicationSystem = 1;
            transferPages(core, windows.main, Direction::Transmit);
        });
    } else {
        measure("modem initialisation, no answer", [&] {
            core.settings.communicationSystem = 2;
            dialButton(core, "0123");
        });
    }
    return 0;
}
