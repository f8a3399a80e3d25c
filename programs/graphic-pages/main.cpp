// graphic-pages: makes and shows the pages of a graphic page file from the
// command line, without a display server. The geometry comes from the working
// folder's Config.ini ([DisplaySize] X and Y, as varo and lumo read it) or from
// --size.

#include "page_commands.h"
#include "play_command.h"
#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "suite_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

#include <cstdio>
#include <map>
#include <set>

namespace {

// The help text that --help prints above the options. The exit statuses it lists are kExitDone,
// kExitFailed and kExitUsage.
const char* const kDescription =
    "Makes and shows the pages of a graphic page file (one bit per pixel, pages\n"
    "numbered from 1), with the display's pixel size from Config.ini in the\n"
    "working folder ([DisplaySize] X and Y) or from --size.\n"
    "\n"
    "Commands:\n"
    "  import PICTURE FILE N   put a picture (PNG, JPEG, BMP, GIF, ...) on page N;\n"
    "                          bright parts light the LEDs (--invert: dark parts)\n"
    "  export FILE N OUT.png   write page N as a 1-bit PNG, or as LEDs (--led)\n"
    "  export-text FILE N OUT.png\n"
    "                          write page N of a text page file as LEDs, in the\n"
    "                          colours and character set of Config.ini's\n"
    "                          [DisplaySettings] Colour and Language\n"
    "  text FILE N TEXT        write TEXT with the dot font on page N\n"
    "  list FILE               the number of pages and which are blank\n"
    "  play --frames DIR       the text pages played as the sign shows them, effect\n"
    "                          codes included, as PNG frames DIR/frame-0000.png ...;\n"
    "                          the files are those of Config.ini's [Path]\n"
    "\n"
    "A missing FILE is made; a page past its end adds blank pages. Every other\n"
    "page stays byte for byte, and the file is replaced in one step.\n"
    "Exit status: 0 done, 1 failed (nothing written), 64 usage error.";

// Positional argument counts, the command name included. "import PICTURE FILE N" counts 4, so a
// wrong count reads "import takes 3 arguments". play gets everything else from options.
const std::map<QString, int> kArgumentCounts = {
    {"import", 4}, {"export", 4}, {"export-text", 4}, {"text", 4}, {"list", 2}, {"play", 1}};

// The options each command takes besides -C and --size.
const std::map<QString, std::set<QString>> kCommandOptions = {
    {"import", {"dither", "threshold", "invert", "fit", "fill", "stretch"}},
    {"export", {"scale", "led"}},
    {"export-text", {"scale"}},
    {"text", {"row"}},
    {"list", {}},
    {"play", {"from", "seconds", "fps", "frames", "scale", "at", "schedule"}},
};

// The highest page that page arguments and play's --from accept.
constexpr int kLastPage = 9999;

// Prints the message and a pointer to --help, and returns 64. It serves faults in the command
// line, found before any file is written.
int usageError(const QString& message)
{
    std::fprintf(stderr, "graphic-pages: %s\n(graphic-pages --help tells more)\n", qPrintable(message));
    return kExitUsage;
}

// The whole text as a number from lowest to highest, or nothing.
bool readNumber(const QString& text, int lowest, int highest, int& number)
{
    // toInt refuses empty text, spaces or trailing letters. number is overwritten even on false:
    // "0" with lowest 1 leaves 0 and returns false, so a caller's default is lost and callers stop
    // on false.
    bool ok = false;
    number = text.toInt(&ok);
    return ok && number >= lowest && number <= highest;
}

// The geometry of --size WxH or of Config.ini in the working folder; "" or what is wrong.
QString readGeometry(const QString& size, GraphicGeometry& geometry)
{
    int x = 0, y = 0;
    if (!size.isEmpty()) {
        // --size wins over Config.ini. Each side is 1 to 4 digits around a lower-case x, so
        // "96x16" gives 96 and 16, while "96X16" and "96 x 16" are refused.
        const QRegularExpressionMatch match = QRegularExpression("^(\\d{1,4})x(\\d{1,4})$").match(size);
        if (!match.hasMatch()) return "--size takes WIDTHxHEIGHT in pixels, as 96x16";
        x = match.captured(1).toInt();
        y = match.captured(2).toInt();
    } else {
        // "." is the folder -C already made current, because main changes folder before calling
        // this; the name may be in any letter case.
        const std::string config = findFileIgnoringCase(".", "Config.ini");
        if (!fileExists(config))
            return "no Config.ini in " + QDir::currentPath() + " to take the display's size from; give --size WxH";
        // A missing or non-numeric X or Y reads as 0 and is refused just below.
        x = static_cast<int>(QString::fromStdString(readIni("DisplaySize", "X", config)).toInt());
        y = static_cast<int>(QString::fromStdString(readIni("DisplaySize", "Y", config)).toInt());
        if (x <= 0 || y <= 0)
            return "Config.ini in " + QDir::currentPath() +
                   " gives no display size ([DisplaySize] X and Y); give --size WxH";
    }
    // The pixel size alone decides the geometry. Any problem comes back prefixed with the size, so
    // the user sees which numbers were refused.
    geometry = geometryOfDisplaySize(x, y);
    const std::string problem = geometryProblem(geometry);
    return problem.empty() ? QString() : QString::fromStdString("the size " + std::to_string(x) + " x " +
                                                                std::to_string(y) + " is no display's: " + problem);
}

// play: the request from the options, the setup from Config.ini (its size or --size).
int play(const QCommandLineParser& parser)
{
    PlayRequest request;
    // --frames is the one option play must have; an empty value counts as missing.
    if (!parser.isSet("frames") || parser.value("frames").isEmpty()) return usageError("play needs --frames DIR");
    request.folder = parser.value("frames");
    // Each value replaces its PlayRequest default only when given, since readNumber overwrites the
    // field even when it refuses the value.
    if (parser.isSet("from") && !readNumber(parser.value("from"), 1, kLastPage, request.firstPage))
        return usageError("--from takes a page from 1 to " + QString::number(kLastPage));
    if (parser.isSet("seconds") && !readNumber(parser.value("seconds"), 1, 3600, request.seconds))
        return usageError("--seconds takes 1 to 3600 seconds");
    if (parser.isSet("fps") && !readNumber(parser.value("fps"), 1, 100, request.framesPerSecond))
        return usageError("--fps takes 1 to 100 frames a second");
    if (parser.isSet("scale") && !readNumber(parser.value("scale"), 1, 64, request.pixelsPerLed))
        return usageError("--scale takes 1 to 64 pixels per LED");
    // Without --at the clock starts at the local time now. An --at that Qt cannot read as an ISO
    // date and time is invalid and a usage error.
    const QDateTime start =
        parser.isSet("at") ? QDateTime::fromString(parser.value("at"), Qt::ISODate) : QDateTime::currentDateTime();
    if (!start.isValid()) return usageError("--at takes a date and time as 2024-03-05T14:07:09");
    request.clock = LocalDateTime{start.date().year(), start.date().month(), start.date().day(), start.time().hour(),
                                  start.time().minute(), start.time().second(), start.date().dayOfWeek()};
    request.followSchedule = parser.isSet("schedule");
    SignSetup setup;
    // A Config.ini problem is a failure (1), not a usage error, since nothing on the command line
    // caused it.
    const std::string problem = readSignSetup(".", setup);
    if (!problem.empty()) {
        std::fprintf(stderr, "graphic-pages: %s\n", problem.c_str());
        return kExitFailed;
    }
    // --size replaces only Config.ini's shape: its characters per row, and its text rows as whole
    // kCellHeight cells. With 20 pixel rows and 8-pixel cells, 20 / 8 gives 2 rows, and the last 4
    // pixel rows go unused.
    if (parser.isSet("size")) {
        GraphicGeometry geometry;
        const QString sizeProblem = readGeometry(parser.value("size"), geometry);
        if (!sizeProblem.isEmpty()) return usageError(sizeProblem);
        // Integer division lets up to 16 × 8 + 7 = 135 pixel rows through as 16 text rows.
        if (geometry.pixelRows / kCellHeight > 16) return usageError("--size: a sign has 1 to 16 text rows");
        if (geometry.pixelRows < kCellHeight) return usageError("--size: a sign has at least one text row, 8 pixels");
        setup.shape.chars = geometry.chars;
        setup.shape.rows = geometry.pixelRows / kCellHeight;
    }
    return playFrames(setup, request);
}

// A text page's colours and character set: Config.ini's [DisplaySettings]
// Colour and Language in the working folder, else monochrome and language 2.
void readTextLook(bool& colour, int16_t& language)
{
    // The defaults are set before the file is looked for, so a missing Config.ini leaves
    // monochrome and language 2.
    const std::string config = findFileIgnoringCase(".", "Config.ini");
    colour = false;
    language = 2;
    if (!fileExists(config)) return;
    // Any Colour that reads as a non-zero integer means colour; a missing or non-numeric one reads
    // as 0, monochrome. Language replaces 2 only when it parses as an integer.
    colour = QString::fromStdString(readIni("DisplaySettings", "Colour", config)).toInt() != 0;
    bool ok = false;
    const int configured = QString::fromStdString(readIni("DisplaySettings", "Language", config)).toInt(&ok);
    if (ok) language = static_cast<int16_t>(configured);
}

}  // namespace

