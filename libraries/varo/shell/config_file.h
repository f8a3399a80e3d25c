#pragma once
// varo's keys in Config.ini: one table says which field of the settings
// record each key holds; start-up reads the keys through it and saveConfig
// writes them back.

#include "platform/ini_file.h"
#include "varo/core/varo_core.h"

#include <string>
#include <vector>

struct ConfigKey {
    enum class Kind {
        Number,  // a 16-bit field; a value too large is reported and leaves the field alone
        Text,    // a text field as it stands
        Path,    // a file path; empty means defaultName in the start folder
        Colour,  // colourName: "COLOR" for a number other than 0, else "MONO"; written as 1 or 0
    };
    const char* section;
    const char* key;
    Kind kind;
    int16_t Settings::*number;
    std::string Settings::*text;
    const char* defaultName;  // of a path
    bool written;             // saveConfig writes it; the others are only read
};

// varo's keys, those saveConfig writes first and in the order it writes them
// (which fixes the order of sections and keys in a new file).
const std::vector<ConfigKey>& configKeys();

// Reads the key of field from Config.ini, read once into config, into field.
void readConfigKey(VaroCore& core, const IniFile& config, int16_t Settings::*field);
void readConfigKey(VaroCore& core, const IniFile& config, std::string Settings::*field);

// Writes the written keys from the settings record, creating the file when it
// is missing; the file is read once and replaced once. "" when it was written,
// else the operating system's reason and the folder when it is the cause
// ("Permission denied (the folder /srv/sign is read-only)").
std::string saveConfig(VaroCore& core);
