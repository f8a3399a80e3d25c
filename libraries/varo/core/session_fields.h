#pragma once
// The values a session puts on the wire, checked before it starts: the remote
// number, the page numbers, and, when they travel, the four times and the two
// brightness levels. A value the display cannot take, or an entry field whose
// text would travel as another value than it shows, is refused with a message
// that names the field and what it accepts; nothing is sent then.

#include "varo/core/setting_codes.h"
#include "varo/core/settings.h"
#include "varo/core/window_fields.h"

#include <cstdint>
#include <optional>
#include <string>

// What a session sends besides the remote number and the page numbers.
struct WireUse {
    bool pageRangesInOrder = false;  // the ranges choose pages to move or clear: the end not below the start
    bool timeSettings = false;       // the ON, OFF, bright ON and bright OFF times
    bool brightnessLevels = false;   // the two brightness levels
};

// A transfer in the direction given: both page ranges, and the times when they are sent.
WireUse transferWireUse(const Settings& settings, Direction direction);

// A command of the function list by its letter: the page ranges of "clear the
// block", the brightness levels of "set the brightness".
WireUse commandWireUse(char letter);

struct FieldRefusal {
    std::string control;  // the entry field's object name, maincontrol::remoteNumber
    std::string message;  // "Remote ID# accepts a whole number from 1 to 99."
};

// The first value of the record, in the order of the main window, that the
// session must not send. The graphic page numbers are not looked at while the
// graphic functions are off (graphicFunctionsFlag).
std::optional<FieldRefusal> checkSessionSettings(const Settings& settings, WireUse use);

// The same for the main window's entry fields before they are gathered: a
// field must hold exactly what gathering reads from it (a whole number, a time
// as h:mm or hh:mm) and its value must pass checkSessionSettings.
std::optional<FieldRefusal> checkSessionFields(const MainWindowFields& fields, const Settings& settings,
                                               WireUse use);
