#include "platform/serial/port_devices.h"

#include "platform/ini_file.h"

std::string defaultPortDevice(int port)
{
    return "/dev/ttyS" + std::to_string(port);
}

std::string configuredPortDevice(int port, const std::string& configPath)
{
    std::string device = readIni("Ports", "COM" + std::to_string(port + 1), configPath);
    return device.empty() ? defaultPortDevice(port) : device;
}
