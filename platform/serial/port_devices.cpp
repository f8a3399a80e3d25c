/*
 * Names the device of a zero-based port: the [Ports] COMn value (port 0 reads COM1) when not
 * empty, else /dev/ttySn.
 */
#include "platform/serial/port_devices.h"

#include "platform/ini_file.h"

std::string defaultPortDevice(int port)
{
    return "/dev/ttyS" + std::to_string(port);
}

std::string configuredPortDevice(int port, const IniFile& config)
{
    std::string device = config.value("Ports", "COM" + std::to_string(port + 1));
    return device.empty() ? defaultPortDevice(port) : device;
}
