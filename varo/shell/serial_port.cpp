#include "varo/shell/serial_port.h"

#include "platform/serial/port_devices.h"
#include "varo/link/link_primitives.h"

void openSerialPort(VaroCore& core)
{
    const int port = core.settings.Port;
    core.sio.SioDone(port);
    int rc = core.sio.SioReset(port, kReceiveQueueSize, kTransmitQueueSize);
    if (rc < 0) {
        showSerialError(core, rc);
        return;
    }
    core.sio.SioBaud(port, core.settings.InitBaudRate);
    printAt(core, "COM" + std::to_string(port + 1) + " reset", 5, 1);
    core.sio.SioDTR(port, 'S');
    core.sio.SioRTS(port, 'S');
    core.sio.SioFlow(port, core.settings.CommSystem == 2 ? 'H' : 'N');
    core.sio.SioParms(port, 0, 1, 8);
}

namespace {

void setLineMode(VaroCore& core, char lines, char flow)
{
    const int port = core.settings.Port;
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

std::string serialErrorText(VaroCore& core, int code)
{
    switch (code) {
    case -1: return "Invalid COM port name";
    case -2: return "COM port already open";
    case -3: return "Cannot open COM port";
    case -4: return "Unable to allocate memory";
    case -5: return "Error in default parameters";
    case -10: return "Hardware not present";
    case -11: return "Unsupported byte size";
    case -12: return "Unsupported baud rate";
    case -100: return "No data";
    case -101: return "Parameter out of range";
    case -103:
        core.settings.SerialErrorText = core.sio.SioWinError(kSerialErrorTextSize);
        return core.settings.SerialErrorText;
    default: return "Error code " + std::to_string(code);
    }
}

void showSerialError(VaroCore& core, int code)
{
    printAt(core, serialErrorText(core, code), 5, 1);
}

void loadPortDevices(VaroCore& core)
{
    for (int port = 0; port < sio::kPortCount; ++port)
        core.sio.setDevice(port, configuredPortDevice(port, core.settings.ConfigPath));
}
