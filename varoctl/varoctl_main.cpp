// varoctl: varo's sessions from the command line, for scripts and cron jobs.
// Runs in a working folder holding Config.ini, starts up as varo does, performs
// the operations given in order on one open port, and prints the status panel.

#include "platform/qt/device_opener.h"
#include "platform/qt/event_loop_host.h"
#include "varo/app/dispatch.h"
#include "varo/app/varo_program.h"
#include "varo/commands/function_list.h"
#include "varo/core/name_tables.h"
#include "varo/core/setting_codes.h"
#include "varo/shell/modem.h"
#include "varo/shell/serial_port.h"
#include "varo/shell/startup.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kExitCompleted = 0;
constexpr int kExitWithErrors = 1;
constexpr int kExitEndedEarly = 2;
constexpr int kExitUsage = 64;

const char* const kUsage =
    "usage: varoctl OPERATION...\n"
    "\n"
    "Runs in the working folder holding Config.ini and performs the operations in\n"
    "order on one open serial port, stopping at the first that ends early\n"
    "(varoctl dial tx hangup dials, transfers over the connection, hangs up):\n"
    "  tx          send the text pages, graphic pages and settings of Config.ini\n"
    "  rx          receive them from the display\n"
    "  command N   function list entry N:\n"
    "                1 Clear all text pages on the display\n"
    "                2 Clear selected block of pages\n"
    "                3 Enable scheduling functions\n"
    "                4 Disable scheduling functions\n"
    "                5 Set display brightness\n"
    "  dial        initialise the modem and dial the display (MODEM line)\n"
    "  hangup      leave the connection and hang up the modem\n"
    "\n"
    "The status panel is printed at the end; messages go to standard error.\n"
    "Exit status: 0 completed, 1 completed with errors, 2 ended early, 64 usage error.\n"
    "Config.ini is never written. Ctrl-C ends a running session.\n";

struct Operation {
    std::string verb;
    int entry = 0;  // function list entry of "command"
};

std::atomic<bool>* interruptFlag = nullptr;

void onInterrupt(int)
{
    if (interruptFlag) *interruptFlag = true;
}

bool parse(int argc, char** argv, std::vector<Operation>& operations)
{
    for (int i = 1; i < argc; ++i) {
        std::string verb = argv[i];
        if (verb == "tx" || verb == "rx" || verb == "dial" || verb == "hangup") {
            operations.push_back({verb});
        } else if (verb == "command" && i + 1 < argc && std::strlen(argv[i + 1]) == 1 && argv[i + 1][0] >= '1' &&
                   argv[i + 1][0] <= '5') {
            operations.push_back({verb, argv[++i][0] - '0'});
        } else {
            std::fprintf(stderr, "varoctl: unknown operation '%s'\n", verb.c_str());
            return false;
        }
    }
    return !operations.empty();
}

int exitStatus(SessionOutcome outcome)
{
    switch (outcome) {
    case SessionOutcome::Completed: return kExitCompleted;
    case SessionOutcome::CompletedWithErrors: return kExitWithErrors;
    default: return kExitEndedEarly;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return kExitCompleted;
    }
    std::vector<Operation> operations;
    if (!parse(argc, argv, operations)) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    QCoreApplication app(argc, argv);
    EventLoopHost host;
    VaroProgram program(host, makeDeviceOpener);
    VaroCore& core = program.core;
    VaroWindows windows;
    startUp(core, windows, QDir::currentPath().toStdString());

    interruptFlag = &core.session.cancelRequested;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    int status = kExitCompleted;
    if (!core.sio.isOpen(core.settings.Port)) {
        status = kExitEndedEarly;
    } else {
        for (const Operation& operation : operations) {
            SessionOutcome outcome;
            if (operation.verb == "command")
                outcome = chooseFunction(core, windows.main, names::FunctionTexts[operation.entry]);
            else if (operation.verb == "dial")
                outcome = dialButton(core, windows.main.Text2);
            else if (operation.verb == "hangup")
                outcome = disableModemButton(core);
            else
                outcome = transferPages(core, windows.main, operation.verb == "tx" ? kTransmit : kReceive);
            status = exitStatus(outcome);
            if (outcome == SessionOutcome::EndedEarly || *interruptFlag) break;
        }
    }
    interruptFlag = nullptr;

    for (int row = 0; row < StatusPanel::kRows; ++row) std::printf("%s\n", core.panel.trimmedRow(row).c_str());
    core.sio.SioDone(core.settings.Port);
    return status;
}
