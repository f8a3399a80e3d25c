#pragma once
// "TX To display" and "RX From display": the entry fields into the settings
// record, the page lengths of the display type, the line back to its initial
// speed, then the session of the display's family. And the catalogue of
// display types.

#include "varo/core/varo_core.h"
#include "varo/core/window_fields.h"
#include "varo/link/session_io.h"

#include <cstdint>
#include <string>

// rtfun 1 transmits, 2 receives.
SessionOutcome transferPages(VaroCore& core, MainWindowFields& fields, int16_t rtfun);

// The type code of a display and a flag digit: three digits, "011" for a
// monochrome display of 96 x 16 pixels without multiplexing.
std::string select_display(int16_t npixor, int16_t npixver, const std::string& ctipo, int16_t mplex);
