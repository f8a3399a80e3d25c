#pragma once
// A serial device of the operating system (/dev/ttyUSB0, /dev/serial/by-id/...,
// a pseudo-terminal), through Qt Serial Port.

#include "platform/serial/serial_backend.h"

#include <string>

OpenResult openTtyBackend(const std::string& device);
