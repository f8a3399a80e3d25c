#pragma once
// The function list of the main window: its entries, the command letter each
// sends in either display family, and the commands a display type does not offer.

#include "varo/core/varo_core.h"
#include "varo/core/window_fields.h"
#include "varo/link/session_io.h"

#include <string>

// The letter of an entry of the function list for the family of the display
// type, ' ' for a text that is no entry (the "****[ESCAPE]****" row).
char commandLetter(const std::string& entryText, bool firstFamily);

// true when the display type does not offer the command.
bool functionRefused(const Settings& settings, char letter);

// A click on an entry of the function list: refuses the commands the display
// does not offer with "Function not available", runs the command session
// otherwise, and closes the list.
SessionOutcome chooseFunction(VaroCore& core, MainWindowFields& fields, const std::string& entryText);
