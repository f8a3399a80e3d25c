#include "varo/shell/startup.h"

#include "platform/byte_file.h"
#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "platform/working_folder.h"
#include "varo/core/failure_report.h"
#include "varo/core/gather_fields.h"
#include "varo/core/name_tables.h"
#include "varo/core/setting_codes.h"
#include "varo/link/link_primitives.h"
#include "varo/shell/communication_settings.h"
#include "varo/shell/config_file.h"
#include "varo/shell/display_table.h"
#include "varo/shell/serial_port.h"

namespace {

constexpr const char* kFunctionListEscapeRow = "****[ESCAPE]****";

void fillMainWindowFields(VaroCore& core, MainWindowFields& fields, const std::string& displayEntry)
{
    const Settings& s = core.settings;
    fields.remoteNumber = std::to_string(s.DisplayNum);
    fields.firstTextPage = std::to_string(s.StartTextPage);
    fields.lastTextPage = std::to_string(s.EndTextPage);
    fields.firstGraphicPage = std::to_string(s.StartGraphPage);
    fields.lastGraphicPage = std::to_string(s.EndGraphPage);
    fields.onTime = timeFieldText(s.HourOn, s.MinOn);
    fields.offTime = timeFieldText(s.HourOff, s.MinOff);
    fields.brightOnTime = timeFieldText(s.BrightHourOn, s.BrightMinOn);
    fields.brightOffTime = timeFieldText(s.BrightHourOff, s.BrightMinOff);
    fields.brightHighLevel = std::to_string(s.MinBrightLevel);
    fields.brightLowLevel = std::to_string(s.MaxBrightLevel);
    fields.displayModelCaption = displayEntry.substr(0, 12);
    assignName(core, fields.languageCaption, names::LanguageNames, s.Language);
    assignName(core, fields.timeSettingsCaption, names::YesNoNames, s.UpdateTime);
    assignName(core, fields.timeFormatCaption, names::ClockNames, s.Clock);
    assignName(core, fields.commSystemCaption, names::CommSystemNames, s.CommSystem);
    assignName(core, fields.diallingSystemCaption, names::DialNames, s.TonePulse);
    assignName(core, fields.displaySystemCaption, names::SystemNames, s.Multiplex + 1L);
}

}  // namespace

std::string timeFieldText(int16_t hours, int16_t minutes)
{
    return twoDigits(hours) + ":" + twoDigits(minutes);
}

std::optional<std::string> portStatusText(const Settings& s)
{
    auto port = tableEntry(names::ComNames, s.Port);
    auto speed = tableEntry(names::BaudNames, s.CommSystem == kDirectLine ? s.CurrBaudRate : s.InitBaudRate);
    auto parity = tableEntry(names::ParityLetters, s.Parity);
    auto dataBits = tableEntry(names::DataBitNames, s.DataBit);
    auto stopBits = tableEntry(names::StopBitNames, s.StopBit);
    if (!port || !speed || !parity || !dataBits || !stopBits) return std::nullopt;
    return *port + ":" + *speed + "," + *parity + "," + *dataBits + "," + *stopBits;
}

void applyCommSystem(VaroCore& core, MainWindowFields& fields)
{
    bool modemLine = core.settings.CommSystem != kDirectLine;
    fields.modemControlsVisible = modemLine;
    fields.modemButtonsEnabled = modemLine;
    if (modemLine) {
        fields.telephoneNumber = core.settings.TelNum;
        setModemLineMode(core);
    } else {
        fields.portStatusEnabled = true;
        setDirectLineMode(core);
    }
}

IniFile readConfigOf(const std::string& startDir)
{
    return IniFile::read(findFileIgnoringCase(startDir, "Config.ini"));
}

void startUp(VaroCore& core, VaroWindows& windows, const std::string& startDir, const RunOverrides& overrides)
{
    startUp(core, windows, startDir, readConfigOf(startDir), overrides);
}

