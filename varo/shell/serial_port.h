#pragma once
// Opening the serial port with the settings record, the two line modes, and the
// texts of the serial library's error codes.

#include "varo/core/varo_core.h"

#include <string>

constexpr int kReceiveQueueSize = 4096;
constexpr int kTransmitQueueSize = 1024;
constexpr int kSerialErrorTextSize = 120;

// Closes and reopens Port at InitBaudRate; a failure is shown at column 5, row 1.
void openSerialPort(VaroCore& core);

// Direct cable: queues discarded, DTR and RTS dropped, no flow control.
void setDirectLineMode(VaroCore& core);
// Modem: queues discarded, DTR and RTS raised, hardware flow control.
void setModemLineMode(VaroCore& core);

// The text of a serial library result code; -103 fetches the operating system's
// text into SerialErrorText.
std::string serialErrorText(VaroCore& core, int code);
// Shows serialErrorText at column 5, row 1.
void showSerialError(VaroCore& core, int code);

// Points ports 0 to 3 at the devices of the [Ports] section of Config.ini.
void loadPortDevices(VaroCore& core);
