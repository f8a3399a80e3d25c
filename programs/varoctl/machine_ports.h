#pragma once
// The serial ports of this machine, listed with Qt Serial Port in a module of
// its own (varoctl-ports.so) that varoctl loads for "ports" alone, so that its
// sessions start without Qt Serial Port and libudev.

#include <QJsonArray>

// The module's one entry point, by this name: each port as a JSON object
// (device, by_id, description, maker, serial_number, the USB identifiers when
// known, may_open and why not in access).
using MachinePorts = QJsonArray (*)();
constexpr const char* kMachinePortsName = "machinePorts";
