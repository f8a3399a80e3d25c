/*
 * Reads dispsim's command line against one table of options, each entry giving a long name, its
 * value's name, its help line and a function that stores the value into DispsimOptions; the usage
 * text is built from the same table. readDispsimOptions first looks through all the arguments for
 * an entry without a store function (help, version) and returns its request. It then builds
 * getopt_long's option list in table order, so the index getopt_long reports points back into
 * kOptions. Each option it finds is checked again for its exact spelling before the entry's
 * function runs, and once every argument is taken, combinationAllowed checks the options together.
 */
#include "dispsim_options.h"

#include <getopt.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The only text on --pty and --listen, whose entries carry no help line and so are left out of the
// option list below.
const char* const kSynopsis =
    "usage: dispsim (--pty | --listen HOST:PORT) [options]\n"
    "\n"
    "The simulated display of varo. --pty creates a pseudo-terminal and prints the\n"
    "device to put into Config.ini as [Ports] COM1=...; --listen serves one TCP\n"
    "client at a time (socket://HOST:PORT in Config.ini; port 0 picks a free one,\n"
    "printed at start).\n"
    "\n";

// The usage text's column of the option names, before their help.
constexpr size_t kNamesWidth = 25;

// What taking an option's value came to.
enum class Taken { ok, notANumber, badValue };

// One row of kOptions; its position in the table is also its getopt_long index.
struct DispsimOption {
    const char* name;      // after "--"
    const char* argument;  // the value's name in the usage text; nullptr for an option without a value
    const char* help;      // the usage text's line, '\n' between its lines; nullptr: the synopsis tells it
    Taken (*take)(DispsimOptions& options, const char* value);  // nullptr: the option answers the request
    // Read only when take is nullptr: what readDispsimOptions returns when the option is present.
    DispsimRequest request = DispsimRequest::serve;
    char shortName = 0;  // '\0' when there is only the long name
};

// Giving a flag twice leaves it true.
Taken set(bool& target)
{
    target = true;
    return Taken::ok;
}

// A decimal number of 0 or more that fits an int, and nothing else.
Taken number(const char* text, int& target)
{
    // Requiring a digit first shuts out the sign and leading spaces that strtol accepts, and
    // rejects the empty text: "-1" and " 5" give notANumber, while "007" gives 7.
    if (*text < '0' || *text > '9') return Taken::notANumber;
    // Cleared so that an ERANGE seen below can only come from this strtol call.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    // end must reach the terminator, so "12x" fails. On overflow strtol returns LONG_MAX with
    // ERANGE. Where long is wider than int, "3000000000" passes strtol and is caught by the
    // INT_MAX test.
    if (*end != '\0' || errno == ERANGE || value > INT_MAX) return Taken::notANumber;
    target = static_cast<int>(value);
    return Taken::ok;
}

// A file name or an address, never empty.
Taken text(const char* value, std::string& target)
{
    target = value;
    // An empty value becomes badValue, which readDispsimOptions reports as a bad option.
    return target.empty() ? Taken::badValue : Taken::ok;
}

