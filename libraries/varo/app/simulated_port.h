#pragma once
// The simulated display behind "sim://" takes the geometry of the current
// display entry, as the transfers compute it.

#include "simulated_display/simulated_display.h"
#include "varo/core/settings.h"

SimulatedGeometry simulatedGeometry(const Settings& settings);
