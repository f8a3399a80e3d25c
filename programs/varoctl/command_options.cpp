#include "command_options.h"

#include "platform/serial/port_devices.h"
#include "local_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace {

const char* const kDescription =
    "Runs varo's sessions without windows, in the working folder of a sign (the one\n"
    "that holds its Config.ini), and performs the operations in order on one open\n"
    "serial port, stopping at the first that ends early:\n"
    "  tx          send the text pages, graphic pages and settings of Config.ini\n"
    "  rx          receive them from the display\n"
    "  verify      tx, then rx of the same pages into temporary files, compared\n"
    "              byte for byte with the folder's; the pages that differ are named\n"
    "  command N   function list entry N:\n"
    "                1 Clear all text pages on the display\n"
    "                2 Clear selected block of pages\n"
    "                3 Enable scheduling functions\n"
    "                4 Disable scheduling functions\n"
    "                5 Set display brightness\n"
    "  dial        initialise the modem and dial the display (MODEM line)\n"
    "  hangup      leave the connection and hang up the modem\n"
    "  ports       list the serial ports of this machine and what COM1 to COM4\n"
    "              reach in the folder (alone, not in a chain)\n"
    "  history     the requests varo-mqtt has served (varoctl history --help)\n"
    "\n"
    "The status panel is printed after each operation (or, with --json, one JSON\n"
    "object at the end); messages, and the blocks that failed, go to standard\n"
    "error, and so does the progress of each page and block. A chain that stops\n"
    "early still hangs up when it has a hangup to come. Several -C, or --fleet,\n"
    "run each folder's operations at the same time, one after the other for\n"
    "folders on the same device, and print one row per folder.\n"
    "Config.ini is never written: the options below override it for this run.";

const char* const kStatuses =
    "\n"
    "Exit status, the worst of the operations run (of the folders of a fleet):\n"
    "  0 completed, 1 completed with errors (or verify found pages that differ),\n"
    "  2 ended early, 64 usage error (nothing sent), 66 no Config.ini in the\n"
    "  folder, 130 cancelled (Ctrl-C, SIGTERM or SIGHUP: the running operation\n"
    "  ends within a second and a dialled modem is hung up).\n";

const char* const kVerbs[] = {"tx", "rx", "verify", "dial", "hangup", "ports"};

// The operations of the positional arguments; false after naming what is wrong.
bool readOperations(const QStringList& words, std::vector<Operation>& operations)
{
    for (int i = 0; i < words.size(); ++i) {
        const std::string verb = localText(words[i]);
        bool known = false;
        for (const char* name : kVerbs) known = known || verb == name;
        if (known) {
            operations.push_back({verb});
            continue;
        }
        if (verb == "command") {
            const QString entry = i + 1 < words.size() ? words[++i] : QString();
            if (entry.size() != 1 || entry[0] < '1' || entry[0] > '5') {
                usageError("command takes an entry of the function list, 1 to 5, not '" + localText(entry) + "'");
                return false;
            }
            operations.push_back({verb, entry[0].unicode() - '0'});
            continue;
        }
        usageError("unknown operation '" + verb + "'");
        return false;
    }
    if (operations.empty()) {
        usageError("no operation given");
        return false;
    }
    if (operations.size() > 1)
        for (const Operation& operation : operations)
            if (operation.verb == "ports") {
                usageError("ports goes alone, not in a chain of operations");
                return false;
            }
    return true;
}

}  // namespace

int usageError(const std::string& message)
{
    std::fprintf(stderr, "varoctl: %s\n(varoctl --help tells more)\n", message.c_str());
    return kExitUsage;
}

