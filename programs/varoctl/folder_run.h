#pragma once
// varoctl in one sign's folder: the options checked against its Config.ini
// before anything touches the port, the operations run in order with their
// progress, and the panels (or the JSON object) that report them.

#include "command_options.h"

#include <QString>

// Works in folder (the current folder when empty); the exit status.
int runFolder(const CommandOptions& options, const QString& folder);
