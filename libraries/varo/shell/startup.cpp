/*
 * Builds the settings record and the window contents at start-up, in an order the code depends on.
 * Fixed defaults come first, then Config.ini keys and the geometry derived from them, then the
 * display-table entry, which is assigned over rows, characters and multiplex. The port devices and
 * line overrides are set before the port opens, and the line mode after it. The window fields are
 * filled last, so that the field overrides replace them. shutDown runs the reverse path: it
 * gathers and saves the fields, restores the working folder, drops the line and closes the port.
 */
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

// Takes index 0 of the function list, so each FunctionTexts entry from 1 on keeps its own index in
// the list.
constexpr const char* kFunctionListEscapeRow = "****[ESCAPE]****";

// Copies the settings as text into the main window fields. The captions are looked up by number in
// the name tables.
void fillMainWindowFields(VaroCore& core, MainWindowFields& fields, const std::string& displayEntry)
{
    const Settings& s = core.settings;
    fields.remoteNumber = std::to_string(s.displayNumber);
    fields.firstTextPage = std::to_string(s.startTextPage);
    fields.lastTextPage = std::to_string(s.endTextPage);
    fields.firstGraphicPage = std::to_string(s.startGraphicPage);
    fields.lastGraphicPage = std::to_string(s.endGraphicPage);
    fields.onTime = timeFieldText(s.hourOn, s.minuteOn);
    fields.offTime = timeFieldText(s.hourOff, s.minuteOff);
    fields.brightOnTime = timeFieldText(s.brightHourOn, s.brightMinuteOn);
    fields.brightOffTime = timeFieldText(s.brightHourOff, s.brightMinuteOff);
    fields.brightHighLevel = std::to_string(s.minBrightnessLevel);
    fields.brightLowLevel = std::to_string(s.maxBrightnessLevel);
    // Takes the first 12 characters of the display entry, or the whole entry when it is shorter.
    fields.displayModelCaption = displayEntry.substr(0, 12);
    assignName(core, fields.languageCaption, names::LanguageNames, s.language);
    assignName(core, fields.timeSettingsCaption, names::YesNoNames, s.updateTime);
    assignName(core, fields.timeFormatCaption, names::ClockNames, s.clockFormat);
    assignName(core, fields.commSystemCaption, names::CommSystemNames, s.communicationSystem);
    assignName(core, fields.diallingSystemCaption, names::DialNames, s.diallingSystem);
    // multiplex is passed one higher than stored, so multiplex 0 looks up entry 1 of SystemNames.
    assignName(core, fields.displaySystemCaption, names::SystemNames, s.multiplex + 1L);
}

}  // namespace

std::string timeFieldText(int16_t hours, int16_t minutes)
{
    return twoDigits(hours) + ":" + twoDigits(minutes);
}

