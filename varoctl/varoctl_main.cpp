// varoctl: varo's sessions from the command line, for scripts and cron jobs.
// Runs in a working folder holding Config.ini, starts up as varo does, performs
// the operations given in order on one open port, and prints the status panel
// after each of them.

#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "platform/qt/device_opener.h"
#include "platform/qt/headless_host.h"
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

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Parses the operation words into a list, refuses to start without Config.ini in the current
// folder, then starts the core with a headless host and runs each operation through perform,
// reporting after every one. The signal handler reaches the session's cancel flag and the host
// through two file-level pointers, which are set only after startUp and cleared before the port is
// closed. The exit status is the highest code of the operations run, so a later success never
// hides an earlier error, and a cancel replaces it with 130. After the loop, a dial with no
// hang-up after it is hung up when the run was cancelled or a hangup was still queued.
constexpr int kExitCompleted = 0;
constexpr int kExitWithErrors = 1;
constexpr int kExitEndedEarly = 2;
constexpr int kExitUsage = 64;     // the command line is wrong
constexpr int kExitNoConfig = 66;  // the folder holds no Config.ini: nothing to work with
constexpr int kExitCancelled = 130;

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
    "The status panel is printed after each operation; messages, and the blocks\n"
    "that failed, go to standard error. A chain that stops early still hangs up\n"
    "when it has a hangup to come.\n"
    "Exit status, the worst of the operations run: 0 completed, 1 completed with\n"
    "errors, 2 ended early; 64 usage error, 66 no Config.ini in the folder,\n"
    "130 cancelled (Ctrl-C, SIGTERM or SIGHUP: the running operation ends within\n"
    "a second and a dialled modem is hung up).\n"
    "Config.ini is never written.\n";

struct Operation {
    std::string verb;
    int entry = 0;  // function list entry of "command"
};

// Both stay null until main has a core, so a signal arriving earlier gets the default action and
// ends the process.
std::atomic<bool>* interruptFlag = nullptr;
Host* interruptedHost = nullptr;  // its wait ends at once

// Only sets the flag and wakes the host's waits; the running operation has to notice the flag and
// return on its own.
void onInterrupt(int)
{
    if (interruptFlag) *interruptFlag = true;
    if (interruptedHost) interruptedHost->wakeWaits();
}

