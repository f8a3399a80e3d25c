#pragma once
// The numbers of Config.ini checked against the range each may take, before
// anything works with them: the display size against what an entry of the
// display table can hold, DispNum against the table, the time-out and the
// pause against sane bounds, the port and speed against their tables, every
// other number against the 16-bit field it goes into.

#include "platform/ini_file.h"

#include <string>
#include <vector>

struct SettingOutOfRange {
    std::string section;  // "DisplaySize"
    std::string key;      // "Y"
    std::string value;    // as the file holds it, "100000"
    std::string range;    // "8 to 128"
    std::string control;  // the main window's entry field that shows the value; "" when none does

    // "Config.ini: [DisplaySize] Y=100000 is out of range: 8 to 128."
    std::string message() const;
};

// The numbers of the file that lie outside their range, in the order of the
// key table. A key that is missing or empty is left to its default.
std::vector<SettingOutOfRange> settingsOutOfRange(const IniFile& config);
