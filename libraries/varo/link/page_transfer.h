#pragma once
// varop_2r: one page session with a display of types 1 to 5. Text pages and
// graphic pages, then (when UpdateTime is 1) the time settings and the schedule,
// in either direction; the summary line counts the failed blocks.

#include "varo/core/varo_core.h"
#include "varo/link/session_io.h"

#include <cstdint>
#include <string>

constexpr int kLargestGraphicPage = 512;  // cells of a 192 x 16 display

// Why the session cannot run with these page lengths, or "" when it can.
std::string pageSessionProblem(const VaroCore& core, int16_t gralun, int16_t blocco);

// rtfun 1 transmits, 2 receives; any other value ends after the header.
SessionOutcome varop_2r(VaroCore& core, int16_t insnum, int16_t rtfun, int16_t paglun, int16_t gralun,
                        int16_t blocco);