// Every command-line check comes before -C changes folder and before any page file is opened, so a
// usage error (64) leaves all files alone. Then the geometry is read, one command runs, and its
// status becomes the exit status.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("graphic-pages");
    QCoreApplication::setApplicationVersion(SUITE_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version("version", "Show the version.");
    const QCommandLineOption folder("C", "Work in DIR: its Config.ini, and file names relative to it.", "DIR");
    const QCommandLineOption size("size", "The display's pixel size instead of Config.ini's, as 96x16.", "WxH");
    const QCommandLineOption dither("dither", "import: Floyd-Steinberg dithering instead of a threshold.");
    const QCommandLineOption threshold("threshold", "import: grey level 0 to 255 from which a pixel is lit (128).",
                                       "T");
    const QCommandLineOption invert("invert", "import: light the dark parts of the picture instead.");
    const QCommandLineOption fit("fit", "import: the whole picture, aspect kept, centred (the default).");
    const QCommandLineOption fill("fill", "import: cover the page, aspect kept, the overhang cut off.");
    const QCommandLineOption stretch("stretch", "import: scale to the page's width and height.");
    const QCommandLineOption scale(
        "scale", "export, export-text, play: K pixels per pixel (1 to 64; 1, or 8 as LEDs; 4 for play).", "K");
    const QCommandLineOption led("led", "export: draw the page as the sign's LEDs.");
    const QCommandLineOption row("row", "text: the text row, from 1 (8 pixel rows each; 1).", "R");
    const QCommandLineOption from("from", "play: the first text page (1).", "N");
    const QCommandLineOption seconds("seconds", "play: seconds to play, 1 to 3600 (10).", "S");
    const QCommandLineOption fps("fps", "play: frames a second, 1 to 100 (25).", "F");
    const QCommandLineOption frames("frames", "play: the folder for the frames.", "DIR");
    const QCommandLineOption at("at", "play: the sign's clock at the start, as 2024-03-05T14:07:09 (now).", "TIME");
    const QCommandLineOption schedule("schedule", "play: the pages the schedule file selects, not all in order.");
    parser.addOptions({help, version, folder, size, dither, threshold, invert, fit, fill, stretch, scale, led, row,
                       from, seconds, fps, frames, at, schedule});
    parser.addPositionalArgument("command", "import, export, export-text, text, list or play, and its arguments.",
                                 "COMMAND ARGS...");

    // A page such as "-1" is taken for an option and fails parsing. Any negative-number argument
    // is reported as a page out of range instead of the parser's unknown-option text.
    if (!parser.parse(QCoreApplication::arguments())) {
        // "-1" reaches the parser as options; it was meant as a page.
        for (const QString& argument : QCoreApplication::arguments())
            if (isNegativeNumber(argument.toStdString()))
                return usageError("page '" + argument + "': pages start at 1 (1 to " + QString::number(kLastPage) + ")");
        return usageError(parser.errorText());
    }
    // --help and --version end with 0 before the command is looked at, so they work with any
    // command or none.
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return kExitDone;
    }
    if (parser.isSet(version)) {
        std::printf("graphic-pages %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return kExitDone;
    }

    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty()) return usageError("no command given");
    const QString command = arguments[0];
    auto count = kArgumentCounts.find(command);
    if (count == kArgumentCounts.end()) return usageError("unknown command '" + command + "'");
    // The count includes the command, so 1 is taken off both numbers: "list a b" is 3 against 2
    // and reads "list takes 1 arguments, not 2".
    if (arguments.size() != count->second)
        return usageError(command + " takes " + QString::number(count->second - 1) + " arguments, not " +
                          QString::number(arguments.size() - 1));
    // -C and --size go with every command, and help and version returned above. "list F --led"
    // gives "--led does not go with list".
    for (const QString& option : parser.optionNames())
        if (option != "C" && option != "size" && kCommandOptions.at(command).count(option) == 0)
            return usageError("--" + option + " does not go with " + command);
    int page = 0;
    // The page is the fourth positional argument for import, after picture and file, and the third
    // for export, export-text and text; list and play have none.
    if (command != "list" && command != "play" && !readNumber(arguments[command == "import" ? 3 : 2], 1, kLastPage, page))
        return usageError("page '" + arguments[command == "import" ? 3 : 2] + "': pages are numbered from 1 to " +
                          QString::number(kLastPage));

    PictureOptions options;
    // The import options are read for every command, but only import can have any of them set,
    // after the check above.
    if (parser.isSet(dither) && parser.isSet(threshold))
        return usageError("--dither and --threshold exclude each other");
    // The flags add up as integers, so two or three set give more than 1. With none set,
    // PictureOptions' default placement stays.
    if (parser.isSet(fit) + parser.isSet(fill) + parser.isSet(stretch) > 1)
        return usageError("--fit, --fill and --stretch exclude each other");
    if (parser.isSet(threshold) && !readNumber(parser.value(threshold), 0, 255, options.threshold))
        return usageError("--threshold takes a grey level from 0 to 255");
    options.dither = parser.isSet(dither);
    options.invert = parser.isSet(invert);
    if (parser.isSet(fill)) options.placement = Placement::Fill;
    if (parser.isSet(stretch)) options.placement = Placement::Stretch;
    // LED drawings (--led, and export-text, which always draws LEDs) default to 8 pixels a dot,
    // plain 1-bit PNGs to 1. play uses PlayRequest's 4.
    int pixelsPerPixel = parser.isSet(led) || command == "export-text" ? 8 : 1;
    if (parser.isSet(scale) && !readNumber(parser.value(scale), 1, 64, pixelsPerPixel))
        return usageError("--scale takes 1 to 64 pixels per pixel");
    int textRow = 1;
    if (parser.isSet(row) && !readNumber(parser.value(row), 1, 16, textRow))
        return usageError("--row takes a text row from 1 to 16");

    // The folder changes only after all command-line checks, and before Config.ini and relative
    // file names are used. A folder that cannot be entered is a failure (1).
    if (parser.isSet(folder) && !QDir::setCurrent(parser.value(folder))) {
        std::fprintf(stderr, "graphic-pages: cannot work in %s: no such folder\n", qPrintable(parser.value(folder)));
        return kExitFailed;
    }
    // play reads its own setup, so it leaves before the graphic geometry is read.
    if (command == "play") return play(parser);
    GraphicGeometry geometry;
    const QString geometryProblem = readGeometry(parser.value(size), geometry);
    if (!geometryProblem.isEmpty()) {
        // A bad --size was typed by the user, so it is a usage error (64); a missing or unusable
        // Config.ini is a failure (1).
        if (parser.isSet(size)) return usageError(geometryProblem);
        std::fprintf(stderr, "graphic-pages: %s\n", qPrintable(geometryProblem));
        return kExitFailed;
    }

    if (command == "import")
        return importPicture(arguments[1], arguments[2].toStdString(), page, options, geometry);
    if (command == "export")
        return exportPage(arguments[1].toStdString(), page, arguments[3], pixelsPerPixel, parser.isSet(led), geometry);
    if (command == "export-text") {
        bool colour = false;
        int16_t language = 2;
        readTextLook(colour, language);
        // The text rows are the whole cells that fit the pixel rows; exportTextPage refuses a
        // shape with none.
        const TextPageShape shape{geometry.chars, geometry.pixelRows / kCellHeight, colour};
        return exportTextPage(arguments[1].toStdString(), page, arguments[3], pixelsPerPixel, shape, language);
    }
    if (command == "text")
        return writeText(arguments[1].toStdString(), page, arguments[3].toStdU32String(), textRow, geometry);
    // Only list is left here, because the argument-count table admits no other command.
    return listPages(arguments[1].toStdString(), geometry);
}
