#pragma once
// Opens the device a port's setting names: "sim://" the simulated display,
// "socket://HOST:PORT" a serial device server, anything else a tty device.

#include "platform/serial/serial_library.h"

#include <functional>

constexpr const char* kSimScheme = "sim://";

// simulatedDisplay opens the simulated display; without one, "sim://" gives
// "Hardware not present".
SerialLibrary::Opener makeDeviceOpener(std::function<OpenResult()> simulatedDisplay = {});
