#include "varo/shell/config_file.h"

#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "varo/core/failure_report.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace {

using Kind = ConfigKey::Kind;

ConfigKey number(const char* section, const char* key, int16_t Settings::*field, bool written = true)
{
    return {section, key, Kind::Number, field, nullptr, nullptr, written};
}

ConfigKey text(const char* section, const char* key, Kind kind, std::string Settings::*field,
               const char* defaultName = nullptr)
{
    return {section, key, kind, nullptr, field, defaultName, true};
}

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
    static const std::vector<ConfigKey> keys{
        number("VaroSettings", "DispNum", &Settings::DispNum),
        text("DisplaySettings", "Colour", Kind::Colour, &Settings::ColourName),
        text("Modem", "TelNum", Kind::Text, &Settings::TelNum),
        text("Path", "GraphPath", Kind::Path, &Settings::GraphPath, "grafiche.rdr"),
        text("Path", "TextPath", Kind::Path, &Settings::TextPath, "testo.txf"),
        text("Path", "SchedPath", Kind::Path, &Settings::SchedPath, "time.sch"),
        number("DisplaySize", "X", &Settings::X),
        number("DisplaySize", "Y", &Settings::Y),
        number("CommPort", "InitBaudRate", &Settings::InitBaudRate),
        number("DisplaySettings", "Multiplex", &Settings::Multiplex),
        number("Modem", "CommSystem", &Settings::CommSystem),
        number("Modem", "TonePulse", &Settings::TonePulse),
        number("CommPort", "Port", &Settings::Port),
        number("CommPort", "CurrBaudRate", &Settings::CurrBaudRate),
        number("CommPort", "DataBit", &Settings::DataBit),
        number("CommPort", "Parity", &Settings::Parity),
        number("CommPort", "StopBit", &Settings::StopBit),
        number("DisplaySettings", "StartTextPage", &Settings::StartTextPage),
        number("DisplaySettings", "EndTextPage", &Settings::EndTextPage),
        number("DisplaySettings", "StartGraphPage", &Settings::StartGraphPage),
        number("DisplaySettings", "EndGraphPage", &Settings::EndGraphPage),
        number("DisplaySettings", "DisplayNum", &Settings::DisplayNum),
        number("DisplaySettings", "HourOn", &Settings::HourOn),
        number("DisplaySettings", "MinOn", &Settings::MinOn),
        number("DisplaySettings", "HourOff", &Settings::HourOff),
        number("DisplaySettings", "MinOff", &Settings::MinOff),
        number("DisplaySettings", "BrightHourOn", &Settings::BrightHourOn),
        number("DisplaySettings", "BrightMinOn", &Settings::BrightMinOn),
        number("DisplaySettings", "BrightHourOff", &Settings::BrightHourOff),
        number("DisplaySettings", "BrightMinOff", &Settings::BrightMinOff),
        number("DisplaySettings", "Language", &Settings::Language),
        number("DisplaySettings", "Clock", &Settings::Clock),
        number("DisplaySettings", "Disable24", &Settings::Disable24),
        number("DisplaySettings", "UpdateTime", &Settings::UpdateTime),
        number("DisplaySettings", "MaxBrightLevel", &Settings::MaxBrightLevel),
        number("DisplaySettings", "MinBrightLevel", &Settings::MinBrightLevel),
        // The session pauses and time-outs are set in the file by hand only.
        number("CommPort", "Sdelay", &Settings::Sdelay, false),
        number("CommPort", "Idelay", &Settings::Idelay, false),
    };
    return keys;
}

void readConfigKey(VaroCore& core, const IniFile& config, int16_t Settings::*field)
{
    const ConfigKey& key = keyOf(field);
    assignNumber(core, core.settings.*field, leadingNumber(config.value(key.section, key.key)));
}

void readConfigKey(VaroCore& core, const IniFile& config, std::string Settings::*field)
{
    const ConfigKey& key = keyOf(field);
    Settings& s = core.settings;
    std::string value = config.value(key.section, key.key);
    switch (key.kind) {
    case Kind::Colour: {
        int16_t colour = 0;
        assignNumber(core, colour, leadingNumber(value));
        s.*field = colour != 0 ? "COLOR" : "MONO";
        break;
    }
    case Kind::Path: s.*field = value.empty() ? joinPath(s.StartDir, key.defaultName) : value; break;
    default: s.*field = value;
    }
}

std::string saveConfig(VaroCore& core)
{
    const Settings& s = core.settings;
    IniFile config = IniFile::read(s.ConfigPath);
    for (const ConfigKey& key : configKeys()) {
        if (!key.written) continue;
        std::string value;
        switch (key.kind) {
        case Kind::Number: value = std::to_string(s.*key.number); break;
        case Kind::Colour: value = s.*key.text != "MONO" ? "1" : "0"; break;
        default: value = s.*key.text;
        }
        config.set(key.section, key.key, value);
    }
    return config.save(s.ConfigPath) == 0 ? "" : std::strerror(errno);
}