// The table's order sets both the order of the usage text and the index getopt_long returns, so
// the long-option list must be built from it in the same order.
const DispsimOption kOptions[] = {
    {"pty", nullptr, nullptr, [](DispsimOptions& o, const char*) { return set(o.pty); }},
    {"listen", "HOST:PORT", nullptr, [](DispsimOptions& o, const char* v) { return text(v, o.listen); }},
    {"remote", "N", "the display's remote number (default 1)",
     [](DispsimOptions& o, const char* v) { return number(v, o.remote); }},
    {"config", "DIR", "take the geometry of the display entry of DIR/Config.ini",
     [](DispsimOptions& o, const char* v) {
         // --config replaces the whole geometry: geometry options before it are lost, those after
         // it still apply. folderGeometry must be set before reading, because calling an empty
         // std::function throws std::bad_function_call.
         o.config = v;
         o.geometry = o.folderGeometry(o.config);
         return Taken::ok;
     }},
    {"text-page-length", "N", "bytes of a text page (default 48)",
     [](DispsimOptions& o, const char* v) { return number(v, o.geometry.textPageLength); }},
    {"graphic-cells", "N", "cells of a graphic page, types 1 to 5 (default 256)",
     [](DispsimOptions& o, const char* v) { return number(v, o.geometry.graphicCells); }},
    {"graphic-length", "N", "bytes of a graphic page, other types (default 192)",
     [](DispsimOptions& o, const char* v) { return number(v, o.geometry.graphicLength); }},
    {"graphic-blocks", "N", "blocks of a graphic page (default 4)",
     [](DispsimOptions& o, const char* v) { return number(v, o.geometry.graphicBlocks); }},
    {"text-blocks", "N", "blocks of a text page, other types (default 1)",
     [](DispsimOptions& o, const char* v) { return number(v, o.geometry.textBlocks); }},
    {"sched", "N", "1 when the display keeps a schedule (default 1)",
     [](DispsimOptions& o, const char* v) { return number(v, o.geometry.scheduleFlag); }},
    {"silent", nullptr, "never answer", [](DispsimOptions& o, const char*) { return set(o.faults.silent); }},
    {"wrong-mode", nullptr, "answer S, 1, 7 instead of S, 1, 6",
     [](DispsimOptions& o, const char*) { return set(o.faults.wrongModeAnswer); }},
    {"only-own-address", nullptr, "answer only the own remote number",
     [](DispsimOptions& o, const char*) { return set(o.faults.onlyOwnAddress); }},
    {"refuse-block", "K", "refuse the K-th block of a session",
     [](DispsimOptions& o, const char* v) { return number(v, o.faults.refuseBlock); }},
    {"stop-after-block", "K", "fall silent after the K-th block",
     [](DispsimOptions& o, const char* v) { return number(v, o.faults.stopAfterBlock); }},
    {"corrupt-sent-block", "K", "send the K-th block with a wrong checksum",
     [](DispsimOptions& o, const char* v) { return number(v, o.faults.corruptSentBlock); }},
    {"modem", nullptr, "a Hayes modem in front of the display (dial ATDT...)",
     [](DispsimOptions& o, const char*) { return set(o.modem); }},
    {"busy", "N", "the modem finds the line busy for the first N dials",
     [](DispsimOptions& o, const char* v) { return number(v, o.modemFaults.busyAttempts); }},
    {"no-carrier", nullptr, "every dial ends with NO CARRIER",
     [](DispsimOptions& o, const char*) {
         o.modemFaults.refusal = "NO CARRIER";
         return Taken::ok;
     }},
    {"modem-silent", nullptr, "the modem answers no command",
     [](DispsimOptions& o, const char*) { return set(o.modemFaults.silent); }},
    {"baud", "B", "pace both directions as a line of B baud would (10 bits a byte)",
     [](DispsimOptions& o, const char* v) { return number(v, o.baud); }},
    {"turnaround-ms", "T", "wait T ms before each answer (beyond Idelay: too late)",
     [](DispsimOptions& o, const char* v) { return number(v, o.turnaroundMs); }},
    {"garbage", nullptr, "send three stray bytes after each block's reply",
     [](DispsimOptions& o, const char*) { return set(o.garbage); }},
    {"unplug-after-block", "K", "close the line for good after the K-th block",
     [](DispsimOptions& o, const char* v) { return number(v, o.unplugAfterBlock); }},
    {"log", "FILE", "log every byte: 'rx HH' from the program, 'tx HH' to it",
     [](DispsimOptions& o, const char* v) { return text(v, o.log); }},
    {"log-times", nullptr,
     "add to each logged byte when it had gone over the line\n"
     "and when it was read or written, in seconds since 1970",
     [](DispsimOptions& o, const char*) { return set(o.logTimes); }},
    {"dump-text", "FILE", "after every complete session, write the text pages",
     [](DispsimOptions& o, const char* v) { return text(v, o.dumpText); }},
    {"dump-graphic", "FILE", "after every complete session, write the graphic pages",
     [](DispsimOptions& o, const char* v) { return text(v, o.dumpGraphic); }},
    {"window", nullptr, "show the sign: dispsim-face plays the pages it holds (needs --config)",
     [](DispsimOptions& o, const char*) { return set(o.window); }},
    {"link", "PATH",
     "with --pty: a symbolic link PATH to the pseudo-terminal, for a\n"
     "Config.ini that names a device that stays the same; a link\n"
     "already there is replaced, and the link is removed at the end",
     [](DispsimOptions& o, const char* v) { return text(v, o.link); }},
    {"version", nullptr, "print the version and end", nullptr, DispsimRequest::version},
    {"help", nullptr, "print this help and end", nullptr, DispsimRequest::help, 'h'},
};

// "--name" or "-n" of the option exactly.
bool isNamed(const char* argument, const DispsimOption& option)
{
    // A short name matches only on its own, so "-hx" does not match. A long name must match whole,
    // so "--rem" and "--remote=1" do not match "remote".
    if (argument[0] != '-') return false;
    if (option.shortName && argument[1] == option.shortName && argument[2] == '\0') return true;
    return argument[1] == '-' && std::strcmp(argument + 2, option.name) == 0;
}

DispsimRequest badOption(const char* argument)
{
    std::fprintf(stderr, "dispsim: bad option '%s'\n", argument);
    return DispsimRequest::usageError;
}

// What is wrong with the address of --listen, "" when it is HOST:PORT with a
// port from 0 to 65535 (the host is for the resolver to judge).
std::string listenProblem(const std::string& address)
{
    // The last colon splits host from port, so the host may hold colons of its own: "::1:7000"
    // gives host "::1" and port "7000".
    const size_t colon = address.rfind(':');
    if (colon == std::string::npos) return "give HOST:PORT, such as 127.0.0.1:7000 (port 0 picks a free one)";
    if (colon == 0) return "the host is missing: give HOST:PORT, such as 127.0.0.1:7000 or 0.0.0.0:7000";
    const std::string port = address.substr(colon + 1);
    // At most five digits keeps std::stol within range before the 65535 test: "70000" passes this
    // test and then fails that one, and an empty port fails here.
    const bool digits = !port.empty() && port.size() <= 5 &&
                        std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::stol(port) > 65535) return "the port must be a number from 0 to 65535, not '" + port + "'";
    return "";
}

