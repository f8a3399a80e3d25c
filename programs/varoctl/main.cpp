// varoctl: varo's sessions from the command line, for scripts and cron jobs.
// Works in a sign's folder holding Config.ini (or in several at once, a
// fleet), starts up as varo does with the options over the folder's settings,
// performs the operations given in order on one open port, and reports them.

#include "suite_version.h"
#include "command_options.h"
#include "fleet.h"
#include "folder_run.h"
#include "history.h"
#include "serial_ports.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("varoctl");
    QCoreApplication::setApplicationVersion(SUITE_VERSION);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments[1] == "history") return runHistory(arguments.mid(2));
    CommandOptions options;
    const int answered = readCommandLine(QCoreApplication::arguments(), options);
    if (answered >= 0) return answered;

    QStringList folders = options.folders;
    if (!options.fleetFile.isEmpty()) {
        std::string problem;
        QStringList listed;
        if (!readFleetFile(options.fleetFile, listed, problem)) return usageError("--fleet " + problem);
        folders << listed;
    }
    if (options.operations.front().verb == "ports") return listPorts(options, folders);
    if (folders.size() > 1) return runFleet(options, folders);
    return runFolder(options, folders.isEmpty() ? QString() : folders.front());
}
