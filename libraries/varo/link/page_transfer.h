#pragma once
// transferPagesFirstFamily: one page session with a display of types 1 to 5. Text pages and
// graphic pages, then (when updateTime is 1) the time settings and the schedule,
// in either direction; the summary line counts the failed blocks.

#include "varo/core/setting_codes.h"
#include "varo/core/varo_core.h"
#include "varo/link/session_io.h"

#include <cstdint>
#include <string>

constexpr int kLargestGraphicPage = 512;  // cells of a 192 x 16 display

// Why the session cannot run with these page lengths, or "" when it can.
std::string pageSessionProblem(const VaroCore& core, int16_t graphicPageLength, int16_t graphicBlocks);

// A direction other than Transmit and Receive ends the session after the header.
SessionOutcome transferPagesFirstFamily(VaroCore& core, int16_t remoteNumber, Direction direction,
                                        int16_t textPageLength, int16_t graphicPageLength, int16_t graphicBlocks);
