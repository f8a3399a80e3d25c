#pragma once
// "varoctl ports": the serial ports of this machine, and what COM1 to COM4
// reach in the folders (the current one when there is none).

#include "command_options.h"

#include <QStringList>

// Prints the ports (one JSON object with --json); 0, or 66 when a folder named is none.
int listPorts(const CommandOptions& options, const QStringList& folders);
