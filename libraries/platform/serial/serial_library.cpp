/*
 * Implements the port-number Sio calls, which return 0, a count or a byte, or a negative sio error
 * code, over one SerialBackend per port. The opener turns a port's device string into an
 * OpenResult: SioReset opens a port and SioDone closes it. Each successful setter also records its
 * value in lineSettings_ so that reopenDropped can replay it. When a write or a read finds the
 * device failed, dropFailedPort keeps its error text in lastError_, destroys the backend and marks
 * the port dropped. Only SioRxClear and SioTxClear try to reopen it, and SioWinError hands back
 * lastError_.
 */
#include "platform/serial/serial_library.h"

namespace {

struct ErrorText {
    sio::Error code;
    const char* text;
};

// Searched in order by errorText; codes not listed, kSystemError among them, fall back to the
// numeric text.
constexpr ErrorText kErrorTexts[] = {
    {sio::kInvalidPort, "Invalid COM port name"},
    {sio::kAlreadyOpen, "COM port already open"},
    {sio::kCannotOpen, "Cannot open COM port"},
    {sio::kNoMemory, "Unable to allocate memory"},
    {sio::kBadDefaults, "Error in default parameters"},
    {sio::kHardwareNotPresent, "Hardware not present"},
    {sio::kUnsupportedByteSize, "Unsupported byte size"},
    {sio::kUnsupportedBaud, "Unsupported baud rate"},
    {sio::kNoData, "No data"},
    {sio::kBadParameter, "Parameter out of range"},
};

}  // namespace

std::string sio::errorText(int code)
{
    for (const ErrorText& entry : kErrorTexts)
        if (entry.code == code) return entry.text;
    return "Error code " + std::to_string(code);
}

SerialLibrary::SerialLibrary(Opener opener) : opener_(std::move(opener)) {}

void SerialLibrary::setDevice(int port, const std::string& device)
{
    // A port out of range is ignored without an error.
    if (port >= 0 && port < sio::kPortCount) devices_[port] = device;
}

std::string SerialLibrary::device(int port) const
{
    return port >= 0 && port < sio::kPortCount ? devices_[port] : std::string();
}

int SerialLibrary::inputDescriptor(int port) const
{
    // A closed or out-of-range port gives -1, the same answer as a backend that has no descriptor.
    return isOpen(port) ? ports_[port]->inputDescriptor() : -1;
}

bool SerialLibrary::isOpen(int port) const
{
    return port >= 0 && port < sio::kPortCount && ports_[port] != nullptr;
}

SerialBackend* SerialLibrary::openPort(int port)
{
    // openPort is the gate of every call that needs an open port: it returns null and sets
    // lastError_ for an out-of-range or closed port.
    if (port < 0 || port >= sio::kPortCount) {
        lastError_ = "No such port";
        return nullptr;
    }
    // A port whose device went away keeps the device's reason.
    if (!ports_[port] && !dropped_[port]) lastError_ = "COM" + std::to_string(port + 1) + " is not open";
    return ports_[port].get();
}

void SerialLibrary::dropFailedPort(int port)
{
    // The text is taken before reset destroys the backend that holds it.
    lastError_ = ports_[port]->errorText();
    ports_[port].reset();
    dropped_[port] = true;
}

void SerialLibrary::reopenDropped(int port)
{
    // Acts only on a valid, closed port that a failure dropped; SioDone clears dropped_, so a port
    // closed on purpose is never reopened here.
    if (port < 0 || port >= sio::kPortCount || ports_[port] || !dropped_[port]) return;
    OpenResult result = opener_(devices_[port]);
    // A failed reopen leaves the port dropped, so the next clear call tries again.
    if (!result.backend) return;
    ports_[port] = std::move(result.backend);
    dropped_[port] = false;
    const LineSettings& line = lineSettings_[port];
    // A baud of 0 means SioBaud never succeeded, and the backend's own speed is left in place.
    if (line.baud > 0) ports_[port]->setBaudRate(line.baud);
    ports_[port]->setLineFormat(line.parity, line.stopBits, line.dataBits);
    ports_[port]->setHardwareFlow(line.hardwareFlow);
    ports_[port]->setDtr(line.dtr);
    ports_[port]->setRts(line.rts);
}

int SerialLibrary::SioReset(int port, int receiveQueue, int transmitQueue)
{
    if (port < 0 || port >= sio::kPortCount) return sio::kInvalidPort;
    // The queue sizes are only checked to be positive; nothing else here uses them.
    if (ports_[port]) return sio::kAlreadyOpen;
    if (receiveQueue <= 0 || transmitQueue <= 0) return sio::kBadParameter;
    if (devices_[port].empty()) return sio::kInvalidPort;
    OpenResult result = opener_(devices_[port]);
    // Set on every attempt, so it describes the latest open, failed or not.
    heldElsewhere_ = result.heldElsewhere;
    if (!result.backend) {
        lastError_ = result.errorText;
        // An opener that leaves code at 0 or above is reported as kCannotOpen.
        return result.code < 0 ? result.code : sio::kCannotOpen;
    }
    ports_[port] = std::move(result.backend);
    dropped_[port] = false;
    return 0;
}

int SerialLibrary::SioDone(int port)
{
    // Clearing the drop first means SioDone on a dropped port forgets it: openPort then writes
    // "COMn is not open" over the device's reason and kSystemError is returned.
    if (port >= 0 && port < sio::kPortCount) dropped_[port] = false;
    if (!openPort(port)) return port < 0 || port >= sio::kPortCount ? sio::kInvalidPort : sio::kSystemError;
    ports_[port].reset();
    return 0;
}

