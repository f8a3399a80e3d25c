#pragma once
// A fleet: the same operations in several signs' folders, each run by a
// varoctl of its own, all at the same time except folders that reach the same
// device, which run one after the other. A folder that fails stops no other.
// At the end one row per folder, and the worst exit status.

#include "command_options.h"

#include <QStringList>

#include <string>

// The folders a fleet file lists, one a line; "#" begins a comment, blank
// lines are skipped, a relative folder is taken from the file's folder. false
// with the reason when the file cannot be read.
bool readFleetFile(const QString& path, QStringList& folders, std::string& problem);

// Runs the options' operations in each folder (relative to the current one).
int runFleet(const CommandOptions& options, const QStringList& folders);
