/*
 * Builds the settings of new folders by copying the demo's Config.ini and overriding a few keys;
 * serialAdapters supplies configOfFolderWithout with the devices COM1 may point at.
 */
#include "varo/shell/new_folder_config.h"

#include "platform/serial/port_devices.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

IniFile newFolderConfig(const IniFile& demoConfig, const DisplayModel& model)
{
    IniFile config = demoConfig;
    config.set("VaroSettings", "DispNum", std::to_string(model.typeCode));
    // Width: chars x 6 rounded up to a multiple of 8; 20 characters give 120, 21 give 126, rounded
    // to 128.
    config.set("DisplaySize", "X", std::to_string((model.chars * 6 + 7) / 8 * 8));
    // Height: rows x 8, doubled for colour; 7 rows give 56, or 112 in colour.
    config.set("DisplaySize", "Y", std::to_string((model.colour ? model.rows * 2 : model.rows) * 8));
    config.set("DisplaySettings", "Colour", model.colour ? "1" : "0");
    return config;
}

IniFile configOfFolderWithout(const IniFile& demoConfig, const std::vector<std::string>& adapters, std::string& note)
{
    IniFile config = demoConfig;
    config.set("CommPort", "Port", "0");
    if (adapters.empty()) {
        config.set("Ports", "COM1", kSimScheme);
        note = "No Config.ini here: the demo's settings; COM1 is the simulated display";
    } else {
        config.set("Ports", "COM1", adapters.front());
        note = "No Config.ini here: the demo's settings; COM1 is " + adapters.front();
    }
    return config;
}

std::vector<std::string> serialAdapters()
{
    std::vector<std::string> adapters;
    std::error_code error;
    // With the error_code overload, a missing directory gives no adapters instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/serial/by-id", error))
        adapters.push_back(entry.path().string());
    // Sorting makes the front entry, COM1's device, the same for the same set of adapters.
    std::sort(adapters.begin(), adapters.end());
    return adapters;
}
