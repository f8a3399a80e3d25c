#include "platform/demo_folder.h"
#include "platform/file_problem.h"
#include "platform/qt/command_line.h"
#include "platform/serial/port_devices.h"
#include "platform/widgets/desktop_start.h"
#include "platform/widgets/program_translations.h"
#include "platform/qt/device_opener.h"
#include "platform/widgets/widget_host.h"
#include "platform/widgets/window_placement.h"
#include "suite_version.h"
#include "varo/app/varo_program.h"
#include "varo/shell/config_ranges.h"
#include "varo/shell/new_folder_config.h"
#include "varo/shell/startup.h"
#include "main_window.h"
#include "varo_desktop.h"

#include <QApplication>
#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    answerHelpAndVersion(argc, argv, kVaroDesktop);
    QApplication app(argc, argv);
    ProgramTranslations translations("varo", QLocale::system());
    if (!startDesktopProgram(kVaroDesktop)) return 0;
    WidgetHost host;
    // VARO_LOG=FILE: every byte of the sessions, with the frames decoded, appended to FILE.
    const char* logPath = std::getenv("VARO_LOG");
    std::unique_ptr<FILE, int (*)(FILE*)> log(logPath && *logPath ? std::fopen(logPath, "a") : nullptr, std::fclose);
    if (logPath && *logPath && !log)
        std::fprintf(stderr, "varo: VARO_LOG=%s\n", systemFileProblem(logPath, errno).c_str());
    VaroProgram program(host, makeDeviceOpener, log.get());
    const std::string folder = QDir::currentPath().toStdString();
    if (program.wireLog) program.wireLog->note("varo " SUITE_VERSION " in " + folder);
    VaroWindows windows;
    // VARO_DEVICE=DEV: what the current port reaches for this run, instead of its [Ports] setting.
    RunOverrides overrides;
    const char* device = std::getenv("VARO_DEVICE");
    if (device && *device) {
        const std::string problem = deviceProblem(device);
        if (problem.empty())
            overrides.device = device;
        else
            std::fprintf(stderr, "varo: VARO_DEVICE=%s: %s\n", device, problem.c_str());
    }
    // A folder without Config.ini (the start window's "Go on in this folder")
    // starts as a new folder from the demo would, said on the panel.
    const std::string demoFolder = findDemoFolder(QCoreApplication::applicationDirPath().toStdString());
    IniFile config = readConfigOf(folder);
    std::string newFolderNote;
    const bool newFolder = !fileExists(findFileIgnoringCase(folder, "Config.ini")) && !demoFolder.empty();
    if (newFolder) config = configOfFolderWithout(readConfigOf(demoFolder), serialAdapters(), newFolderNote);
    startUp(program.core, windows, folder, config, overrides);
    if (newFolder) {
        program.core.settings.configOfNewFolder = config;
        program.core.panel.printAt(newFolderNote, 0, 0);
    }
    MainWindow window(program.core, windows);
    restoreWindowPlace(window, folder);
    window.show();
    // Numbers of Config.ini out of their range: named, and the entry field of the first that has one marked.
    std::string outOfRange, control;
    for (const SettingOutOfRange& setting : settingsOutOfRange(config)) {
        outOfRange += (outOfRange.empty() ? "" : "\n") + setting.message();
        if (control.empty()) control = setting.control;
    }
    if (!outOfRange.empty()) window.refuseField(outOfRange, control);
    const int status = app.exec();
    saveWindowPlace(window, folder);
    return status;
}
