// text-pages: composes the text pages of a sign from the command line, as lumo
// writes them for the same typing, and reads them back. The display comes
// from the working folder's Config.ini (as lumo reads it) or from --model.

#include "page_commands.h"
#include "platform/number_text.h"
#include "suite_version.h"
#include "text_pages/composing_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <cstdio>
#include <map>
#include <set>

namespace {

// The description that --help prints above the options. The commands it lists are the keys of
// kCommandOptions below.
const char* const kDescription =
    "Composes the text pages of a sign's text page file (pages numbered from 1)\n"
    "as lumo writes them for the same typing, and reads them back. The display's\n"
    "size, colour, character set and page limit come from Config.ini in the\n"
    "working folder, or from --model.\n"
    "\n"
    "Commands:\n"
    "  set FILE N TEXT...     compose page N from the rows given, one argument a\n"
    "                         row (and with --flow the pages after it)\n"
    "  get FILE N             the rows of page N, one a line (--json: all of it)\n"
    "  list FILE              each page: number, blank or text, first row and\n"
    "                         command field, tab-separated (--json)\n"
    "  clear FILE A-B         make pages A to B blank (or one page: A)\n"
    "  import FILE SOURCE     the pages a JSON or CSV file describes (- : standard\n"
    "                         input)\n"
    "  export FILE            every page as JSON (--json) or CSV (--csv), the form\n"
    "                         import reads\n"
    "  preview FILE N OUT.png page N drawn as the sign's LEDs\n"
    "\n"
    "Rows take markup: {red}, {green}, {yellow} colour what follows (colour\n"
    "displays), {xHH} is the byte of hex code HH, {{ a brace.\n"
    "A missing FILE is made; a page past its end adds blank pages. Every other\n"
    "page stays byte for byte, and the file is replaced in one step.\n"
    "Exit status: 0 done, 1 refused or failed (nothing written), 64 usage error,\n"
    "66 no Config.ini nor --model, no such folder or file.";

// Counts include the command itself, so "get FILE N" is 3. set is absent because it takes three or
// more, which is checked apart.
const std::map<QString, int> kArgumentCounts = {{"get", 3}, {"list", 2}, {"clear", 3},
                                                {"import", 3}, {"export", 2}, {"preview", 4}};

// The options each command takes besides -C and --model.
const std::map<QString, std::set<QString>> kCommandOptions = {
    {"set", {"colour", "align", "effect", "command-field", "flow"}},
    {"get", {"json"}},
    {"list", {"json"}},
    {"clear", {}},
    {"import", {}},
    {"export", {"json", "csv"}},
    {"preview", {"scale"}},
};

// Prints the message to standard error and returns the usage status, so callers can return it
// directly.
int usageError(const QString& message)
{
    std::fprintf(stderr, "text-pages: %s\n(text-pages --help tells more)\n", qPrintable(message));
    return kExitUsage;
}

// A page number argument from 1 to the limit; "" or what is wrong.
QString readPage(const QString& text, int limit, int& page)
{
    // A text toInt cannot read is refused before the range check. 0, or a page past the limit, is
    // refused with the limit named.
    bool ok = false;
    page = text.toInt(&ok);
    if (!ok) return "page '" + text + "' is not a number";
    if (page < 1 || page > limit)
        return "page " + text + ": pages are numbered from 1 to " + QString::number(limit) +
               " (Config.ini's [DisplaySettings] TextPag)";
    return "";
}

// The composing options of set as given.
ComposingOptions composingOptions(const QCommandLineParser& parser, const QStringList& rows)
{
    ComposingOptions options;
    for (const QString& row : rows) options.rows.push_back(row.toStdString());
    if (parser.isSet("colour")) options.colour = parser.value("colour").toStdString();
    if (parser.isSet("align")) options.align = parser.value("align").toStdString();
    for (const QString& effect : parser.values("effect")) options.effects.push_back(effect.toStdString());
    // value() of an option not given is empty, so the command field is always set, and empty when
    // absent.
    options.commandField = parser.value("command-field").toStdString();
    options.flow = parser.isSet("flow");
    return options;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("text-pages");
    QCoreApplication::setApplicationVersion(SUITE_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    // Options may follow positional arguments, so in "set F 1 row --flow", --flow is taken as the
    // option.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version("version", "Show the version.");
    const QCommandLineOption folder("C", "Work in DIR: its Config.ini, and file names relative to it.", "DIR");
    const QCommandLineOption model("model",
                                   "The display of the catalogue by name or type code (as Mono 4R16C or 6) "
                                   "instead of Config.ini's.",
                                   "NAME|CODE");
    const QCommandLineOption colour("colour", "set: the colour each row starts in: red (the default), green or "
                                              "yellow.", "C");
    const QCommandLineOption align("align", "set: left (the default), centre or right; one for every row, or one a "
                                            "row separated by commas.", "A");
    const QCommandLineOption effect("effect", "set: an effect of the command field by name, with its values "
                                              "(delay-time=5); repeatable.", "NAME[=V,...]");
    const QCommandLineOption commandField("command-field", "set: the command field as it stands (16 characters at "
                                                           "most).", "RAW");
    const QCommandLineOption flow("flow", "set: rows too long or too many continue on the next rows and pages.");
    const QCommandLineOption json("json", "get, list, export: as JSON.");
    const QCommandLineOption csv("csv", "export: as CSV.");
    const QCommandLineOption scale("scale", "preview: K pixels per LED (1 to 64; 8).", "K");
    parser.addOptions({help, version, folder, model, colour, align, effect, commandField, flow, json, csv, scale});
    parser.addPositionalArgument("command", "set, get, list, clear, import, export or preview, and its arguments.",
                                 "COMMAND ARGS...");

    // On a failed parse, any argument that looks like a negative number is reported as a bad page,
    // whatever else made the parse fail.
    if (!parser.parse(QCoreApplication::arguments())) {
        // "-1" reaches the parser as options; it was meant as a page.
        for (const QString& argument : QCoreApplication::arguments())
            if (isNegativeNumber(argument.toStdString())) return usageError("page '" + argument + "': pages start at 1");
        return usageError(parser.errorText());
    }
    // Help and version are checked before the command, and both exit with the done status.
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return kExitDone;
    }
    if (parser.isSet(version)) {
        std::printf("text-pages %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return kExitDone;
    }

    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty()) return usageError("no command given");
    const QString command = arguments[0];
    // kCommandOptions holds every command, set included, so it also serves as the list of known
    // commands.
    if (kCommandOptions.count(command) == 0) return usageError("unknown command '" + command + "'");
    if (command == "set" && arguments.size() < 3) return usageError("set takes FILE N and the rows");
    // For "list a b", three arguments against two gives "list takes 1 arguments, not 2".
    if (command != "set" && arguments.size() != kArgumentCounts.at(command))
        return usageError(command + " takes " + QString::number(kArgumentCounts.at(command) - 1) + " arguments, not " +
                          QString::number(arguments.size() - 1));
    // -C and --model go with every command; any other option given must be in the command's set.
    for (const QString& option : parser.optionNames())
        if (option != "C" && option != "model" && kCommandOptions.at(command).count(option) == 0)
            return usageError("--" + option + " does not go with " + command);
    // Exactly one of --json and --csv is required: both or neither are refused.
    if (command == "export" && parser.isSet(json) == parser.isSet(csv)) return usageError("export takes --json or --csv");
    // --scale gets past the option check only with preview; without it, 8 pixels an LED are used.
    int pixelsPerLed = 8;
    if (parser.isSet(scale)) {
        bool ok = false;
        pixelsPerLed = parser.value(scale).toInt(&ok);
        if (!ok || pixelsPerLed < 1 || pixelsPerLed > 64) return usageError("--scale takes 1 to 64 pixels per LED");
    }

    // -C changes the process's working folder, so Config.ini and FILE are then both read relative
    // to DIR.
    if (parser.isSet(folder) && !QDir::setCurrent(parser.value(folder))) {
        std::fprintf(stderr, "text-pages: cannot work in %s: no such folder\n", qPrintable(parser.value(folder)));
        return kExitNoInput;
    }
    PageFileTask task;
    task.file = arguments[1].toStdString();
    bool noConfig = false;
    // The display is read from ".", which after -C is DIR. Without --model, an empty name is
    // passed.
    const std::string displayProblem = readSignDisplay(".", parser.value(model).toStdString(), task.sign, noConfig);
    if (!displayProblem.empty()) {
        std::fprintf(stderr, "text-pages: %s\n", displayProblem.c_str());
        // No Config.ini gives the no-input status, a problem while --model is given gives the
        // usage status, and anything else gives the failed status.
        return noConfig ? kExitNoInput : parser.isSet(model) ? kExitUsage : kExitFailed;
    }

    int page = 0;
    // Only set, get and preview take N as their second argument; clear reads its range below.
    if (command == "set" || command == "get" || command == "preview") {
        const QString problem = readPage(arguments[2], task.sign.pageLimit, page);
        if (!problem.isEmpty()) return usageError(problem);
    }
    if (command == "set") {
        PageDescription description;
        // The rows are the arguments after N, so "set F 2 a b" composes rows "a" and "b". A bad
        // option value returns a usage error before setPages runs.
        const std::string problem = describeFromOptions(composingOptions(parser, arguments.mid(3)), description);
        if (!problem.empty()) return usageError(QString::fromStdString(problem));
        return setPages(task, page, description);
    }
    if (command == "get") return getPage(task, page, parser.isSet(json));
    if (command == "list") return listPages(task, parser.isSet(json));
    if (command == "clear") {
        // Only "A" or "A-B" made of digits match: "3" clears page 3 alone and "3-5" pages 3 to 5.
        // "5-3" matches and is refused below.
        const QRegularExpressionMatch range = QRegularExpression("^(\\d+)(?:-(\\d+))?$").match(arguments[2]);
        if (!range.hasMatch()) return usageError("clear takes pages as A-B or A, not '" + arguments[2] + "'");
        int first = 0, last = 0;
        QString problem = readPage(range.captured(1), task.sign.pageLimit, first);
        if (problem.isEmpty())
            problem = readPage(range.hasCaptured(2) ? range.captured(2) : range.captured(1), task.sign.pageLimit, last);
        if (problem.isEmpty() && last < first) problem = "clear: the range " + arguments[2] + " ends before it starts";
        if (!problem.isEmpty()) return usageError(problem);
        return clearPages(task, first, last);
    }
    if (command == "import") return importPages(task, arguments[2].toStdString());
    if (command == "export") return exportPages(task, parser.isSet(json));
    // Only preview is left here, with OUT as its fourth argument.
    return previewPage(task, page, arguments[3].toStdString(), pixelsPerLed);
}
