#pragma once
// The process's working folder, where both programs look for Config.ini.

#include <string>

// Makes path the working folder; false when it cannot (a folder that has gone away).
bool setWorkingFolder(const std::string& path);
