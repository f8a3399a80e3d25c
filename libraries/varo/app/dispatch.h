#pragma once
// "TX To display" and "RX From display": the entry fields into the settings
// record, the page lengths of the display type, the line back to its initial
// speed, then the session of the display's family. And the catalogue of
// display types.

#include "varo/core/setting_codes.h"
#include "varo/core/varo_core.h"
#include "varo/core/window_fields.h"
#include "varo/link/session_io.h"

#include <cstdint>
#include <string>

// With the port not open nothing is sent (see sessionPortOpen).
SessionOutcome transferPages(VaroCore& core, MainWindowFields& fields, Direction direction);

// Whether the port of the settings is open for a session; a port whose device
// went away is opened again first. When it is not open, "COM1 is not open ..."
// is shown at column 5, row 1 (where the port's opening reports).
bool sessionPortOpen(VaroCore& core);

// The type code of a display and a flag digit: three digits, "011" for a
// monochrome display of 96 x 16 pixels without multiplexing.
std::string selectDisplay(int16_t pixelsAcross, int16_t pixelRows, const std::string& colourType, int16_t multiplex);
