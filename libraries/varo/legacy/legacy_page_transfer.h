#pragma once
// transferPagesLegacy: one transfer with a display whose type is not 1 to 5.
// Text pages in textBlocks blocks, graphic pages as the file's bytes in graphicBlocks
// blocks (as pixel columns on DIRECT_OLD displays), then the time record and,
// on displays with a schedule, the 40 schedule entries.

#include "varo/core/setting_codes.h"
#include "varo/core/varo_core.h"
#include "varo/link/session_io.h"

#include <cstdint>
#include <string>

// Why the transfer cannot run with these block counts and geometry, or "" when it can.
std::string legacyTransferProblem(const VaroCore& core, int16_t graphicPageLength, int16_t textBlocks,
                                  int16_t graphicBlocks);

SessionOutcome transferPagesLegacy(VaroCore& core, int16_t remoteNumber, Direction direction, int16_t textPageLength,
                                   int16_t graphicPageLength, int16_t textBlocks, int16_t graphicBlocks);
