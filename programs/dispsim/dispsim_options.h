#pragma once
// dispsim's command line: one table of its options, from which both the
// reading of the arguments and the usage text come.

#include "simulated_display/hayes_modem.h"
#include "simulated_display/simulated_display.h"

#include <functional>
#include <string>

struct DispsimOptions {
    bool pty = false;
    std::string listen;
    int remote = 1;
    SimulatedGeometry geometry{48, 256, 4, 1, 192, 1};
    SimulatedFaults faults;
    bool modem = false;
    int baud = 0;
    int turnaroundMs = 0;
    bool garbage = false;
    int unplugAfterBlock = 0;
    HayesFaults modemFaults;
    std::string log, dumpText, dumpGraphic;
    std::string config;  // the folder of --config
    bool window = false;
    bool logTimes = false;
    std::string link;  // --link: a symbolic link to the pseudo-terminal
    // How --config reads the geometry of a folder's display entry; set before
    // the command line is read.
    std::function<SimulatedGeometry(const std::string& folder)> folderGeometry;
};

// What a command line asks dispsim to do.
enum class DispsimRequest { serve, help, version, usageError };

// Reads the arguments into options, in their order: a --config replaces the
// geometry the options before it gave. --help and --version answer wherever
// they stand. An unknown option, an option without its value, an empty file
// name or address, a number that is no whole number of 0 or more, and options
// that do not go together give usageError; all but a wrong choice among
// --pty, --listen, --window and --config tell why on stderr.
DispsimRequest readDispsimOptions(int argc, char** argv, DispsimOptions& options);

// The text of --help, printed on stderr too after a usage error.
std::string dispsimUsage();
