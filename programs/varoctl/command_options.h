#pragma once
// varoctl's command line: the operations, the folders to work in and the
// settings that override the folder's for one run.

#include "varo/core/run_overrides.h"

#include <QStringList>

#include <string>
#include <vector>

constexpr int kExitCompleted = 0;
constexpr int kExitWithErrors = 1;
constexpr int kExitEndedEarly = 2;
constexpr int kExitUsage = 64;     // the command line is wrong
constexpr int kExitNoConfig = 66;  // the folder holds no Config.ini, or is no folder: nothing to work with
constexpr int kExitLineLost = 69;   // the device went away during a session (EX_UNAVAILABLE)
constexpr int kExitTimedOut = 124;  // --timeout ran out, as timeout(1) says it
constexpr int kExitCancelled = 130;

struct Operation {
    std::string verb;  // tx, rx, verify, command, dial, hangup, ports
    int entry = 0;     // function list entry of "command"

    // "tx", "command 2"
    std::string name() const { return entry > 0 ? verb + " " + std::to_string(entry) : verb; }
};

struct CommandOptions {
    std::vector<Operation> operations;
    QStringList folders;  // -C, in order; relative to the folder varoctl was started in
    QString fleetFile;    // --fleet
    RunOverrides overrides;
    QStringList memberArguments;  // the options that reach each folder of a fleet, as given
    bool quiet = false;
    bool json = false;
    QString logFile;  // --log, relative to the folder worked in
    double timeoutSeconds = 0;   // --timeout: the whole run's limit; 0 none
    double waitPortSeconds = 0;  // --wait-port: how long a busy or locked port is waited for
};

// Reads the command line into options. Answers --help and --version itself;
// returns -1 to go on, else the exit status to end with (0 after an answer,
// 64 after naming what is wrong on standard error).
int readCommandLine(const QStringList& arguments, CommandOptions& options);

// "varoctl: TEXT" and the hint to --help on standard error; 64.
int usageError(const std::string& text);
