#pragma once
// Opens the device a port's setting names: "sim://" the simulated display,
// "socket://HOST:PORT" a serial device server over raw TCP, "rfc2217://HOST:PORT"
// one that speaks Telnet with the COM-PORT-OPTION, anything else a tty device.

#include "platform/serial/port_devices.h"
#include "platform/serial/serial_library.h"

#include <functional>

// simulatedDisplay opens the simulated display; without one, "sim://" gives
// "Hardware not present".
SerialLibrary::Opener makeDeviceOpener(std::function<OpenResult()> simulatedDisplay = {});
