#pragma once
// The settings a run of varoctl works with: the folder's Config.ini, or, in a
// folder without one, the demo folder's settings for the display of --model
// (a folderless run); the files the options name in place of the folder's.

#include "command_options.h"

#include "platform/ini_file.h"

#include <string>

struct RunSettings {
    IniFile config;          // what start-up reads as Config.ini
    bool folderless = false;
    RunOverrides overrides;  // the options', and in a folderless run no pages but those of the files named
};

// The settings of a run in folder (the working folder): -1 to go on, else the
// exit status to end with and in problem what is wrong: 64 for a --model that
// is wrong or out of place, 66 for no Config.ini nor --model and --device (the
// problem then names the ways to start).
int readRunSettings(const CommandOptions& options, const std::string& folder, RunSettings& settings,
                    std::string& problem);
