#pragma once
// varo's parts put together on a host: the simulated display behind "sim://",
// the serial library reaching the devices, and the core. varo, varoctl and the
// test rigs assemble the program with it.

#include "platform/host.h"
#include "simulated_display/simulated_display.h"
#include "varo/app/wire_log.h"
#include "varo/core/varo_core.h"

#include <cstdio>
#include <functional>
#include <memory>

// The serial library's device opener, given the way to open the simulated display.
using DeviceOpenerMaker = std::function<SerialLibrary::Opener(std::function<OpenResult()> openSimulatedDisplay)>;

struct VaroProgram {
    // With a log file, everything that passes through the devices is logged
    // there with the frames decoded (see WireLog); the file stays the caller's.
    VaroProgram(Host& host, const DeviceOpenerMaker& makeOpener, FILE* logFile = nullptr);
    VaroProgram(const VaroProgram&) = delete;
    VaroProgram& operator=(const VaroProgram&) = delete;

    std::unique_ptr<WireLog> wireLog;  // with a log file only
    // Takes the geometry of the current display entry whenever a session opens it.
    std::shared_ptr<SimulatedDisplay> simulatedDisplay;
    SerialLibrary sio;
    VaroCore core;
};