int readCommandLine(const QStringList& arguments, CommandOptions& o)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version("version", "Show the version.");
    const QCommandLineOption folder(
        "C", "Work in DIR as if started there (its Config.ini; --log relative to it). Several -C make a fleet.", "DIR");
    const QCommandLineOption fleet("fleet",
                                   "Work in each folder FILE lists, one a line (# begins a comment; "
                                   "relative to FILE's folder), as a fleet.",
                                   "FILE");
    const QCommandLineOption device("device",
                                    "Reach the display through DEV instead of the [Ports] setting of the current "
                                    "COM port: a device path, socket://HOST:PORT, rfc2217://HOST:PORT or sim://.",
                                    "DEV");
    const QCommandLineOption remote("remote", "The display's remote number, 1 to 99 (DisplayNum).", "N");
    const QCommandLineOption textPages("text-pages", "Text pages A to B (StartTextPage, EndTextPage); 0-0 sends none.",
                                       "A-B");
    const QCommandLineOption graphicPages(
        "graphic-pages", "Graphic pages A to B (StartGraphPage, EndGraphPage); 0-0 sends none.", "A-B");
    const QCommandLineOption noTime("no-time", "Leave the time settings and the schedule out (UpdateTime NO).");
    const QCommandLineOption baud("baud",
                                  "The working speed of a direct line, the speed a session switches to after the "
                                  "display has answered (CurrBaudRate): 300 to 19200, or 38400 for the legacy "
                                  "family. The wake-up and the address still go at InitBaudRate.",
                                  "B");
    const QCommandLineOption quiet({"q", "quiet"}, "No progress on standard error.");
    const QCommandLineOption json("json", "The result as one JSON object on standard output instead of the panel.");
    const QCommandLineOption log("log",
                                 "Append every byte of the sessions to FILE, with the time, the direction "
                                 "and each frame decoded.",
                                 "FILE");
    parser.addOptions(
        {help, version, folder, fleet, device, remote, textPages, graphicPages, noTime, baud, quiet, json, log});
    parser.addPositionalArgument("operation", "tx, rx, verify, command N, dial, hangup or ports; several in order.",
                                 "OPERATION...");

    if (!parser.parse(arguments)) return usageError(localText(parser.errorText()));
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        std::fputs(kStatuses, stdout);
        return kExitCompleted;
    }
    if (parser.isSet(version)) {
        std::printf("varoctl %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return kExitCompleted;
    }
    for (const QCommandLineOption* single : {&fleet, &device, &remote, &textPages, &graphicPages, &baud, &log})
        if (parser.values(*single).size() > 1)
            return usageError("--" + localText(single->names().front()) + " is given more than once");

    if (!readOperations(parser.positionalArguments(), o.operations)) return kExitUsage;
    o.folders = parser.values(folder);
    o.fleetFile = parser.value(fleet);
    o.quiet = parser.isSet(quiet);
    o.json = parser.isSet(json);
    o.logFile = parser.value(log);
    if (parser.isSet(log) && o.logFile.isEmpty()) return usageError("--log needs a file name");

    RunOverrides& r = o.overrides;
    if (parser.isSet(device)) {
        const std::string problem = deviceProblem(localText(parser.value(device)));
        if (!problem.empty()) return usageError("--device: " + problem);
        r.device = localText(parser.value(device));
    }
    if (parser.isSet(remote)) {
        const QString number = parser.value(remote);
        const bool digitsOnly =
            !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) { return c >= '0' && c <= '9'; });
        if (!digitsOnly) return usageError("--remote takes digits, a number from 1 to 99, not '" + localText(number) + "'");
        r.remote = localText(number);
    }
    for (auto [option, range] : {std::pair{&textPages, &r.textPages}, std::pair{&graphicPages, &r.graphicPages}}) {
        if (!parser.isSet(*option)) continue;
        *range = splitPageRange(localText(parser.value(*option)));
        if (!*range)
            return usageError("--" + localText(option->names().front()) +
                              " takes A-B, two page numbers joined by -, or "
                              "one page number; not '" +
                              localText(parser.value(*option)) + "'");
    }
    r.noTime = parser.isSet(noTime);
    if (parser.isSet(baud)) {
        r.speedCode = speedCodeOfBaud(localText(parser.value(baud)));
        if (!r.speedCode)
            return usageError("--baud takes 300, 600, 1200, 2400, 4800, 9600, 19200 or 38400, not '" +
                              localText(parser.value(baud)) + "'");
    }
    for (const QCommandLineOption* passed : {&device, &remote, &textPages, &graphicPages, &baud, &log})
        if (parser.isSet(*passed)) o.memberArguments << "--" + passed->names().front() << parser.value(*passed);
    if (r.noTime) o.memberArguments << "--no-time";
    return -1;
}
