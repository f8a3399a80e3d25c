#pragma once
// Failures while filling the settings record or the windows are shown as
// "Error N occurred" and the work goes on with the next step; the field
// concerned keeps its previous value.

#include "varo/core/name_tables.h"
#include "varo/core/varo_core.h"

#include <cstdint>
#include <string>

// The caption of the main window, also the title of varo's own message boxes.
constexpr const char* kProgramTitle = "VARO   V7.1";

namespace failure {
constexpr int kOverflow = 6;       // a number too large for its 16-bit field
constexpr int kOutsideTable = 9;   // an index outside a name table or list
constexpr int kInvalidValue = 380; // a value a control cannot take
}  // namespace failure

// "Error N occurred" in a box titled with the program's title.
void reportFailure(VaroCore& core, int number);

// field := value when it fits 16 bits; otherwise reports the overflow and
// leaves field unchanged. true when assigned.
bool assignNumber(VaroCore& core, int16_t& field, long long value);

// caption := the table's entry at index; an index outside the table is reported.
template <size_t N>
void assignName(VaroCore& core, std::string& caption, const std::array<std::string, N>& table, long index)
{
    if (auto entry = tableEntry(table, index))
        caption = *entry;
    else
        reportFailure(core, failure::kOutsideTable);
}
