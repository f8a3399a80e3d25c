#pragma once
// What a session will carry, section by section, from the settings record as
// the session reads it: how many blocks each section moves, so that the
// progress of a session can be told as a share of the whole.

#include "varo/core/failed_blocks.h"
#include "varo/core/setting_codes.h"
#include "varo/core/settings.h"

#include <cstdint>
#include <vector>

struct PlannedSection {
    FailedBlock::Item item;  // what each block carries
    int first = 1;           // the first and last page or record; 1 and 1 for items of one block
    int last = 1;
    int blocksEach = 1;  // blocks of each page or record

    int blocks() const { return (last - first + 1) * blocksEach; }
};

// The sections of a page session in the direction given (both directions move the
// same blocks), in the order they travel; sections without a block are left out.
std::vector<PlannedSection> transferPlan(const Settings& settings, Direction direction);

// The blocks of the command session of a letter of the function list.
std::vector<PlannedSection> commandPlan(const Settings& settings, char letter);

// The blocks of all sections.
int plannedBlocks(const std::vector<PlannedSection>& plan);
