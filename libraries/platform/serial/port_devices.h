#pragma once
// Which device each port number reaches: the [Ports] keys COM1 to COM4 of the
// settings file, or the platform's own name for the port.

#include "platform/ini_file.h"

#include <string>

// The simulated display inside the program.
constexpr const char* kSimScheme = "sim://";

// The platform's own name for port (0 is COM1): /dev/ttyS0 .. /dev/ttyS3.
std::string defaultPortDevice(int port);

// The [Ports] value for port in the settings file, or the default.
std::string configuredPortDevice(int port, const IniFile& config);

// Why device names nothing a port could reach, "" when it may: a device path
// that does not exist or is no character device ("/dev/ttyUSB9: No such file
// or directory"), a server address that is not HOST:PORT, an unknown scheme.
std::string deviceProblem(const std::string& device);

// Why this user may not open the device path for reading and writing, as
// the device stands (the one a link leads to) and what to do: "/dev/ttyS0 is crw------- root:root: ask
// for access", "/dev/ttyUSB0 is crw-rw---- root:dialout: join the dialout
// group", "...: log in again to take up the dialout group" (a member since
// the login); "" when it may be opened, or device is no path that exists.
std::string accessProblem(const std::string& device);

// What two ports reach alike when they reach the same device: the real path of
// a device path (through /dev/serial/by-id/... and other links),
// "tcp://ADDRESS:PORT" for both kinds of serial device server, with the address
// the host name resolves to ("tcp://127.0.0.1:7000" for localhost:7000; the
// name in lower case when it resolves to none); "" for the simulated display,
// which every program has of its own.
std::string deviceIdentity(const std::string& device);
