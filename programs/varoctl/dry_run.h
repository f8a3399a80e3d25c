#pragma once
// The plan of a dry run: what varoctl would do in a folder, printed on
// standard output without opening the port or taking its lock.

#include "command_options.h"

#include "varo/core/varo_core.h"

#include <string>

// The folder (or the display of a folderless run), the port with the device it
// reaches and the lock file a session would take there, and each operation's
// session with what it carries. core holds the settings as a session gathers
// them; model is the display's name.
void printPlan(const CommandOptions& options, const VaroCore& core, const std::string& model,
               const std::string& folder, bool folderless);
