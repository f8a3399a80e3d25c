/*
 * Builds the simulated display, which reads its geometry from core.settings when opened, then the
 * serial library that can open it, then the core.
 */
#include "varo/app/varo_program.h"

#include "sim/simulated_device.h"
#include "varo/app/simulated_port.h"

VaroProgram::VaroProgram(Host& host, const DeviceOpenerMaker& makeOpener)
    : simulatedDisplay(std::make_shared<SimulatedDisplay>([this] { return simulatedGeometry(core.settings); })),
      sio(makeOpener([display = simulatedDisplay] { return openSimulatedDevice(display); })),
      core(sio, host)
{
}
