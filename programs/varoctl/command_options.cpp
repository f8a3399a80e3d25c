/*
 * Reads varoctl's command line into CommandOptions with QCommandLineParser. It declares every
 * option and the positional operations, handles help and version, checks each option's value,
 * fills the Config.ini overrides, and collects the options that go into memberArguments.
 * readCommandLine returns -1 when the run goes on; otherwise it returns the exit status to end
 * with, 0 after help or version and kExitUsage after a usage error. The operations are read before
 * the show-only options are checked, because that check depends on whether the first operation is
 * show.
 */
#include "command_options.h"

#include "platform/serial/port_devices.h"
#include "local_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace {

// The long help that --help prints above the option list, with kStatuses printed after it.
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
    "  show TEXT...  compose a text page from the rows given (one argument a row)\n"
    "              into the folder's text page file at --page N, then send exactly\n"
    "              the pages composed (alone, not in a chain)\n"
    "\n"
    "Without a folder: --model and --device take the place of Config.ini (the\n"
    "demo folder's settings with that display); show then writes no file, and\n"
    "tx and rx move only the files --text-file, --graphic-file and\n"
    "--schedule-file name. --dry-run checks everything and prints the sessions it\n"
    "would run, the device and its lock file, opening nothing.\n"
    "\n"
    "The status panel is printed after each operation (or, with --json, one JSON\n"
    "object at the end); messages, and the blocks that failed, go to standard\n"
    "error, and so does the progress of each page and block. A chain that stops\n"
    "early still hangs up when it has a hangup to come. Several -C, or --fleet,\n"
    "run each folder's operations at the same time, one after the other for\n"
    "folders on the same device, and print one row per folder.\n"
    "Config.ini is never written: the options below override it for this run.";

// The parser has no section for exit statuses, so --help prints this text itself after helpText.
const char* const kStatuses =
    "\n"
    "Exit status, the worst of the operations run (of the folders of a fleet):\n"
    "  0 completed, 1 completed with errors (or verify found pages that differ),\n"
    "  2 ended early, 64 usage error (nothing sent), 65 show's text refused\n"
    "  (nothing written or sent), 66 no Config.ini in the folder and no\n"
    "  --model and --device, 69 the line was lost (the device server closed the\n"
    "  connection, the adapter was unplugged), 74 a page file, the schedule dump,\n"
    "  the --log file or standard output could not be written (the file and the\n"
    "  reason are named), 124 --timeout ran out, 130 cancelled (Ctrl-C, SIGTERM\n"
    "  or SIGHUP: the running operation ends within a second and a dialled modem\n"
    "  is hung up; so it does at --timeout).\n"
    "  A number of Config.ini out of its range is named, and ends with 2 before\n"
    "  the port is opened.\n"
    "\n"
    "Environment: VARO_DEVICE is the default of --device, VARO_LOG that of --log;\n"
    "VARO_TIMESTAMPS=0 or 1 turns the stamps on standard error off or on.\n";

// The longest --timeout and --wait-port: a week, far below what a timer holds.
constexpr int kLongestWaitSeconds = 7 * 24 * 3600;

// The verbs that take no argument and may be chained; show and command are handled apart.
const char* const kVerbs[] = {"tx", "rx", "verify", "dial", "hangup", "ports"};

