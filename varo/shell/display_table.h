#pragma once
// The display parameter table: display entries of 54 characters in fixed
// columns, stored as Disp01, Disp02, ... in section VaroSettings, and the
// geometry rules of the display parameter window's scroll bars.

#include "varo/link/varo_core.h"
#include "varo/shell/window_fields.h"

#include <array>
#include <string>

constexpr int kCharScrollMax = 32;
constexpr int kRowScrollMax = 16;

extern const std::string kDisplayTableHeader;
extern const std::array<std::string, 3> kRefreshNames;  // "MULTIPLEX", "DIRECT_OLD", "DIRECT_NEW"
extern const std::array<std::string, 2> kColourNames;   // "MONO", "COLOR"

// "Disp" followed by n in at least two digits.
std::string displayEntryKey(long n);

// The entry n of the table in the settings file, "" when missing.
std::string readDisplayEntry(const std::string& configPath, long n);

// The number in the 7 columns of entry starting at firstColumn (counted from 1), blanks removed.
long long displayEntryColumn(const std::string& entry, int firstColumn);

// Column positions of the entry's numbers.
namespace entrycolumn {
constexpr int Rows = 13, Char = 20, Multiplex = 27, TxtBLK = 34, GraBlk = 41, Sched = 48;
}

// Moves the CHAR scroll bar (and the ROW scroll bar) to value; when the value
// changes, the change rule sets the geometry and page lengths in the settings
// record. false for a value the scroll bar cannot take (nothing changes then).
bool setCharScroll(VaroCore& core, DisplayParameterFields& form, int value);
bool setRowScroll(VaroCore& core, DisplayParameterFields& form, int value);

// Fills the display parameter window from the settings record and the table at start-up.
void fillDisplayParameterWindow(VaroCore& core, DisplayParameterFields& form);
