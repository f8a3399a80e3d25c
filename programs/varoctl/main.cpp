// varoctl: varo's sessions from the command line, for scripts and cron jobs.
// Works in a sign's folder holding Config.ini (or in several at once, a
// fleet), starts up as varo does with the options over the folder's settings,
// performs the operations given in order on one open port, and reports them.

#include "suite_version.h"
#include "checked_output.h"
#include "command_options.h"
#include "fleet.h"
#include "folder_run.h"
#include "history.h"
#include "serial_ports.h"
#include "stamped_errors.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

#include <optional>

namespace {

int runCommandLine(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("varoctl");
    QCoreApplication::setApplicationVersion(SUITE_VERSION);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments[1] == "history") return runHistory(arguments.mid(2));
    CommandOptions options;
    const int answered = readCommandLine(QCoreApplication::arguments(), options);
    if (answered >= 0) return answered;
    std::optional<StampedStandardError> stamps;
    if (stampStandardError(options.timestamps, options.jsonProgress)) stamps.emplace();

    QStringList folders = options.folders;
    if (!options.fleetFile.isEmpty()) {
        std::string problem;
        QStringList listed;
        if (!readFleetFile(options.fleetFile, listed, problem)) return usageError("--fleet " + problem);
        folders << listed;
    }
    if (options.operations.front().verb == "ports") return listPorts(options, folders);
    if (folders.size() > 1 && options.dryRun) {
        // Nothing runs, so the folders' plans follow one another.
        const QString start = QDir::currentPath();
        int status = kExitCompleted;
        for (const QString& folder : folders) {
            QDir::setCurrent(start);
            status = std::max(status, runFolder(options, folder));
        }
        return status;
    }
    if (folders.size() > 1) return runFleet(options, folders);
    return runFolder(options, folders.isEmpty() ? QString() : folders.front());
}

}  // namespace

// Standard output is checked to its close: what could not be written ends varoctl with 74.
int main(int argc, char** argv)
{
    CheckedStandardOutput output;
    return output.closed(runCommandLine(argc, argv));
}