// The operations of the positional arguments; false after naming what is wrong.
bool readOperations(const QStringList& words, std::vector<Operation>& operations)
{
    // Each word is read as an operation, except the word that command consumes as its entry and
    // the rows that follow show.
    for (int i = 0; i < words.size(); ++i) {
        const std::string verb = localText(words[i]);
        bool known = false;
        for (const char* name : kVerbs) known = known || verb == name;
        if (known) {
            operations.push_back({verb});
            continue;
        }
        // show must be the first word, and it returns at once, so the words after it are rows,
        // never operations: "show tx" composes a page with the row "tx".
        if (verb == "show") {
            if (i != 0) {
                usageError("show goes alone, not in a chain of operations");
                return false;
            }
            // At least one row must follow show.
            if (words.size() < 2) {
                usageError("show takes the rows of the page, one argument a row");
                return false;
            }
            operations.push_back({verb});
            return true;
        }
        if (verb == "command") {
            // command takes the next word as its entry; when it is the last word, the entry is
            // empty and is refused below.
            const QString entry = i + 1 < words.size() ? words[++i] : QString();
            // The entry must be exactly one character from 1 to 5, so "0", "6" and "12" are all
            // refused.
            if (entry.size() != 1 || entry[0] < '1' || entry[0] > '5') {
                usageError("command takes an entry of the function list, 1 to 5, not '" + localText(entry) + "'");
                return false;
            }
            // The digit becomes its number: '3' gives 3.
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
    // ports is checked after the loop so that "ports tx" and "tx ports" are refused alike; ports
    // alone passes.
    if (operations.size() > 1)
        for (const Operation& operation : operations)
            if (operation.verb == "ports") {
                usageError("ports goes alone, not in a chain of operations");
                return false;
            }
    return true;
}

}  // namespace

// Returns kExitUsage so that callers can write return usageError(...).
int usageError(const std::string& message)
{
    std::fprintf(stderr, "varoctl: %s\n(varoctl --help tells more)\n", message.c_str());
    return kExitUsage;
}

// Names the log file by the way it was given, so that a message points to the flag or to the
// environment, as in "VARO_LOG=run.log" or "--log run.log".
std::string logFileAsGiven(const CommandOptions& options)
{
    return (options.logFromEnvironment ? "VARO_LOG=" : "--log ") + localText(options.logFile);
}

// On return with -1, o is complete; any other value is an exit status, and o may be only partly
// filled.
int readCommandLine(const QStringList& arguments, CommandOptions& o)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    // Options after the operations are still options, so "tx --quiet" works the same as "--quiet
    // tx".
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version("version", "Show the version.");
    // -C may be repeated, so it is not among the options refused when given twice.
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
    const QCommandLineOption timeout("timeout",
                                     "End the whole run after SECONDS: the running operation ends as if "
                                     "cancelled, a dialled modem is hung up, and the exit status is 124.",
                                     "SECONDS");
    const QCommandLineOption waitPort("wait-port",
                                      "Wait up to SECONDS for a port that another program holds (its lock "
                                      "file, or the device busy) instead of failing at once.",
                                      "SECONDS");
    const QCommandLineOption progress("progress",
                                      "The progress on standard error as FORMAT: lines (the default) or json, "
                                      "one JSON object a line for each page and block.",
                                      "FORMAT");
    const QCommandLineOption timestamps("timestamps",
                                        "Begin each line on standard error with the local time to the microsecond (the default when standard error is a file or a pipe).");
    const QCommandLineOption dryRun("dry-run",
                                    "Check everything and print the sessions, pages and device (with its lock "
                                    "file) the run would use; open nothing, write nothing.");
    const QCommandLineOption model("model",
                                   "Without Config.ini: the display of the catalogue by name or type code (as "
                                   "Mono 4R16C or 6); with --device, the demo folder's settings for it.",
                                   "NAME|CODE");
    const QCommandLineOption textFile("text-file", "The text page file (TextPath) instead of the folder's.", "FILE");
    const QCommandLineOption graphicFile("graphic-file", "The graphic page file (GraphPath) instead of the folder's.",
                                         "FILE");
    const QCommandLineOption scheduleFile("schedule-file", "The schedule file (SchedPath) instead of the folder's.",
                                          "FILE");
    const QCommandLineOption page("page", "show: the page composed on, from 1 (1).", "N");
    const QCommandLineOption time("time", "show: send the time settings and the schedule too.");
    const QCommandLineOption colour("colour", "show: the colour each row starts in: red (the default), green or "
                                              "yellow.", "C");
    const QCommandLineOption align("align", "show: left (the default), centre or right; one for every row, or one "
                                            "a row separated by commas.", "A");
    const QCommandLineOption effect("effect", "show: an effect of the command field by name, with its values "
                                              "(delay-time=5); repeatable.", "NAME[=V,...]");
    const QCommandLineOption commandField("command-field", "show: the command field as it stands (16 characters "
                                                           "at most).", "RAW");
    const QCommandLineOption flow("flow", "show: rows too long or too many continue on the next rows and pages.");
    const QCommandLineOption preview("preview", "show with --dry-run: the first page drawn as the sign's LEDs "
                                                "into OUT.png.", "OUT.png");
    // An option is known to the parser only once it is added here; the others would make parse
    // fail as unknown.
    parser.addOptions({help, version, folder, fleet, device, remote, textPages, graphicPages, noTime, baud, quiet,
                       json, log, dryRun, model, textFile, graphicFile, scheduleFile, page, time, colour, align,
                       effect, commandField, flow, preview, progress, timestamps, timeout, waitPort});
    parser.addPositionalArgument("operation",
                                 "tx, rx, verify, command N, dial, hangup or ports, several in order; or show "
                                 "and its rows.",
                                 "OPERATION...");

    // An unknown option or a missing value ends the run with the parser's own message.
    if (!parser.parse(arguments)) return usageError(localText(parser.errorText()));
    if (parser.isSet(help)) {
        // Help goes to standard output and counts as success, whatever else the command line
        // holds.
        std::fputs(qPrintable(parser.helpText()), stdout);
        std::fputs(kStatuses, stdout);
        return kExitCompleted;
    }
    if (parser.isSet(version)) {
        std::printf("varoctl %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return kExitCompleted;
    }
    // Every option that takes a value, except -C and --effect, may appear only once; "--remote 3
    // --remote 4" is refused rather than letting one value win silently.
    for (const QCommandLineOption* single : {&fleet, &device, &remote, &textPages, &graphicPages, &baud, &log, &model,
                                             &textFile, &graphicFile, &scheduleFile, &page, &colour, &align,
                                             &commandField, &preview, &progress, &timeout,
                                             &waitPort})
        if (parser.values(*single).size() > 1)
            return usageError("--" + localText(single->names().front()) + " is given more than once");

    // readOperations refuses an empty list, so front() below always has an operation.
    if (!readOperations(parser.positionalArguments(), o.operations)) return kExitUsage;
    const bool show = o.operations.front().verb == "show";
    // Options that only composing uses are refused with other verbs: "tx --page 2" is a usage
    // error.
    for (const QCommandLineOption* showOnly : {&page, &time, &colour, &align, &effect, &commandField, &flow, &preview})
        if (parser.isSet(*showOnly) && !show)
            return usageError("--" + localText(showOnly->names().front()) + " goes with show");
    if (parser.isSet(preview) && !parser.isSet(dryRun)) return usageError("--preview goes with --dry-run");
    if (show) {
        ShowOptions& shown = o.show;
        // mid(1) skips the word show itself; each remaining argument is one row.
        for (const QString& row : parser.positionalArguments().mid(1)) shown.composing.rows.push_back(localText(row));
        if (parser.isSet(colour)) shown.composing.colour = localText(parser.value(colour));
        if (parser.isSet(align)) shown.composing.align = localText(parser.value(align));
        for (const QString& named : parser.values(effect)) shown.composing.effects.push_back(localText(named));
        // An unset option reads as an empty string, so an absent --command-field leaves the field
        // empty.
        shown.composing.commandField = localText(parser.value(commandField));
        shown.composing.flow = parser.isSet(flow);
        shown.time = parser.isSet(time);
        shown.preview = parser.value(preview);
        if (parser.isSet(page)) {
            const QString number = parser.value(page);
            // At most four digits are allowed before toInt, so the number cannot overflow: "0012"
            // gives 12, "12345" is refused, and "0" fails the test below.
            bool ok = number.size() <= 4 && std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
            shown.page = ok ? number.toInt(&ok) : 0;
            if (!ok || shown.page < 1)
                return usageError("--page takes a page number from 1, not '" + localText(number) + "'");
        }
        if (shown.time && parser.isSet(noTime)) return usageError("--time and --no-time contradict each other");
        // show sends exactly the pages it composes, so a page range given with it is refused.
        for (const QCommandLineOption* range : {&textPages, &graphicPages})
            if (parser.isSet(*range))
                return usageError("--" + localText(range->names().front()) +
                                  " does not go with show, which sends the pages it composes");
    }
    o.dryRun = parser.isSet(dryRun);
    o.model = localText(parser.value(model));
    o.files = {parser.value(textFile), parser.value(graphicFile), parser.value(scheduleFile)};
    o.folders = parser.values(folder);
    o.fleetFile = parser.value(fleet);
    o.quiet = parser.isSet(quiet);
    o.json = parser.isSet(json);
    o.timestamps = parser.isSet(timestamps);
    if (parser.isSet(progress)) {
        const QString format = parser.value(progress);
        if (format != "lines" && format != "json")
            return usageError("--progress takes lines or json, not '" + localText(format) + "'");
        o.jsonProgress = format == "json";
    }
    // --log wins over VARO_LOG, and logFromEnvironment is true only when VARO_LOG supplied a name
    // that is not empty.
    o.logFile = parser.isSet(log) ? parser.value(log) : qEnvironmentVariable("VARO_LOG");
    o.logFromEnvironment = !parser.isSet(log) && !o.logFile.isEmpty();
    // "--log ''" is refused, whereas an empty VARO_LOG simply means no log.
    if (parser.isSet(log) && o.logFile.isEmpty()) return usageError("--log needs a file name");
    // Both waits are read as seconds that may be fractional: "0.5" passes, while "0", "-1", "abc"
    // and anything above 604800 are refused; writing !(x > 0) refuses a NaN as well.
    for (auto [option, seconds] : {std::pair{&timeout, &o.timeoutSeconds}, std::pair{&waitPort, &o.waitPortSeconds}}) {
        if (!parser.isSet(*option)) continue;
        bool number = false;
        *seconds = parser.value(*option).toDouble(&number);
        if (!number || !(*seconds > 0) || *seconds > kLongestWaitSeconds)
            return usageError("--" + localText(option->names().front()) + " takes a number of seconds above 0, up to " +
                              std::to_string(kLongestWaitSeconds) + ", not '" + localText(parser.value(*option)) + "'");
    }

    // The overrides change only what this run uses; Config.ini itself is never written.
    RunOverrides& r = o.overrides;
    // --device, else VARO_DEVICE: a script's default for every run.
    const QString deviceGiven = parser.isSet(device) ? parser.value(device) : qEnvironmentVariable("VARO_DEVICE");
    // A --device given empty is still passed to deviceProblem, while an empty or unset VARO_DEVICE
    // leaves the device of Config.ini in place.
    if (!deviceGiven.isEmpty() || parser.isSet(device)) {
        const std::string problem = deviceProblem(localText(deviceGiven));
        // The message names the source that was wrong, --device or VARO_DEVICE.
        if (!problem.empty()) return usageError((parser.isSet(device) ? "--device: " : "VARO_DEVICE: ") + problem);
        r.device = localText(deviceGiven);
    }
    if (parser.isSet(remote)) {
        const QString number = parser.value(remote);
        // Only the characters are checked here: "07" passes, while "", "-1" and "1a" are refused.
        const bool digitsOnly =
            !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) { return c >= '0' && c <= '9'; });
        if (!digitsOnly) return usageError("--remote takes digits, a number from 1 to 99, not '" + localText(number) + "'");
        r.remote = localText(number);
    }
    for (auto [option, range] : {std::pair{&textPages, &r.textPages}, std::pair{&graphicPages, &r.graphicPages}}) {
        if (!parser.isSet(*option)) continue;
        *range = splitPageRange(localText(parser.value(*option)));
        // A result of splitPageRange that tests false means the text was not a range or a single
        // page number.
        if (!*range)
            return usageError("--" + localText(option->names().front()) +
                              " takes A-B, two page numbers joined by -, or "
                              "one page number; not '" +
                              localText(parser.value(*option)) + "'");
    }
    r.noTime = parser.isSet(noTime);
    if (parser.isSet(baud)) {
        // speedCodeOfBaud turns the text into a speed code; a result that tests false means the
        // speed is not one of those listed in the message.
        r.speedCode = speedCodeOfBaud(localText(parser.value(baud)));
        if (!r.speedCode)
            return usageError("--baud takes 300, 600, 1200, 2400, 4800, 9600, 19200 or 38400, not '" +
                              localText(parser.value(baud)) + "'");
    }
    // The value options given on the command line are repeated into memberArguments as "--name
    // value" pairs; VARO_DEVICE and VARO_LOG are not, because isSet is false for them.
    for (const QCommandLineOption* passed : {&device, &remote, &textPages, &graphicPages, &baud, &log, &model,
                                             &textFile, &graphicFile, &scheduleFile, &page, &colour, &align,
                                             &commandField, &waitPort})
        if (parser.isSet(*passed)) o.memberArguments << "--" + passed->names().front() << parser.value(*passed);
    // Each --effect is repeated separately, in the order given, since the option may be repeated.
    for (const QString& named : parser.values(effect)) o.memberArguments << "--effect" << named;
    // The flags that take no value are repeated by name alone.
    for (const QCommandLineOption* passed : {&noTime, &time, &flow})
        if (parser.isSet(*passed)) o.memberArguments << "--" + passed->names().front();
    // -1 is a value no exit status takes, so it tells the caller to go on with the run.
    return -1;
}