// Stops at the first word it does not know, and also fails when no operations are given. "command"
// consumes the next argument only if it is a single digit from 1 to 5, so "command 12", or
// "command" as the last word, is reported as unknown operation 'command'.
bool parse(int argc, char** argv, std::vector<Operation>& operations)
{
    for (int i = 1; i < argc; ++i) {
        std::string verb = argv[i];
        if (verb == "tx" || verb == "rx" || verb == "dial" || verb == "hangup") {
            operations.push_back({verb});
        } else if (verb == "command" && i + 1 < argc && std::strlen(argv[i + 1]) == 1 && argv[i + 1][0] >= '1' &&
                   argv[i + 1][0] <= '5') {
            // For "command 3" this stores entry 3 and moves i past the digit, so the digit is not
            // read as a verb.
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
    case SessionOutcome::Cancelled: return kExitCancelled;
    // EndedEarly, and any outcome not listed above, maps to 2.
    default: return kExitEndedEarly;
    }
}

// The verb is always one that parse accepted, so any verb that is not command, dial or hangup is
// tx or rx, and only "tx" transmits.
SessionOutcome perform(VaroCore& core, VaroWindows& windows, const Operation& operation)
{
    if (operation.verb == "command")
        return chooseFunction(core, windows.main, names::FunctionTexts[operation.entry]);
    if (operation.verb == "dial") return dialButton(core, windows.main.Text2);
    if (operation.verb == "hangup") return disableModemButton(core);
    return transferPages(core, windows.main, operation.verb == "tx" ? kTransmit : kReceive);
}

// The panel as it stands, and on standard error the blocks the operation's session failed.
void report(const VaroCore& core, const std::string& verb)
{
    for (int row = 0; row < StatusPanel::kRows; ++row) std::printf("%s\n", core.panel.trimmedRow(row).c_str());
    std::fflush(stdout);
    const std::vector<FailedBlock>& failed = core.session.failedBlocks;
    if (!failed.empty()) std::fprintf(stderr, "varoctl: %s failed: %s\n", verb.c_str(), failedBlockList(failed).c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    // Help is shown only when it is the sole argument; "tx --help" fails in parse and prints the
    // usage to standard error.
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
    const std::string folder = QDir::currentPath().toStdString();
    // The name is matched in any case, so a file named config.ini also counts.
    if (!fileExists(findFileIgnoringCase(folder, "Config.ini"))) {
        std::fprintf(stderr, "varoctl: no Config.ini in %s: run varoctl in the working folder of the display\n",
                     folder.c_str());
        return kExitNoConfig;
    }
    HeadlessHost host;
    VaroProgram program(host, makeDeviceOpener);
    VaroCore& core = program.core;
    VaroWindows windows;
    startUp(core, windows, folder);

    interruptFlag = &core.session.cancelRequested;
    interruptedHost = &host;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    action.sa_flags = SA_RESETHAND;  // a second signal ends varoctl at once
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);

    const int port = core.settings.Port;
    if (!core.sio.isOpen(port)) {
        // Port is zero-based: a Port setting of 0 prints COM1.
        std::fprintf(stderr, "varoctl: cannot open COM%d (%s): %s\n", port + 1, core.sio.device(port).c_str(),
                     trimBlanks(core.panel.row(1)).c_str());
        report(core, "");
        return kExitEndedEarly;
    }

    int status = kExitCompleted;
    bool cancelled = false;
    bool modemDialled = false;  // a dial began and no hang-up followed
    size_t done = 0;            // operations run
    while (done < operations.size()) {
        const Operation& operation = operations[done++];
        // Marked before perform runs, so a dial that is cancelled part way through still gets hung
        // up.
        if (operation.verb == "dial") modemDialled = true;
        SessionOutcome outcome = perform(core, windows, operation);
        if (operation.verb == "hangup") modemDialled = false;
        report(core, operation.verb);
        // The flag is checked as well as the outcome, because a signal can arrive after an
        // operation has already returned a normal outcome.
        cancelled = outcome == SessionOutcome::Cancelled || core.session.cancelRequested;
        // A cancel is left out of the maximum here; it is applied once at the end.
        if (!cancelled) status = std::max(status, exitStatus(outcome));
        // CompletedWithErrors carries on to the next operation. For "dial tx hangup" where tx ends
        // early, the loop stops with done at 2, so the hangup still queued is found below.
        if (cancelled || outcome == SessionOutcome::EndedEarly) break;
    }
    // A chain that stops early still hangs up as it was asked to, and a cancel
    // always hangs up a modem that was dialled.
    bool hangUpToCome = std::any_of(operations.begin() + static_cast<std::ptrdiff_t>(done), operations.end(),
                                    [](const Operation& o) { return o.verb == "hangup"; });
    if (modemDialled && (cancelled || hangUpToCome)) {
        if (cancelled) std::fprintf(stderr, "varoctl: cancelled, hanging up the modem\n");
        // The flag is cleared so that the hang-up is not cancelled the moment it starts; a new
        // signal sets it again.
        core.session.cancelRequested = false;
        SessionOutcome outcome = disableModemButton(core);
        report(core, "hangup");
        // A hang-up that was itself cancelled turns the whole run into a cancel.
        if (outcome == SessionOutcome::Cancelled) cancelled = true;
        if (!cancelled) status = std::max(status, exitStatus(outcome));
    }
    // Also catches a signal that arrived during the final hang-up.
    if (cancelled || core.session.cancelRequested) {
        std::fprintf(stderr, "varoctl: cancelled\n");
        status = kExitCancelled;
    }
    // The handler is detached before the port is closed, so a late signal touches neither the
    // session nor the host.
    interruptFlag = nullptr;
    interruptedHost = nullptr;
    core.sio.SioDone(port);
    return status;
}
