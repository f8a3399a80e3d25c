#pragma once
// transferPagesLegacy: one transfer with a display whose type is not 1 to 5.
// Text pages in TxtBLK blocks, graphic pages as the file's bytes in GraBlk
// blocks (as pixel columns on DIRECT_OLD displays), then the time record and,
// on displays with a schedule, the 40 schedule entries.

#include "varo/core/varo_core.h"
#include "varo/link/session_io.h"

#include <cstdint>
#include <string>

// Why the transfer cannot run with these block counts and geometry, or "" when it can.
std::string legacyTransferProblem(const VaroCore& core, int16_t gralun, int16_t txtBlk, int16_t graBlk);

SessionOutcome transferPagesLegacy(VaroCore& core, int16_t insnum, int16_t rtfun, int16_t paglun, int16_t gralun,
                                   int16_t txtBlk, int16_t graBlk);
