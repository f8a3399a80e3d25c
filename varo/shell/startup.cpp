/*
 * Reads Config.ini into the settings record, opens the serial port and fills the main window's
 * field texts. shutDown does the reverse on exit. The order inside startUp matters. The pixel
 * geometry gets defaults first, and the display-table entry then overrides them. The port keys are
 * read before the port opens. The comm system is applied only after that, because switching line
 * mode flushes and sets the lines of the port that is already open.
 */
#include "varo/shell/startup.h"

#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "varo/link/link_primitives.h"
#include "varo/shell/communication_settings.h"
#include "varo/shell/config_file.h"
#include "varo/shell/display_table.h"
#include "varo/core/failure_report.h"
#include "varo/core/gather_fields.h"
#include "varo/core/name_tables.h"
#include "varo/shell/serial_port.h"

#include <unistd.h>

namespace {

// Replaces entry 0 of FunctionTexts as the first row of the function list, which is why the fill
// loop starts at index 1.
constexpr const char* kFunctionListEscapeRow = "****[ESCAPE]****";

// Reads one key of Config.ini, takes the number at the start of its text and lets assignNumber
// store it in the 16-bit field.
void readNumber(VaroCore& core, int16_t& field, const char* section, const char* key)
{
    assignNumber(core, field, leadingNumber(readIni(section, key, core.settings.ConfigPath)));
}

// An empty entry in the Path section falls back to a default name in the start folder. For
// example, no GraphPath gives StartDir joined with "grafiche.rdr".
std::string pathOrDefault(const Settings& s, const char* key, const char* defaultName)
{
    std::string path = readIni("Path", key, s.ConfigPath);
    return path.empty() ? joinPath(s.StartDir, defaultName) : path;
}

// Turns the settings into the main window's texts: numbers as decimals, on and off times as
// hour:minute pairs, and coded settings as names looked up by assignName. The first 12 characters
// of the display entry name the display.
void fillMainWindowFields(VaroCore& core, MainWindowFields& fields, const std::string& displayEntry)
{
    const Settings& s = core.settings;
    fields.Text1 = std::to_string(s.DisplayNum);
    fields.Text4 = std::to_string(s.StartTextPage);
    fields.Text5 = std::to_string(s.EndTextPage);
    fields.Text6 = std::to_string(s.StartGraphPage);
    fields.Text7 = std::to_string(s.EndGraphPage);
    fields.Text8 = timeFieldText(s.HourOn, s.MinOn);
    fields.Text9 = timeFieldText(s.HourOff, s.MinOff);
    fields.Text10 = timeFieldText(s.BrightHourOn, s.BrightMinOn);
    fields.Text11 = timeFieldText(s.BrightHourOff, s.BrightMinOff);
    fields.Text24 = std::to_string(s.MinBrightLevel);
    fields.Text25 = std::to_string(s.MaxBrightLevel);
    fields.Label30 = displayEntry.substr(0, 12);
    assignName(core, fields.Label31, names::LanguageNames, s.Language);
    assignName(core, fields.Label21, names::YesNoNames, s.UpdateTime);
    assignName(core, fields.Label22, names::ClockNames, s.Clock);
    assignName(core, fields.Label28, names::CommSystemNames, s.CommSystem);
    assignName(core, fields.Label29, names::DialNames, s.TonePulse);
    // SystemNames is looked up at Multiplex + 1, so Multiplex 0 takes entry 1.
    assignName(core, fields.Label15, names::SystemNames, s.Multiplex + 1L);
}

}  // namespace

std::string timeFieldText(int16_t hours, int16_t minutes)
{
    // Both parts go through twoDigits, so hours 7 and minutes 5 give "07:05".
    return twoDigits(hours) + ":" + twoDigits(minutes);
}

// Builds a "port:speed,parity,data,stop" summary from the name tables. If any code falls outside
// its table, the result is nullopt and the caller reports the failure. The speed is CurrBaudRate
// when CommSystem is 1 and InitBaudRate otherwise.
std::optional<std::string> portStatusText(const Settings& s)
{
    auto port = tableEntry(names::ComNames, s.Port);
    auto speed = tableEntry(names::BaudNames, s.CommSystem == 1 ? s.CurrBaudRate : s.InitBaudRate);
    auto parity = tableEntry(names::ParityLetters, s.Parity);
    auto dataBits = tableEntry(names::DataBitNames, s.DataBit);
    auto stopBits = tableEntry(names::StopBitNames, s.StopBit);
    if (!port || !speed || !parity || !dataBits || !stopBits) return std::nullopt;
    return *port + ":" + *speed + "," + *parity + "," + *dataBits + "," + *stopBits;
}

