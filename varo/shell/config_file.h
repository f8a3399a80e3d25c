#pragma once
// varo's keys in Config.ini.

#include "varo/core/varo_core.h"

// Writes varo's keys from the settings record, creating the file when it is
// missing; the order fixes the sections and keys of a new file. Write
// failures are not reported.
void saveConfig(VaroCore& core);
