#pragma once
// The simulated display as a serial device: an in-memory line whose far end is
// the display. The display may outlive the line; each opening gets a new line.

#include "platform/serial/serial_backend.h"
#include "simulated_display/simulated_display.h"

#include <memory>

OpenResult openSimulatedDevice(std::shared_ptr<SimulatedDisplay> display);
