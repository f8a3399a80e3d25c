#pragma once
// The serial communications library: ports 0 to 3 (COM1 to COM4), each reaching
// the device its [Ports] setting names. Results below 0 are errors.

#include "platform/serial/serial_backend.h"

#include <array>
#include <functional>
#include <string>

namespace sio {
// The library's results below 0.
enum Error : int {
    kInvalidPort = -1,
    kAlreadyOpen = -2,
    kCannotOpen = -3,
    kNoMemory = -4,
    kBadDefaults = -5,
    kHardwareNotPresent = -10,
    kUnsupportedByteSize = -11,
    kUnsupportedBaud = -12,
    kNoData = -100,
    kBadParameter = -101,
    kSystemError = -103,  // the text comes from SioWinError
};

// The text of an error code: "Cannot open COM port" for kCannotOpen, "Error
// code N" for a code without a text. kSystemError's own text is SioWinError's.
std::string errorText(int code);

constexpr int kPortCount = 4;
// Line speeds of the speed codes 0 to 7.
constexpr std::array<int, 8> kBaudRates{300, 600, 1200, 2400, 4800, 9600, 19200, 38400};
}  // namespace sio

// A port whose device went away (an unplugged USB adapter, a closed
// connection) is closed at once; the next session's first step (clearing the
// queues) opens it again with the line settings it had, when the device is back.
class SerialLibrary {
public:
    using Opener = std::function<OpenResult(const std::string& device)>;

    explicit SerialLibrary(Opener opener);

    // The device each port number reaches.
    void setDevice(int port, const std::string& device);
    std::string device(int port) const;

    int SioReset(int port, int receiveQueue, int transmitQueue);
    int SioDone(int port);
    int SioBaud(int port, int code);
    // parity 0 none, 1 odd, 2 even, 3 mark, 4 space; stopBits 1 or 2; dataBits 5 to 8
    int SioParms(int port, int parity, int stopBits, int dataBits);
    int SioDTR(int port, char cmd);   // 'S' raises, 'C' drops
    int SioRTS(int port, char cmd);
    int SioFlow(int port, char cmd);  // 'H' hardware, 'N' none
    int SioDSR(int port);
    int SioPutc(int port, int byte);
    // Sends what SioPutc wrote and the device still holds back; called before
    // every wait, so that nothing written waits with the program.
    void sendHeld(int port);
    int SioGetc(int port);
    // Takes up to most of the received bytes waiting in one call, as many
    // SioGetc would: the number taken, 0 when none waits, below 0 on failure.
    int SioRead(int port, uint8_t* into, int most);
    int SioRxQue(int port);
    int SioTxQue(int port);
    int SioRxClear(int port);
    int SioTxClear(int port);
    // The text of the last failure, cut to size characters.
    std::string SioWinError(int size);

    bool isOpen(int port) const;
    // Whether the device of port went away since it was opened (closed by the
    // library; SioWinError says why), and is not open again yet.
    bool lineLost(int port) const { return port >= 0 && port < sio::kPortCount && dropped_[port]; }
    // Whether the last SioReset failed because another program holds the
    // device (its lock file names it); SioWinError says which.
    bool heldElsewhere() const { return heldElsewhere_; }

    // What a wait for input on port can block on, -1 when nothing.
    int inputDescriptor(int port) const;

private:
    // The open backend of port, or nullptr after recording why there is none.
    SerialBackend* openPort(int port);
    // Closes a port whose device failed, keeping the device's text.
    void dropFailedPort(int port);
    // Opens a dropped port again and gives it back its line settings.
    void reopenDropped(int port);

    // What the program last set on a port, for opening it again.
    struct LineSettings {
        int baud = 0;
        int parity = 0, stopBits = 1, dataBits = 8;
        bool dtr = false, rts = false, hardwareFlow = false;
    };

    // Sets one two-state line setting of port, DTR, RTS or the flow control:
    // set(true) for the letter on, set(false) for off, kept for opening the
    // port again; another letter is a bad parameter.
    int setLineSwitch(int port, char cmd, char on, char off, void (SerialBackend::*set)(bool),
                      bool LineSettings::*kept);

    Opener opener_;
    std::array<std::string, sio::kPortCount> devices_;
    std::array<std::unique_ptr<SerialBackend>, sio::kPortCount> ports_;
    std::array<LineSettings, sio::kPortCount> lineSettings_;
    std::array<bool, sio::kPortCount> dropped_{};
    std::string lastError_;
    bool heldElsewhere_ = false;
};
