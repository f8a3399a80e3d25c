#include "varo/shell/serial_port.h"

#include "platform/serial/port_devices.h"
#include "varo/core/failure_report.h"
#include "varo/core/setting_codes.h"
#include "varo/link/link_primitives.h"
#include "varo/link/serial_error.h"
#include "varo/link/session_io.h"

namespace {

constexpr int kPortTextColumn = 5;
constexpr int kPortTextRow = 1;

// The failure's text; "Cannot open COM port" followed by the device and the
// operating system's reason ("/dev/ttyUSB9: No such file or directory").
std::string openingFailure(VaroCore& core, int rc)
{
    std::string text = serialErrorText(core, rc);
    if (rc == sio::kCannotOpen) {
        std::string reason = core.sio.SioWinError(kSerialErrorTextSize);
        if (!reason.empty()) text += " " + reason;
    }
    return text;
}

}  // namespace

void openSerialPort(VaroCore& core)
{
    const int port = core.settings.port;
    core.sio.SioDone(port);
    // Nothing of an earlier, longer text stays behind the new one.
    printAt(core, std::string(StatusPanel::kColumns - kPortTextColumn, ' '), kPortTextColumn, kPortTextRow);
    int rc = core.sio.SioReset(port, kReceiveQueueSize, kTransmitQueueSize);
    if (rc < 0) {
        printAt(core, openingFailure(core, rc), kPortTextColumn, kPortTextRow);
        return;
    }
    core.sio.SioBaud(port, core.settings.initialBaudRate);
    printAt(core, "COM" + std::to_string(port + 1) + " reset", kPortTextColumn, kPortTextRow);
    core.sio.SioDTR(port, 'S');
    core.sio.SioRTS(port, 'S');
    core.sio.SioFlow(port, core.settings.communicationSystem == kModemLine ? 'H' : 'N');
    core.sio.SioParms(port, 0, 1, 8);
}

void boxPortHeldElsewhere(VaroCore& core)
{
    if (!core.sio.isOpen(core.settings.port) && core.sio.heldElsewhere())
        core.host.criticalMessageBox(core.settings.serialErrorText, kProgramTitle);
}

namespace {

void setLineMode(VaroCore& core, char lines, char flow)
{
    const int port = core.settings.port;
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
