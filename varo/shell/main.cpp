/*
 * Builds the serial library, widget host and core, loads the settings with startUp before any
 * window exists, then shows the main window and runs Qt's event loop.
 */
#include "platform/qt/device_opener.h"
#include "platform/qt/widget_host.h"
#include "varo/shell/main_window.h"
#include "varo/shell/startup.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SerialLibrary serial(makeDeviceOpener());
    WidgetHost host;
    VaroCore core(serial, host);
    VaroWindows windows;
    startUp(core, windows, QDir::currentPath().toStdString());
    MainWindow window(core, windows);
    window.show();
    return app.exec();
}
