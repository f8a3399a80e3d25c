#pragma once
// One opened serial device behind the serial library: a tty, a TCP link to a
// serial device server, the simulated display, or an in-memory line in tests.

#include <cstdint>
#include <memory>
#include <string>

class SerialBackend {
public:
    virtual ~SerialBackend() = default;

    virtual void setBaudRate(int baud) = 0;
    // Parity 0 none, 1 odd, 2 even, 3 mark, 4 space; 1 or 2 stop bits; 5 to 8
    // data bits. Devices without a line of their own (TCP, the simulated
    // display) accept it without effect.
    virtual void setLineFormat(int /*parity*/, int /*stopBits*/, int /*dataBits*/) {}
    // Devices without modem lines accept these without effect.
    virtual void setDtr(bool raised) = 0;
    virtual void setRts(bool raised) = 0;
    virtual void setHardwareFlow(bool on) = 0;
    // Devices without modem lines report DSR as asserted.
    virtual bool dsr() = 0;

    // false when the device failed (it is then closed by the library). A
    // device may hold written bytes back to send them together: they go out
    // at the latest at sendHeld(), which the program calls before every wait,
    // or at any other call on the device, always in the order written.
    virtual bool write(uint8_t byte) = 0;
    virtual void sendHeld() {}
    // Received bytes waiting to be read; -1 when the device failed.
    virtual int bytesWaiting() = 0;
    // Takes up to most of the received bytes waiting, oldest first, in one
    // call; the number taken, 0 when none waits.
    virtual int readBytes(uint8_t* into, int most) = 0;
    // Bytes written and not yet sent on the line.
    virtual int bytesQueuedForSending() = 0;
    virtual void clearReceived() = 0;
    virtual void clearQueuedForSending() = 0;

    // A file descriptor that becomes readable when input arrives, -1 when the
    // device has none (input then shows up only between waits).
    virtual int inputDescriptor() const { return -1; }

    // Text of the device's last failure.
    virtual std::string errorText() const = 0;
};

// The outcome of opening a device: the backend, or a serial library error code
// (below 0) with the operating system's text for it.
struct OpenResult {
    std::unique_ptr<SerialBackend> backend;
    int code = 0;
    std::string errorText;
    bool heldElsewhere = false;  // another program's lock file holds the device
};
