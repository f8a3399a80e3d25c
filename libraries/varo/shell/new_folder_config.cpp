#include "varo/shell/new_folder_config.h"

#include <string>

IniFile newFolderConfig(const IniFile& demoConfig, const DisplayModel& model)
{
    IniFile config = demoConfig;
    config.set("VaroSettings", "DispNum", std::to_string(model.typeCode));
    config.set("DisplaySize", "X", std::to_string((model.chars * 6 + 7) / 8 * 8));
    config.set("DisplaySize", "Y", std::to_string((model.colour ? model.rows * 2 : model.rows) * 8));
    config.set("DisplaySettings", "Colour", model.colour ? "1" : "0");
    return config;
}
