#pragma once
// Opening the serial port with the settings record, and the two line modes.

#include "platform/ini_file.h"
#include "varo/core/varo_core.h"
#include "varo/link/serial_error.h"

#include <string>

constexpr int kReceiveQueueSize = 4096;
constexpr int kTransmitQueueSize = 1024;

// Closes and reopens port at initialBaudRate. "COM2 reset" or the failure is shown
// at column 5, row 1, over a row cleared from there on; "Cannot open COM port"
// names the device and the reason. A device too long for the row is cut in
// its middle (fitPathToRow), so that the reason stays whole; the message box
// and settings.serialErrorText keep the whole text.
void openSerialPort(VaroCore& core);

// text within columns: a path in it (from a "/" that starts a word to the
// next ": " or the end) cut in its middle, "..." in its place. Text without
// a path to cut stays as it is.
std::string fitPathToRow(const std::string& text, size_t columns);

// After openSerialPort: a device that another program holds is told in a
// message box too ("COM port in use by minicom (process 1234): /dev/ttyUSB0"),
// as the window shows it.
void boxPortHeldElsewhere(VaroCore& core);

// Direct cable: bytes written go out, then the queues are discarded, DTR and
// RTS dropped, no flow control.
void setDirectLineMode(VaroCore& core);
// Modem: bytes written go out, then the queues are discarded, DTR and RTS
// raised, hardware flow control.
void setModemLineMode(VaroCore& core);

// Points ports 0 to 3 at the devices of the [Ports] section of Config.ini.
void loadPortDevices(VaroCore& core, const IniFile& config);
