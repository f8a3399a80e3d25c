#pragma once
// The simulated display behind "sim://" takes the geometry of the current
// display entry, as the transfers compute it.

#include "sim/simulated_display.h"
#include "varo/shell/settings.h"

SimulatedGeometry simulatedGeometry(const Settings& settings);