void startUp(VaroCore& core, VaroWindows& windows, const std::string& startDir, const IniFile& config,
             const RunOverrides& overrides)
{
    Settings& s = core.settings;
    MainWindowFields& fields = windows.main;

    s.CellHeight = 8;
    s.CellWidth = 6;
    s.CommandFieldLength = 16;
    core.session.errorCount = 0;
    s.DispNum = 6;
    s.Sched = 1;

    s.StartDir = startDir;
    s.ConfigPath = findFileIgnoringCase(startDir, "Config.ini");
    if (config.cutLines() > 0) core.host.messageBox(cutLinesMessage(s.ConfigPath, config.cutLines()));

    readConfigKey(core, config, &Settings::ColourName);
    readConfigKey(core, config, &Settings::TelNum);
    readConfigKey(core, config, &Settings::GraphPath);
    readConfigKey(core, config, &Settings::TextPath);
    readConfigKey(core, config, &Settings::SchedPath);

    readConfigKey(core, config, &Settings::X);
    readConfigKey(core, config, &Settings::Y);
    if (s.X == 0 || s.Y == 0) {
        s.X = 96;
        s.Y = 32;
    }
    assignNumber(core, s.Char, roundHalfEven(static_cast<double>(s.X) / s.CellWidth));
    s.PixelRows = s.Y;
    assignNumber(core, s.Rows, roundHalfEven(static_cast<double>(s.PixelRows) / s.CellHeight));

    readConfigKey(core, config, &Settings::Multiplex);
    readConfigKey(core, config, &Settings::DispNum);

    std::string entry = readDisplayEntry(config, s.DispNum);
    assignNumber(core, s.Rows, displayEntryColumn(entry, entrycolumn::Rows));
    assignNumber(core, s.Char, displayEntryColumn(entry, entrycolumn::Char));
    assignNumber(core, s.Multiplex, displayEntryColumn(entry, entrycolumn::Multiplex));
    assignNumber(core, s.TxtBLK, displayEntryColumn(entry, entrycolumn::TxtBLK));
    assignNumber(core, s.GraBlk, displayEntryColumn(entry, entrycolumn::GraBlk));
    assignNumber(core, s.Sched, displayEntryColumn(entry, entrycolumn::Sched));

    readConfigKey(core, config, &Settings::InitBaudRate);
    if (s.InitBaudRate <= 2 || s.InitBaudRate >= 8) s.InitBaudRate = 3;
    readConfigKey(core, config, &Settings::CommSystem);
    readConfigKey(core, config, &Settings::TonePulse);
    readConfigKey(core, config, &Settings::Port);
    readConfigKey(core, config, &Settings::CurrBaudRate);
    readConfigKey(core, config, &Settings::DataBit);
    readConfigKey(core, config, &Settings::Parity);
    readConfigKey(core, config, &Settings::StopBit);
    readConfigKey(core, config, &Settings::Sdelay);
    readConfigKey(core, config, &Settings::Idelay);

    loadPortDevices(core, config);
    applyLineOverrides(core, overrides);
    openSerialPort(core);

    if (s.Multiplex > 2) s.Multiplex = 0;
    fields.brightLevelsEnabled = s.Multiplex == kDirectOld;

    applyCommSystem(core, fields);

    readConfigKey(core, config, &Settings::StartTextPage);
    readConfigKey(core, config, &Settings::EndTextPage);
    readConfigKey(core, config, &Settings::StartGraphPage);
    readConfigKey(core, config, &Settings::EndGraphPage);
    readConfigKey(core, config, &Settings::DisplayNum);
    readConfigKey(core, config, &Settings::HourOn);
    readConfigKey(core, config, &Settings::MinOn);
    readConfigKey(core, config, &Settings::HourOff);
    readConfigKey(core, config, &Settings::MinOff);
    readConfigKey(core, config, &Settings::BrightHourOn);
    readConfigKey(core, config, &Settings::BrightMinOn);
    readConfigKey(core, config, &Settings::BrightHourOff);
    readConfigKey(core, config, &Settings::BrightMinOff);
    readConfigKey(core, config, &Settings::Language);
    readConfigKey(core, config, &Settings::Clock);
    readConfigKey(core, config, &Settings::Disable24);
    readConfigKey(core, config, &Settings::UpdateTime);
    readConfigKey(core, config, &Settings::MaxBrightLevel);
    readConfigKey(core, config, &Settings::MinBrightLevel);

    applyDisable24(core, fields);
    fillMainWindowFields(core, fields, entry);
    applyFieldOverrides(core, fields, overrides);
    windows.displayParameters.modelNameCaption = entry.substr(0, 12);

    windows.communicationSettings = kFilledCommunicationSettings;
    loadDialog(s, windows.communicationSettings);

    if (auto status = portStatusText(s))
        fields.portStatusCaption = *status;
    else
        reportFailure(core, failure::kOutsideTable);

    fields.functionList.assign(1, kFunctionListEscapeRow);
    for (size_t i = 1; i < names::FunctionTexts.size(); ++i) fields.functionList.push_back(names::FunctionTexts[i]);
    fields.functionListIndex = 0;
    fields.functionListVisible = false;

    fields.scheduleFileCaption = " " + s.SchedPath;
    fields.graphicFileCaption = " " + s.GraphPath;
    fields.textFileCaption = " " + s.TextPath;

    fillDisplayParameterWindow(core, config, windows.displayParameters);
}

std::string unsavedSettingsQuestion(const std::string& configPath, const std::string& reason)
{
    return "The settings could not be saved in " + configPath + ": " + reason +
           ".\n\nClose anyway? The changes to the settings are lost.";
}

bool shutDown(VaroCore& core, MainWindowFields& fields)
{
    gatherWindowFields(core, fields);
    const std::string failure = saveConfig(core);
    if (!failure.empty() &&
        !core.host.yesNoBox(unsavedSettingsQuestion(core.settings.ConfigPath, failure), kProgramTitle))
        return false;
    // A start folder that has gone away leaves the working folder as it is.
    setWorkingFolder(core.settings.StartDir);
    setDirectLineMode(core);
    core.sio.SioDone(core.settings.Port);
    return true;
}