int SerialLibrary::SioBaud(int port, int code)
{
    SerialBackend* backend = openPort(port);
    if (!backend) return sio::kSystemError;
    // The open check comes first, so a closed port with a bad code gives kSystemError, not
    // kUnsupportedBaud.
    if (code < 0 || code >= static_cast<int>(sio::kBaudRates.size())) return sio::kUnsupportedBaud;
    backend->setBaudRate(sio::kBaudRates[code]);
    lineSettings_[port].baud = sio::kBaudRates[code];
    return 0;
}

int SerialLibrary::SioParms(int port, int parity, int stopBits, int dataBits)
{
    SerialBackend* backend = openPort(port);
    if (!backend) return sio::kSystemError;
    if (parity < 0 || parity > 4 || stopBits < 1 || stopBits > 2 || dataBits < 5 || dataBits > 8)
        return sio::kBadParameter;
    // Settings are stored only after the range check, so a rejected call leaves the replayed
    // values as they were.
    backend->setLineFormat(parity, stopBits, dataBits);
    lineSettings_[port].parity = parity;
    lineSettings_[port].stopBits = stopBits;
    lineSettings_[port].dataBits = dataBits;
    return 0;
}

// Shared by DTR, RTS and flow: member pointers pick the backend setter and the stored field.
// SioDTR(p, 'S') calls setDtr(true) and stores dtr = true; any letter other than 'S' or 'C' gives
// kBadParameter and changes nothing.
int SerialLibrary::setLineSwitch(int port, char cmd, char on, char off, void (SerialBackend::*set)(bool),
                                 bool LineSettings::*kept)
{
    SerialBackend* backend = openPort(port);
    if (!backend) return sio::kSystemError;
    if (cmd != on && cmd != off) return sio::kBadParameter;
    (backend->*set)(cmd == on);
    lineSettings_[port].*kept = cmd == on;
    return 0;
}

int SerialLibrary::SioDTR(int port, char cmd)
{
    return setLineSwitch(port, cmd, 'S', 'C', &SerialBackend::setDtr, &LineSettings::dtr);
}

int SerialLibrary::SioRTS(int port, char cmd)
{
    return setLineSwitch(port, cmd, 'S', 'C', &SerialBackend::setRts, &LineSettings::rts);
}

int SerialLibrary::SioFlow(int port, char cmd)
{
    return setLineSwitch(port, cmd, 'H', 'N', &SerialBackend::setHardwareFlow, &LineSettings::hardwareFlow);
}

int SerialLibrary::SioDSR(int port)
{
    SerialBackend* backend = openPort(port);
    if (!backend) return sio::kSystemError;
    // DSR has no failure path here: the port is never dropped by this call.
    return backend->dsr() ? 1 : 0;
}

int SerialLibrary::SioPutc(int port, int byte)
{
    SerialBackend* backend = openPort(port);
    if (!backend) return sio::kSystemError;
    // Only the low byte is sent, so 0x141 goes out as 0x41.
    if (!backend->write(static_cast<uint8_t>(byte & 0xFF))) {
        dropFailedPort(port);
        return sio::kSystemError;
    }
    return 0;
}

void SerialLibrary::sendHeld(int port)
{
    // A closed or out-of-range port is passed over without an error.
    if (isOpen(port)) ports_[port]->sendHeld();
}

int SerialLibrary::SioGetc(int port)
{
    SerialBackend* backend = openPort(port);
    if (!backend) return sio::kSystemError;
    // The failure check comes before the read, so a failed device is dropped rather than read
    // from.
    if (backend->bytesWaiting() < 0) {
        dropFailedPort(port);
        return sio::kSystemError;
    }
    uint8_t byte = 0;
    // With nothing waiting, readBytes takes 0 and kNoData is returned.
    return backend->readBytes(&byte, 1) == 1 ? static_cast<int>(byte) : static_cast<int>(sio::kNoData);
}

int SerialLibrary::SioRead(int port, uint8_t* into, int most)
{
    SerialBackend* backend = openPort(port);
    if (!backend) return sio::kSystemError;
    if (backend->bytesWaiting() < 0) {
        dropFailedPort(port);
        return sio::kSystemError;
    }
    return backend->readBytes(into, most);
}

int SerialLibrary::SioRxQue(int port)
{
    SerialBackend* backend = openPort(port);
    if (!backend) return sio::kSystemError;
    int waiting = backend->bytesWaiting();
    if (waiting < 0) {
        dropFailedPort(port);
        return sio::kSystemError;
    }
    return waiting;
}

int SerialLibrary::SioTxQue(int port)
{
    SerialBackend* backend = openPort(port);
    if (!backend) return sio::kSystemError;
    // The backend's count is returned unchecked; a failure here does not drop the port.
    return backend->bytesQueuedForSending();
}

int SerialLibrary::SioRxClear(int port)
{
    // One of only two calls that bring a dropped port back before acting on it.
    reopenDropped(port);
    SerialBackend* backend = openPort(port);
    if (!backend) return sio::kSystemError;
    backend->clearReceived();
    return 0;
}

int SerialLibrary::SioTxClear(int port)
{
    reopenDropped(port);
    SerialBackend* backend = openPort(port);
    if (!backend) return sio::kSystemError;
    backend->clearQueuedForSending();
    return 0;
}

std::string SerialLibrary::SioWinError(int size)
{
    std::string text = lastError_;
    // A negative size keeps the whole text; size 5 turns "COM1 is not open" into "COM1 ".
    if (size >= 0 && static_cast<int>(text.size()) > size) text.resize(size);
    return text;
}
