#pragma once
// Settings given for one run of a program (varoctl's options) over those of
// Config.ini. They change the settings record and the entry fields in memory
// only, exactly as typing into the window would; nothing is written back.

#include "varo/core/varo_core.h"
#include "varo/core/window_fields.h"

#include <cstdint>
#include <optional>
#include <string>

// The start and end of a page range as typed: "3" and "7" of "3-7".
struct PageRangeText {
    std::string start;
    std::string end;
};

struct RunOverrides {
    std::optional<std::string> device;  // what the current port reaches instead of its [Ports] setting
    std::optional<int16_t> speedCode;   // currentBaudRate, the working speed after the speed switch
    std::optional<std::string> remote;  // the remote number, as typed into "Remote ID#"
    std::optional<PageRangeText> textPages;
    std::optional<PageRangeText> graphicPages;
    bool noTime = false;  // the time settings and the schedule stay at home
};

// "3-7" as 3 to 7, "3" as 3 to 3; nothing for anything but one or two whole
// numbers of digits joined by "-". Whether the numbers suit a session is for
// checkSessionFields to say.
std::optional<PageRangeText> splitPageRange(const std::string& text);

// The speed code 0 to 7 of a line speed in baud ("19200" is 6); nothing for
// any other text.
std::optional<int16_t> speedCodeOfBaud(const std::string& text);

// Before the port opens: the device of the current port and the working speed.
void applyLineOverrides(VaroCore& core, const RunOverrides& overrides);

// After the main window's fields are filled: the remote number and the page
// ranges into the entry fields, which a session gathers into the settings
// record, and updateTime NO for noTime.
void applyFieldOverrides(VaroCore& core, MainWindowFields& fields, const RunOverrides& overrides);
