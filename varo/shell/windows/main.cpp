/*
 * Answers help and version requests before Qt starts. If startDesktopProgram returns false, the
 * program exits with 0. Otherwise it builds the program, loads the settings and runs the main
 * window until the window closes.
 */
#include "platform/qt/command_line.h"
#include "platform/qt/desktop_start.h"
#include "platform/qt/device_opener.h"
#include "platform/qt/widget_host.h"
#include "varo/app/varo_program.h"
#include "varo/shell/startup.h"
#include "varo/shell/windows/main_window.h"
#include "varo/shell/windows/varo_desktop.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    answerHelpAndVersion(argc, argv, kVaroDesktop);
    QApplication app(argc, argv);
    if (!startDesktopProgram(kVaroDesktop)) return 0;
    WidgetHost host;
    VaroProgram program(host, makeDeviceOpener);
    VaroWindows windows;
    startUp(program.core, windows, QDir::currentPath().toStdString());
    MainWindow window(program.core, windows);
    window.show();
    return app.exec();
}
