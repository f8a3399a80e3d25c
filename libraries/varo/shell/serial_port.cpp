#include "varo/shell/serial_port.h"

#include "platform/serial/port_devices.h"
#include "varo/core/failure_report.h"
#include "varo/core/setting_codes.h"
#include "varo/link/link_primitives.h"
#include "varo/link/serial_error.h"
#include "varo/link/session_io.h"

#include <algorithm>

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

std::string fitPathToRow(const std::string& text, size_t columns)
{
    if (text.size() <= columns) return text;
    size_t start = 0;
    while (start < text.size() && !(text[start] == '/' && (start == 0 || text[start - 1] == ' '))) ++start;
    if (start == text.size()) return text;
    const size_t end = std::min(text.find(": ", start), text.size());
    const std::string dots = "...";
    const size_t cut = text.size() - columns + dots.size();
    if (end - start < cut + 2) return text;
    const size_t kept = end - start - cut;
    const size_t head = (kept + 1) / 2;
    return text.substr(0, start + head) + dots + text.substr(end - (kept - head));
}

void openSerialPort(VaroCore& core)
{
    const int port = core.settings.port;
    core.sio.SioDone(port);
    // Nothing of an earlier, longer text stays behind the new one.
    printAt(core, std::string(StatusPanel::kColumns - kPortTextColumn, ' '), kPortTextColumn, kPortTextRow);
    int rc = core.sio.SioReset(port, kReceiveQueueSize, kTransmitQueueSize);
    if (rc < 0) {
        printAt(core, fitPathToRow(openingFailure(core, rc), StatusPanel::kColumns - kPortTextColumn), kPortTextColumn,
                kPortTextRow);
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
    // What was just written (the end of a modem command, ATH0's CR) goes out:
    // only what could not drain in time is dropped. A pseudo-terminal counts
    // nothing queued while its peer may not have read the last bytes yet, so
    // a flush there would drop them.
    const bool drained = waitForEmptyTransmitQueue(core);
    core.sio.SioRxClear(port);
    if (!drained) core.sio.SioTxClear(port);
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
