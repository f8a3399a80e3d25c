#pragma once
// varo's parts put together on a host: the simulated display behind "sim://",
// the serial library reaching the devices, and the core. varo, varoctl and the
// test rigs assemble the program with it.

#include "platform/host.h"
#include "sim/simulated_display.h"
#include "varo/core/varo_core.h"

#include <functional>
#include <memory>

// The serial library's device opener, given the way to open the simulated display.
using DeviceOpenerMaker = std::function<SerialLibrary::Opener(std::function<OpenResult()> openSimulatedDisplay)>;

struct VaroProgram {
    VaroProgram(Host& host, const DeviceOpenerMaker& makeOpener);
    VaroProgram(const VaroProgram&) = delete;
    VaroProgram& operator=(const VaroProgram&) = delete;

    // Takes the geometry of the current display entry whenever a session opens it.
    std::shared_ptr<SimulatedDisplay> simulatedDisplay;
    SerialLibrary sio;
    VaroCore core;
};
