/*
 * Drives the serial library for the port named in the settings. openSerialPort resets the queues
 * and sets baud rate, lines, flow and framing. The two line modes first wait for pending output,
 * then flush both queues and set DTR, RTS and flow together. loadPortDevices binds every port
 * number to its configured device.
 */
#include "varo/shell/serial_port.h"

#include "platform/serial/port_devices.h"
#include "varo/core/setting_codes.h"
#include "varo/link/link_primitives.h"
#include "varo/link/serial_error.h"
#include "varo/link/session_io.h"

void openSerialPort(VaroCore& core)
{
    const int port = core.settings.Port;
    core.sio.SioDone(port);
    int rc = core.sio.SioReset(port, kReceiveQueueSize, kTransmitQueueSize);
    // A negative result is an error code: its text is shown and the rest of the setup is skipped.
    if (rc < 0) {
        showSerialError(core, rc);
        return;
    }
    core.sio.SioBaud(port, core.settings.InitBaudRate);
    // Port numbers count from 0, so port 0 is reported as "COM1 reset".
    printAt(core, "COM" + std::to_string(port + 1) + " reset", 5, 1);
    core.sio.SioDTR(port, 'S');
    core.sio.SioRTS(port, 'S');
    // Only the modem line gets hardware flow control; the direct line has none.
    core.sio.SioFlow(port, core.settings.CommSystem == kModemLine ? 'H' : 'N');
    core.sio.SioParms(port, 0, 1, 8);
}

namespace {

void setLineMode(VaroCore& core, char lines, char flow)
{
    // Waiting first keeps the flush from dropping the tail of a command that is still being sent.
    const int port = core.settings.Port;
    // What was just written (the end of a modem command) goes out before the flush.
    waitForEmptyTransmitQueue(core);
    core.sio.SioRxClear(port);
    core.sio.SioTxClear(port);
    core.sio.SioDTR(port, lines);
    core.sio.SioRTS(port, lines);
    core.sio.SioFlow(port, flow);
}

}  // namespace

void setDirectLineMode(VaroCore& core)
{
    setLineMode(core, 'C', 'N');
}

void setModemLineMode(VaroCore& core)
{
    setLineMode(core, 'S', 'H');
}

void loadPortDevices(VaroCore& core, const IniFile& config)
{
    for (int port = 0; port < sio::kPortCount; ++port) core.sio.setDevice(port, configuredPortDevice(port, config));
}
