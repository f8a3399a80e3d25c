/*
 * Maps each Config.ini key to one field of the settings record through member pointers, so reading
 * and writing share one table. configKeys builds the table once, on first use. readConfigKey finds
 * a field's row by its member pointer and converts the stored text by the row's kind. saveConfig
 * walks the rows in order and writes every row marked written. A row holds either a number pointer
 * or a text pointer, and the other stays null.
 */
#include "varo/shell/config_file.h"

#include "platform/file_problem.h"
#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "varo/core/failure_report.h"

#include <cerrno>
#include <stdexcept>
#include <type_traits>

namespace {

using Kind = ConfigKey::Kind;

// A number row; false for written makes a key that is read but never saved.
ConfigKey number(const char* section, const char* key, int16_t Settings::*field, bool written = true)
{
    return {section, key, Kind::Number, field, nullptr, nullptr, written};
}

// A text row of the given kind; defaultName is used only by Path rows.
ConfigKey text(const char* section, const char* key, Kind kind, std::string Settings::*field,
               const char* defaultName = nullptr)
{
    return {section, key, kind, nullptr, field, defaultName, true};
}

// Linear search by member pointer; if constexpr picks which pointer member of a row to compare, by
// the field's type. A field with no row throws logic_error.
template <typename Field>
const ConfigKey& keyOf(Field field)
{
    for (const ConfigKey& key : configKeys()) {
        if constexpr (std::is_same_v<Field, int16_t Settings::*>) {
            if (key.number == field) return key;
        } else {
            if (key.text == field) return key;
        }
    }
    throw std::logic_error("a settings field without a Config.ini key");
}

}  // namespace

const std::vector<ConfigKey>& configKeys()
{
    // A function-local static, built on the first call and shared by every later one; its order is
    // the order saveConfig writes in.
    static const std::vector<ConfigKey> keys{
        number("VaroSettings", "DispNum", &Settings::displayType),
        text("DisplaySettings", "Colour", Kind::Colour, &Settings::colourName),
        text("Modem", "TelNum", Kind::Text, &Settings::telephoneNumber),
        text("Path", "GraphPath", Kind::Path, &Settings::graphicPath, "grafiche.rdr"),
        text("Path", "TextPath", Kind::Path, &Settings::textPath, "testo.txf"),
        text("Path", "SchedPath", Kind::Path, &Settings::schedulePath, "time.sch"),
        number("DisplaySize", "X", &Settings::pixelsAcross),
        number("DisplaySize", "Y", &Settings::pixelsDown),
        number("CommPort", "InitBaudRate", &Settings::initialBaudRate),
        number("DisplaySettings", "Multiplex", &Settings::multiplex),
        number("Modem", "CommSystem", &Settings::communicationSystem),
        number("Modem", "TonePulse", &Settings::diallingSystem),
        number("CommPort", "Port", &Settings::port),
        number("CommPort", "CurrBaudRate", &Settings::currentBaudRate),
        number("CommPort", "DataBit", &Settings::dataBits),
        number("CommPort", "Parity", &Settings::parity),
        number("CommPort", "StopBit", &Settings::stopBits),
        number("DisplaySettings", "StartTextPage", &Settings::startTextPage),
        number("DisplaySettings", "EndTextPage", &Settings::endTextPage),
        number("DisplaySettings", "StartGraphPage", &Settings::startGraphicPage),
        number("DisplaySettings", "EndGraphPage", &Settings::endGraphicPage),
        number("DisplaySettings", "DisplayNum", &Settings::displayNumber),
        number("DisplaySettings", "HourOn", &Settings::hourOn),
        number("DisplaySettings", "MinOn", &Settings::minuteOn),
        number("DisplaySettings", "HourOff", &Settings::hourOff),
        number("DisplaySettings", "MinOff", &Settings::minuteOff),
        number("DisplaySettings", "BrightHourOn", &Settings::brightHourOn),
        number("DisplaySettings", "BrightMinOn", &Settings::brightMinuteOn),
        number("DisplaySettings", "BrightHourOff", &Settings::brightHourOff),
        number("DisplaySettings", "BrightMinOff", &Settings::brightMinuteOff),
        number("DisplaySettings", "Language", &Settings::language),
        number("DisplaySettings", "Clock", &Settings::clockFormat),
        number("DisplaySettings", "Disable24", &Settings::graphicFunctionsFlag),
        number("DisplaySettings", "UpdateTime", &Settings::updateTime),
        number("DisplaySettings", "MaxBrightLevel", &Settings::maxBrightnessLevel),
        number("DisplaySettings", "MinBrightLevel", &Settings::minBrightnessLevel),
        // The session pauses and time-outs are set in the file by hand only.
        number("CommPort", "Sdelay", &Settings::stepPauseMs, false),
        number("CommPort", "Idelay", &Settings::receiveTimeoutMs, false),
    };
    return keys;
}

void readConfigKey(VaroCore& core, const IniFile& config, int16_t Settings::*field)
{
    const ConfigKey& key = keyOf(field);
    // The leading number of the stored text goes through assignNumber, which reports a value that
    // does not fit and leaves the field.
    assignNumber(core, core.settings.*field, leadingNumber(config.value(key.section, key.key)));
}

void readConfigKey(VaroCore& core, const IniFile& config, std::string Settings::*field)
{
    const ConfigKey& key = keyOf(field);
    Settings& s = core.settings;
    std::string value = config.value(key.section, key.key);
    switch (key.kind) {
    case Kind::Colour: {
        // colour starts at 0, so a number assignNumber refuses to store still yields MONO.
        int16_t colour = 0;
        assignNumber(core, colour, leadingNumber(value));
        s.*field = colour != 0 ? "COLOR" : "MONO";
        break;
    }
    // A blank path falls back to the row's default name in the start folder, e.g. an empty
    // SchedPath gives time.sch there.
    case Kind::Path: s.*field = value.empty() ? joinPath(s.startFolder, key.defaultName) : value; break;
    // Text rows are copied as they stand, blank included.
    default: s.*field = value;
    }
}

std::string saveConfig(VaroCore& core)
{
    const Settings& s = core.settings;
    // An existing file is the starting point, so its other keys and the unwritten Sdelay and
    // Idelay go back out as read; a missing file starts from configOfNewFolder.
    IniFile config = fileExists(s.configPath) ? IniFile::read(s.configPath) : s.configOfNewFolder;
    for (const ConfigKey& key : configKeys()) {
        if (!key.written) continue;
        std::string value;
        switch (key.kind) {
        case Kind::Number: value = std::to_string(s.*key.number); break;
        // Any colour name other than MONO, not only COLOR, is saved as 1.
        case Kind::Colour: value = s.*key.text != "MONO" ? "1" : "0"; break;
        default: value = s.*key.text;
        }
        config.set(key.section, key.key, value);
    }
    // save returning 0 means success and gives an empty reason; otherwise errno is taken right
    // after the call for systemFileReason.
    return config.save(s.configPath) == 0 ? "" : systemFileReason(s.configPath, errno);
}
