#pragma once
// The status panel as programs without windows report it: its rows, and why a
// session ended early.

#include "varo/core/varo_core.h"

#include <string>
#include <vector>

// The panel's rows without their trailing blanks; the window's invitation to
// click has no place where there is no mouse, and is a blank row instead.
std::vector<std::string> panelRows(const VaroCore& core);

// Why a session ended early, as its panel says: the last row that says
// something ("Display not answering").
std::string reasonOnThePanel(const std::vector<std::string>& rows);
