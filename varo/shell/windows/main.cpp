#include "platform/qt/device_opener.h"
#include "platform/qt/widget_host.h"
#include "varo/app/varo_program.h"
#include "varo/shell/startup.h"
#include "varo/shell/windows/main_window.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    WidgetHost host;
    VaroProgram program(host, makeDeviceOpener);
    VaroWindows windows;
    startUp(program.core, windows, QDir::currentPath().toStdString());
    MainWindow window(program.core, windows);
    window.show();
    return app.exec();
}
