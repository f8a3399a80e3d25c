/*
 * Writes the fields of the settings record to the configuration file one key at a time through
 * writeIni. The keys are grouped under the VaroSettings, DisplaySettings, Modem, Path and CommPort
 * sections.
 */
#include "varo/shell/config_file.h"

#include "platform/ini_file.h"

#include <fstream>

void saveConfig(VaroCore& core)
{
    const Settings& s = core.settings;
    const std::string& path = s.ConfigPath;
    // An empty file is created first when none exists, so the key writes have a file to update.
    if (!fileExists(path)) std::ofstream(path, std::ios::binary);

    // Numbers are written as their decimal text; for example, a Port of 2 is written as "2".
    auto number = [&](const char* section, const char* key, int16_t value) {
        writeIni(section, key, std::to_string(value), path);
    };
    auto text = [&](const char* section, const char* key, const std::string& value) {
        writeIni(section, key, value, path);
    };

    number("VaroSettings", "DispNum", s.DispNum);
    // Only the colour name is stored as a flag: "0" for exactly "MONO", "1" for any other name.
    text("DisplaySettings", "Colour", s.ColourName != "MONO" ? "1" : "0");
    text("Modem", "TelNum", s.TelNum);
    text("Path", "GraphPath", s.GraphPath);
    text("Path", "TextPath", s.TextPath);
    text("Path", "SchedPath", s.SchedPath);
    number("DisplaySize", "X", s.X);
    number("DisplaySize", "Y", s.Y);
    // InitBaudRate and CurrBaudRate are stored as the codes held in the record, not as line
    // speeds.
    number("CommPort", "InitBaudRate", s.InitBaudRate);
    number("DisplaySettings", "Multiplex", s.Multiplex);
    number("Modem", "CommSystem", s.CommSystem);
    number("Modem", "TonePulse", s.TonePulse);
    number("CommPort", "Port", s.Port);
    number("CommPort", "CurrBaudRate", s.CurrBaudRate);
    number("CommPort", "DataBit", s.DataBit);
    number("CommPort", "Parity", s.Parity);
    number("CommPort", "StopBit", s.StopBit);
    number("DisplaySettings", "StartTextPage", s.StartTextPage);
    number("DisplaySettings", "EndTextPage", s.EndTextPage);
    number("DisplaySettings", "StartGraphPage", s.StartGraphPage);
    number("DisplaySettings", "EndGraphPage", s.EndGraphPage);
    number("DisplaySettings", "DisplayNum", s.DisplayNum);
    number("DisplaySettings", "HourOn", s.HourOn);
    number("DisplaySettings", "MinOn", s.MinOn);
    number("DisplaySettings", "HourOff", s.HourOff);
    number("DisplaySettings", "MinOff", s.MinOff);
    number("DisplaySettings", "BrightHourOn", s.BrightHourOn);
    number("DisplaySettings", "BrightMinOn", s.BrightMinOn);
    number("DisplaySettings", "BrightHourOff", s.BrightHourOff);
    number("DisplaySettings", "BrightMinOff", s.BrightMinOff);
    number("DisplaySettings", "Language", s.Language);
    number("DisplaySettings", "Clock", s.Clock);
    number("DisplaySettings", "Disable24", s.Disable24);
    number("DisplaySettings", "UpdateTime", s.UpdateTime);
    number("DisplaySettings", "MaxBrightLevel", s.MaxBrightLevel);
    number("DisplaySettings", "MinBrightLevel", s.MinBrightLevel);
}
