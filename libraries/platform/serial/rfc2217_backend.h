#pragma once
// A serial line reached through a serial device server that speaks Telnet
// with the COM-PORT-OPTION (RFC 2217): "rfc2217://HOST:PORT". Line speed, data
// format, flow control, DTR and RTS travel to the server's serial port; DSR
// comes from its modem state notifications.

#include "platform/serial/serial_backend.h"

#include <string>

constexpr const char* kRfc2217Scheme = "rfc2217://";

// Connects to the address after "rfc2217://", waiting at most connectTimeoutMs,
// and agrees on the COM-PORT-OPTION. answerTimeoutMs bounds every wait for the
// server: its agreement at the opening, and its answer to a new line speed or
// data format (a server that lets one such answer out is not waited for again).
OpenResult openRfc2217Backend(const std::string& device, int connectTimeoutMs = 5000, int answerTimeoutMs = 1000);
