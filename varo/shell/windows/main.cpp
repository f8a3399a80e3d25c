#include "platform/qt/device_opener.h"
#include "platform/qt/widget_host.h"
#include "sim/simulated_device.h"
#include "varo/shell/windows/main_window.h"
#include "varo/app/simulated_port.h"
#include "varo/shell/startup.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    WidgetHost host;
    VaroCore* coreForSimulator = nullptr;
    auto simulated =
        std::make_shared<SimulatedDisplay>([&] { return simulatedGeometry(coreForSimulator->settings); });
    SerialLibrary serial(makeDeviceOpener([simulated] { return openSimulatedDevice(simulated); }));
    VaroCore core(serial, host);
    coreForSimulator = &core;
    VaroWindows windows;
    startUp(core, windows, QDir::currentPath().toStdString());
    MainWindow window(core, windows);
    window.show();
    return app.exec();
}