void applyCommSystem(VaroCore& core, MainWindowFields& fields)
{
    // Any value other than kDirectLine counts as a modem line.
    bool modemLine = core.settings.communicationSystem != kDirectLine;
    fields.modemControlsVisible = modemLine;
    fields.modemButtonsEnabled = modemLine;
    if (modemLine) {
        fields.telephoneNumber = core.settings.telephoneNumber;
        setModemLineMode(core);
    } else {
        // Only the direct line sets portStatusEnabled; on a modem line it keeps its earlier value.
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
    // Reads Config.ini once, then runs the overload that takes the file already read.
    startUp(core, windows, startDir, readConfigOf(startDir), overrides);
}

void startUp(VaroCore& core, VaroWindows& windows, const std::string& startDir, const IniFile& config,
             const RunOverrides& overrides)
{
    Settings& s = core.settings;
    MainWindowFields& fields = windows.main;

    // These fixed values go in before Config.ini is read; displayType and scheduleFlag are
    // overwritten later, by the Config.ini key and by the display entry.
    s.cellHeight = 8;
    s.cellWidth = 6;
    s.commandFieldLength = 16;
    core.session.errorCount = 0;
    s.displayType = 6;
    s.scheduleFlag = 1;

    s.startFolder = startDir;
    s.configPath = findFileIgnoringCase(startDir, "Config.ini");
    // Lines cut while reading only bring up a message; start-up goes on with what was read.
    if (config.cutLines() > 0) core.host.messageBox(cutLinesMessage(s.configPath, config.cutLines()));

    readConfigKey(core, config, &Settings::colourName);
    readConfigKey(core, config, &Settings::telephoneNumber);
    readConfigKey(core, config, &Settings::graphicPath);
    readConfigKey(core, config, &Settings::textPath);
    readConfigKey(core, config, &Settings::schedulePath);

    readConfigKey(core, config, &Settings::pixelsAcross);
    readConfigKey(core, config, &Settings::pixelsDown);
    // Either dimension at 0 resets both, so 96×32 gives 96/6 = 16 characters per row and 32/8 = 4
    // text rows.
    if (s.pixelsAcross == 0 || s.pixelsDown == 0) {
        s.pixelsAcross = 96;
        s.pixelsDown = 32;
    }
    // Rounds half to even, so 99 pixels across gives 16.5 and then 16 characters.
    assignNumber(core, s.charactersPerRow, roundHalfEven(static_cast<double>(s.pixelsAcross) / s.cellWidth));
    s.pixelRows = s.pixelsDown;
    assignNumber(core, s.textRows, roundHalfEven(static_cast<double>(s.pixelRows) / s.cellHeight));

    readConfigKey(core, config, &Settings::multiplex);
    readConfigKey(core, config, &Settings::displayType);

    // The entry for displayType supplies these columns, which are assigned over the values derived
    // or read above.
    std::string entry = readDisplayEntry(config, s.displayType);
    assignNumber(core, s.textRows, displayEntryColumn(entry, entrycolumn::textRows));
    assignNumber(core, s.charactersPerRow, displayEntryColumn(entry, entrycolumn::charactersPerRow));
    assignNumber(core, s.multiplex, displayEntryColumn(entry, entrycolumn::multiplex));
    assignNumber(core, s.textBlocks, displayEntryColumn(entry, entrycolumn::textBlocks));
    assignNumber(core, s.graphicBlocks, displayEntryColumn(entry, entrycolumn::graphicBlocks));
    assignNumber(core, s.scheduleFlag, displayEntryColumn(entry, entrycolumn::scheduleFlag));

    readConfigKey(core, config, &Settings::initialBaudRate);
    // Only 3 to 7 stand; 0, 2 or 8, for example, become 3.
    if (s.initialBaudRate <= 2 || s.initialBaudRate >= 8) s.initialBaudRate = 3;
    readConfigKey(core, config, &Settings::communicationSystem);
    readConfigKey(core, config, &Settings::diallingSystem);
    readConfigKey(core, config, &Settings::port);
    readConfigKey(core, config, &Settings::currentBaudRate);
    readConfigKey(core, config, &Settings::dataBits);
    readConfigKey(core, config, &Settings::parity);
    readConfigKey(core, config, &Settings::stopBits);
    readConfigKey(core, config, &Settings::stepPauseMs);
    readConfigKey(core, config, &Settings::receiveTimeoutMs);

    // Devices and line overrides must be in place before openSerialPort, which opens the port on
    // the device and speed they leave.
    loadPortDevices(core, config);
    applyLineOverrides(core, overrides);
    openSerialPort(core);

    // Runs after the display entry, so an entry's multiplex above 2 also becomes 0.
    if (s.multiplex > 2) s.multiplex = 0;
    fields.brightLevelsEnabled = s.multiplex == kDirectOld;

    // Sets the line mode, so it has to follow openSerialPort.
    applyCommSystem(core, fields);

    // These keys only feed the window fields, so reading them after the port opens changes nothing
    // on the line.
    readConfigKey(core, config, &Settings::startTextPage);
    readConfigKey(core, config, &Settings::endTextPage);
    readConfigKey(core, config, &Settings::startGraphicPage);
    readConfigKey(core, config, &Settings::endGraphicPage);
    readConfigKey(core, config, &Settings::displayNumber);
    readConfigKey(core, config, &Settings::hourOn);
    readConfigKey(core, config, &Settings::minuteOn);
    readConfigKey(core, config, &Settings::hourOff);
    readConfigKey(core, config, &Settings::minuteOff);
    readConfigKey(core, config, &Settings::brightHourOn);
    readConfigKey(core, config, &Settings::brightMinuteOn);
    readConfigKey(core, config, &Settings::brightHourOff);
    readConfigKey(core, config, &Settings::brightMinuteOff);
    readConfigKey(core, config, &Settings::language);
    readConfigKey(core, config, &Settings::clockFormat);
    readConfigKey(core, config, &Settings::graphicFunctionsFlag);
    readConfigKey(core, config, &Settings::updateTime);
    readConfigKey(core, config, &Settings::maxBrightnessLevel);
    readConfigKey(core, config, &Settings::minBrightnessLevel);

    applyGraphicFunctionsFlag(core, fields);
    fillMainWindowFields(core, fields, entry);
    // Must follow fillMainWindowFields, or the filled text would replace the overrides.
    applyFieldOverrides(core, fields, overrides);
    windows.displayParameters.modelNameCaption = entry.substr(0, 12);

    // The dialog is reset to its filled template before loadDialog, so no field from an earlier
    // start-up remains.
    windows.communicationSettings = kFilledCommunicationSettings;
    loadDialog(s, windows.communicationSettings);

    // An empty result reports kOutsideTable and leaves the caption as it was.
    if (auto status = portStatusText(s))
        fields.portStatusCaption = *status;
    else
        reportFailure(core, failure::kOutsideTable);

    // The list is rebuilt from scratch: FunctionTexts[0] is replaced by the escape row and the
    // rest follow in order.
    fields.functionList.assign(1, kFunctionListEscapeRow);
    for (size_t i = 1; i < names::FunctionTexts.size(); ++i) fields.functionList.push_back(names::FunctionTexts[i]);
    fields.functionListIndex = 0;
    fields.functionListVisible = false;

    // Each file caption starts with a blank before the path.
    fields.scheduleFileCaption = " " + s.schedulePath;
    fields.graphicFileCaption = " " + s.graphicPath;
    fields.textFileCaption = " " + s.textPath;

    fillDisplayParameterWindow(core, config, windows.displayParameters);
}

std::string unsavedSettingsQuestion(const std::string& configPath, const std::string& reason)
{
    return "The settings could not be saved in " + configPath + ": " + reason +
           ".\n\nClose anyway? The changes to the settings are lost.";
}

std::optional<FieldRefusal> checkFieldsToSave(const MainWindowFields& fields, const Settings& settings)
{
    // Turns on all three checks, so the fields are tested as strictly as any session would test
    // them.
    WireUse everything;
    everything.pageRangesInOrder = true;
    everything.timeSettings = true;
    everything.brightnessLevels = true;
    return checkSessionFields(fields, settings, everything);
}

bool shutDown(VaroCore& core, MainWindowFields& fields, Saving saving)
{
    // With Saving::nothing, Config.ini is neither gathered nor written.
    if (saving == Saving::settings) {
        gatherWindowFields(core, fields);
        const std::string failure = saveConfig(core);
        // An empty failure text means the save worked. A No answer returns before the folder or
        // the port is touched, so the program stays running with the port open.
        if (!failure.empty() &&
            !core.host.yesNoBox(unsavedSettingsQuestion(core.settings.configPath, failure), kProgramTitle))
            return false;
    }
    // A start folder that has gone away leaves the working folder as it is.
    setWorkingFolder(core.settings.startFolder);
    // Drops DTR and RTS and discards the queues before SioDone closes the port.
    setDirectLineMode(core);
    core.sio.SioDone(core.settings.port);
    return true;
}
