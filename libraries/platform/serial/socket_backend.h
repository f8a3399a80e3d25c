#pragma once
// A serial line reached through a serial device server: "socket://HOST:PORT",
// raw bytes over TCP. There are no modem lines and no line speed on this side.

#include "platform/serial/serial_backend.h"

#include <string>

constexpr const char* kSocketScheme = "socket://";

// Connects to the address after "socket://"; waits at most timeoutMs for the connection.
OpenResult openSocketBackend(const std::string& device, int timeoutMs = 5000);
