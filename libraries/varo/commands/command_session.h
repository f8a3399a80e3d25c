#pragma once
// The one-shot command sessions: the opening of a page session with a longer
// answer wait, the command frame and the command letter; for the legacy
// brightness command the two levels and the display's answer, for its
// scheduling command the schedule entries.

#include "varo/core/varo_core.h"
#include "varo/core/window_fields.h"
#include "varo/link/session_io.h"

#include <cstdint>

// Displays of types 1 to 5: letters "P", "D" and "K".
SessionOutcome sendCommand(VaroCore& core, int16_t remoteNumber, char ch);

// Other displays: letters "P", "D", "C", "R" and "B"; "B" takes its two levels
// from the brightness fields brightHighLevel and brightLowLevel.
SessionOutcome sendCommandLegacy(VaroCore& core, int16_t remoteNumber, char ch, const MainWindowFields& fields);
