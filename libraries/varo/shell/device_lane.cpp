/*
 * Resolves which serial device a sign folder's session would use and turns it into a lane key. A
 * folder without Config.ini gives no device even when one is passed in. A given device overrides
 * the file's Port entry, and a device with no identity makes the folder its own lane.
 */
#include "varo/shell/device_lane.h"

#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "platform/serial/port_devices.h"

std::string deviceOfFolder(const std::string& folder, const std::optional<std::string>& device)
{
    const std::string configPath = findFileIgnoringCase(folder, "Config.ini");
    if (!fileExists(configPath)) return "";
    if (device) return *device;
    const IniFile config = IniFile::read(configPath);
    return configuredPortDevice(static_cast<int>(leadingNumber(config.value("CommPort", "Port"))), config);
}

std::string deviceLane(const std::string& device, const std::string& folder)
{
    const std::string identity = deviceIdentity(device);
    return identity.empty() ? folder : identity;
}