// The options that go together, and a --link that would replace no file but a link.
bool combinationAllowed(const DispsimOptions& o)
{
    // A link only makes sense for a pseudo-terminal; --listen has no device to point at.
    if (!o.link.empty() && !o.pty) {
        std::fprintf(stderr, "dispsim: --link goes with --pty\n");
        return false;
    }
    struct stat existing {};
    // lstat does not follow links. A missing path, or a symbolic link that will be replaced,
    // passes; a regular file or folder at that name is refused.
    if (!o.link.empty() && lstat(o.link.c_str(), &existing) == 0 && !S_ISLNK(existing.st_mode)) {
        std::fprintf(stderr, "dispsim: --link %s: there is a file of that name that is no symbolic link\n",
                     o.link.c_str());
        return false;
    }
    // True when both or neither are given: pty true with a listen address gives true == true, and
    // neither gives false == false.
    if (o.pty == !o.listen.empty()) {
        std::fprintf(stderr, "dispsim: give one of --pty and --listen HOST:PORT\n");
        return false;
    }
    if (o.window && o.config.empty()) {
        std::fprintf(stderr, "dispsim: --window needs --config DIR, the folder whose display it shows\n");
        return false;
    }
    // Only a given address is checked; by now exactly one of pty and listen is set.
    const std::string problem = o.listen.empty() ? "" : listenProblem(o.listen);
    if (!problem.empty()) {
        std::fprintf(stderr, "dispsim: --listen %s: %s\n", o.listen.c_str(), problem.c_str());
        return false;
    }
    return true;
}

}  // namespace

DispsimRequest readDispsimOptions(int argc, char** argv, DispsimOptions& options)
{
    // Arguments are taken in order and the first --help, -h or --version wins, even when it stands
    // as another option's value: "--log --help" asks for help.
    for (int i = 1; i < argc; ++i)
        for (const DispsimOption& entry : kOptions)
            if (!entry.take && isNamed(argv[i], entry)) return entry.request;

    std::vector<option> longOptions;
    for (const DispsimOption& entry : kOptions)
        longOptions.push_back({entry.name, entry.argument ? required_argument : no_argument, nullptr, 0});
    // getopt_long needs the all-zero entry to find the end of the list.
    longOptions.push_back({});
    // No permutation ("+"), no messages of getopt's own (":").
    opterr = 0;
    for (;;) {
        // Saved before the call because getopt_long moves optind past the option and its value;
        // argv[at] is the option word itself.
        const int at = optind;
        int index = -1;
        // "+" stops at the first word that is no option. The leading ":" makes a missing value
        // return ':' rather than '?'. No short options are listed, so "-h" and any other
        // single-dash word come back as '?'.
        const int found = getopt_long(argc, argv, "+:", longOptions.data(), &index);
        if (found == -1) {
            // A word that is no option, or "--".
            if (at < argc) return badOption(argv[at]);
            break;
        }
        // Only the whole name, with the value as the next word: getopt_long
        // would take "--rem" and "--remote=1" too. --help and --version by
        // their whole names have answered above.
        if (found != 0 || !isNamed(argv[at], kOptions[index])) return badOption(argv[at]);
        // For options without a value optarg is nullptr, and their functions ignore it.
        switch (kOptions[index].take(options, optarg)) {
        case Taken::ok: break;
        case Taken::notANumber:
            std::fprintf(stderr, "dispsim: %s takes a whole number of 0 or more, not '%s'\n", argv[at], optarg);
            return DispsimRequest::usageError;
        case Taken::badValue: return badOption(argv[at]);
        }
    }
    // The combination is checked only after every option is stored, so the order of --pty, --link
    // and --window on the line does not matter.
    return combinationAllowed(options) ? DispsimRequest::serve : DispsimRequest::usageError;
}

std::string dispsimUsage()
{
    // Each row is two spaces, the names padded to kNamesWidth, then the help line.
    std::string usage = kSynopsis;
    for (const DispsimOption& entry : kOptions) {
        if (!entry.help) continue;
        std::string names = entry.shortName ? std::string("-") + entry.shortName + ", " : "";
        names += std::string("--") + entry.name + (entry.argument ? std::string(" ") + entry.argument : "");
        // Padding to at least one more than the names' length keeps a space after names that reach
        // the column: "--config DIR" (12 characters) is padded to 25.
        names.resize(std::max(names.size() + 1, kNamesWidth), ' ');
        usage += "  " + names;
        for (const char* c = entry.help; *c; ++c) {
            usage += *c;
            // Further help lines start at the help column: two spaces plus the name width, 27 in
            // all.
            if (*c == '\n') usage.append(2 + kNamesWidth, ' ');
        }
        usage += '\n';
    }
    return usage;
}
