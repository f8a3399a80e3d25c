#pragma once
// varoctl's command line: the operations, the folders to work in and the
// settings that override the folder's for one run.

#include "text_pages/composing_options.h"
#include "varo/core/run_overrides.h"

#include <QStringList>

#include <string>
#include <vector>

constexpr int kExitCompleted = 0;
constexpr int kExitWithErrors = 1;
constexpr int kExitEndedEarly = 2;
constexpr int kExitUsage = 64;     // the command line is wrong
constexpr int kExitBadText = 65;   // show: the text does not make a page of the display
constexpr int kExitNoConfig = 66;  // the folder holds no Config.ini, or is no folder: nothing to work with
constexpr int kExitWriteFailed = 74;  // EX_IOERR: a file, the log or standard output could not be written
constexpr int kExitLineLost = 69;   // the device went away during a session (EX_UNAVAILABLE)
constexpr int kExitTimedOut = 124;  // --timeout ran out, as timeout(1) says it
constexpr int kExitCancelled = 130;

struct Operation {
    std::string verb;  // tx, rx, verify, command, dial, hangup, ports, show
    int entry = 0;     // function list entry of "command"

    // "tx", "command 2"
    std::string name() const { return entry > 0 ? verb + " " + std::to_string(entry) : verb; }
};

// What show puts on the sign.
struct ShowOptions {
    ComposingOptions composing;  // the rows and how they are composed
    int page = 1;                // --page, the page composed on
    bool time = false;           // --time: the time settings go too
    QString preview;             // --preview with --dry-run: the PNG of the first page
};

// The files of a run that names them (--text-file, ...); empty: not named.
struct NamedFiles {
    QString text;
    QString graphic;
    QString schedule;
};

struct CommandOptions {
    std::vector<Operation> operations;
    QStringList folders;  // -C, in order; relative to the folder varoctl was started in
    QString fleetFile;    // --fleet
    RunOverrides overrides;
    QStringList memberArguments;  // the options that reach each folder of a fleet, as given
    bool quiet = false;
    bool json = false;
    bool jsonProgress = false;  // --progress=json
    bool timestamps = false;    // --timestamps
    QString logFile;  // --log, relative to the folder worked in
    bool dryRun = false;  // --dry-run: everything checked and the plan printed, no port opened
    std::string model;    // --model: the display of a run without Config.ini
    NamedFiles files;
    ShowOptions show;
    bool logFromEnvironment = false;  // logFile is VARO_LOG's
    double timeoutSeconds = 0;   // --timeout: the whole run's limit; 0 none
    double waitPortSeconds = 0;  // --wait-port: how long a busy or locked port is waited for
};

// Reads the command line into options. Answers --help and --version itself;
// returns -1 to go on, else the exit status to end with (0 after an answer,
// 64 after naming what is wrong on standard error).
int readCommandLine(const QStringList& arguments, CommandOptions& options);

// "varoctl: TEXT" and the hint to --help on standard error; 64.
int usageError(const std::string& text);

// The log file as it was given, for messages: "--log FILE" or "VARO_LOG=FILE".
std::string logFileAsGiven(const CommandOptions& options);
