#pragma once
// Which device each port number reaches: the [Ports] keys COM1 to COM4 of the
// settings file, or the platform's own name for the port.

#include "platform/ini_file.h"

#include <string>

// The platform's own name for port (0 is COM1): /dev/ttyS0 .. /dev/ttyS3.
std::string defaultPortDevice(int port);

// The [Ports] value for port in the settings file, or the default.
std::string configuredPortDevice(int port, const IniFile& config);
