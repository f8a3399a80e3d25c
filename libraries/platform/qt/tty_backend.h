#pragma once
// A serial device of the operating system (/dev/ttyUSB0, /dev/serial/by-id/...,
// a pseudo-terminal), through termios, under the lock file the serial tools
// share (see platform/serial/port_lock.h): a device another program holds is
// refused before it is opened (the text names the device a link leads to), and
// a stale lock's removal is told on standard error. The device is opened for this program alone (TIOCEXCL).

#include "platform/serial/serial_backend.h"

#include <string>

OpenResult openTtyBackend(const std::string& device);