void applyCommSystem(VaroCore& core, MainWindowFields& fields)
{
    // CommSystem 1 is the direct line and every other value is the modem line. The modem line
    // shows its controls and copies the telephone number. The direct line enables Label14 instead.
    // Both branches switch the port's line mode.
    bool modemLine = core.settings.CommSystem != 1;
    fields.modemControlsVisible = modemLine;
    fields.modemButtonsEnabled = modemLine;
    if (modemLine) {
        fields.Text2 = core.settings.TelNum;
        setModemLineMode(core);
    } else {
        fields.Label14Enabled = true;
        setDirectLineMode(core);
    }
}

void startUp(VaroCore& core, VaroWindows& windows, const std::string& startDir)
{
    Settings& s = core.settings;
    MainWindowFields& fields = windows.main;

    // A fixed character cell of 6 x 8 pixels, from which Char and Rows are derived below.
    s.CellHeight = 8;
    s.CellWidth = 6;
    s.CommandFieldLength = 16;
    core.session.errorCount = 0;
    s.DispNum = 6;
    s.Sched = 1;

    s.StartDir = startDir;
    // The file is looked up in the start folder, ignoring the case of its name.
    s.ConfigPath = findFileIgnoringCase(startDir, "Config.ini");

    int16_t colour = 0;
    readNumber(core, colour, "DisplaySettings", "Colour");
    // Any nonzero Colour selects COLOR; 0 selects MONO.
    s.ColourName = colour != 0 ? "COLOR" : "MONO";

    s.TelNum = readIni("Modem", "TelNum", s.ConfigPath);
    s.GraphPath = pathOrDefault(s, "GraphPath", "grafiche.rdr");
    s.TextPath = pathOrDefault(s, "TextPath", "testo.txf");
    s.SchedPath = pathOrDefault(s, "SchedPath", "time.sch");

    readNumber(core, s.X, "DisplaySize", "X");
    readNumber(core, s.Y, "DisplaySize", "Y");
    // A zero width or height falls back to a 96 x 32 pixel display.
    if (s.X == 0 || s.Y == 0) {
        s.X = 96;
        s.Y = 32;
    }
    // Columns and rows come from the pixel size. For the default that is 96 / 6 = 16 columns and
    // 32 / 8 = 4 rows.
    assignNumber(core, s.Char, roundHalfEven(static_cast<double>(s.X) / s.CellWidth));
    s.PixelRows = s.Y;
    assignNumber(core, s.Rows, roundHalfEven(static_cast<double>(s.PixelRows) / s.CellHeight));

    readNumber(core, s.Multiplex, "DisplaySettings", "Multiplex");
    readNumber(core, s.DispNum, "VaroSettings", "DispNum");

    // The display-table entry for DispNum overrides the derived Rows and Char as well as the
    // Multiplex just read from the file.
    std::string entry = readDisplayEntry(s.ConfigPath, s.DispNum);
    assignNumber(core, s.Rows, displayEntryColumn(entry, entrycolumn::Rows));
    assignNumber(core, s.Char, displayEntryColumn(entry, entrycolumn::Char));
    assignNumber(core, s.Multiplex, displayEntryColumn(entry, entrycolumn::Multiplex));
    assignNumber(core, s.TxtBLK, displayEntryColumn(entry, entrycolumn::TxtBLK));
    assignNumber(core, s.GraBlk, displayEntryColumn(entry, entrycolumn::GraBlk));
    assignNumber(core, s.Sched, displayEntryColumn(entry, entrycolumn::Sched));

    readNumber(core, s.InitBaudRate, "CommPort", "InitBaudRate");
    // Only codes 3 to 7 are kept; 2, 8 or anything else outside that range becomes 3.
    if (s.InitBaudRate <= 2 || s.InitBaudRate >= 8) s.InitBaudRate = 3;
    readNumber(core, s.CommSystem, "Modem", "CommSystem");
    readNumber(core, s.TonePulse, "Modem", "TonePulse");
    readNumber(core, s.Port, "CommPort", "Port");
    readNumber(core, s.CurrBaudRate, "CommPort", "CurrBaudRate");
    readNumber(core, s.DataBit, "CommPort", "DataBit");
    readNumber(core, s.Parity, "CommPort", "Parity");
    readNumber(core, s.StopBit, "CommPort", "StopBit");
    readNumber(core, s.Sdelay, "CommPort", "Sdelay");
    readNumber(core, s.Idelay, "CommPort", "Idelay");

    // Devices are bound before the port opens, because openSerialPort resets whichever device the
    // port number then points at.
    loadPortDevices(core);
    openSerialPort(core);

    // A Multiplex above 2 falls back to 0. The bright-level fields can be edited only for
    // Multiplex 1.
    if (s.Multiplex > 2) s.Multiplex = 0;
    fields.brightLevelsEnabled = s.Multiplex == 1;

    // Runs after openSerialPort, because it flushes the queues and sets the lines of the open
    // port.
    applyCommSystem(core, fields);

    readNumber(core, s.StartTextPage, "DisplaySettings", "StartTextPage");
    readNumber(core, s.EndTextPage, "DisplaySettings", "EndTextPage");
    readNumber(core, s.StartGraphPage, "DisplaySettings", "StartGraphPage");
    readNumber(core, s.EndGraphPage, "DisplaySettings", "EndGraphPage");
    readNumber(core, s.DisplayNum, "DisplaySettings", "DisplayNum");
    readNumber(core, s.HourOn, "DisplaySettings", "HourOn");
    readNumber(core, s.MinOn, "DisplaySettings", "MinOn");
    readNumber(core, s.HourOff, "DisplaySettings", "HourOff");
    readNumber(core, s.MinOff, "DisplaySettings", "MinOff");
    readNumber(core, s.BrightHourOn, "DisplaySettings", "BrightHourOn");
    readNumber(core, s.BrightMinOn, "DisplaySettings", "BrightMinOn");
    readNumber(core, s.BrightHourOff, "DisplaySettings", "BrightHourOff");
    readNumber(core, s.BrightMinOff, "DisplaySettings", "BrightMinOff");
    readNumber(core, s.Language, "DisplaySettings", "Language");
    readNumber(core, s.Clock, "DisplaySettings", "Clock");
    readNumber(core, s.Disable24, "DisplaySettings", "Disable24");
    readNumber(core, s.UpdateTime, "DisplaySettings", "UpdateTime");
    readNumber(core, s.MaxBrightLevel, "DisplaySettings", "MaxBrightLevel");
    readNumber(core, s.MinBrightLevel, "DisplaySettings", "MinBrightLevel");

    applyDisable24(core, fields);
    fillMainWindowFields(core, fields, entry);
    windows.displayParameters.Label7 = entry.substr(0, 12);

    // The dialog record starts from its filled defaults, and then loadDialog copies the settings
    // into it.
    windows.communicationSettings = kFilledCommunicationSettings;
    loadDialog(s, windows.communicationSettings);

    // If a code is outside its table, Label14 keeps its old text and the failure is reported.
    if (auto status = portStatusText(s))
        fields.Label14 = *status;
    else
        reportFailure(core, failure::kOutsideTable);

    // The list holds the escape row plus each FunctionTexts entry after the first. It starts at
    // row 0 and stays hidden until it is asked for.
    fields.List1.assign(1, kFunctionListEscapeRow);
    for (size_t i = 1; i < names::FunctionTexts.size(); ++i) fields.List1.push_back(names::FunctionTexts[i]);
    fields.List1Index = 0;
    fields.List1Visible = false;

    // Each file caption starts with a space.
    fields.Label35 = " " + s.SchedPath;
    fields.Label23 = " " + s.GraphPath;
    fields.Label16 = " " + s.TextPath;

    fillDisplayParameterWindow(core, windows.displayParameters);
}

// Gathers the window fields back into the settings and saves Config.ini. It then returns to the
// start folder, switches to direct line mode, which drops DTR and RTS and clears both queues, and
// only then calls SioDone on the port.
void shutDown(VaroCore& core, MainWindowFields& fields)
{
    gatherWindowFields(core, fields);
    saveConfig(core);
    // A start folder that has gone away leaves the working folder as it is.
    [[maybe_unused]] int folderRestored = chdir(core.settings.StartDir.c_str());
    setDirectLineMode(core);
    core.sio.SioDone(core.settings.Port);
}
