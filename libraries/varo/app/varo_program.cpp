/*
 * Assembles the program: an optional wire log, the simulated display, the serial library whose
 * opener feeds the log, and the core on top.
 */
#include "varo/app/varo_program.h"

#include "platform/serial/line_tap.h"
#include "simulated_display/simulated_device.h"
#include "varo/app/simulated_port.h"

namespace {

SerialLibrary::Opener loggedOpener(SerialLibrary::Opener opener, WireLog* log)
{
    if (!log) return opener;
    return tappedOpener(std::move(opener), [log](const LineEvent& event) { log->record(event); });
}

}  // namespace

// Members are built in their declared order, so the log and the display exist before sio's opener
// captures them. The geometry lambdas read core.settings, which is built last.
VaroProgram::VaroProgram(Host& host, const DeviceOpenerMaker& makeOpener, FILE* logFile)
    : wireLog(logFile ? std::make_unique<WireLog>(logFile, [this] { return simulatedGeometry(core.settings); })
                      : nullptr),
      simulatedDisplay(std::make_shared<SimulatedDisplay>([this] { return simulatedGeometry(core.settings); })),
      sio(loggedOpener(makeOpener([display = simulatedDisplay] { return openSimulatedDevice(display); }),
                       wireLog.get())),
      core(sio, host)
{
}
