#pragma once
// The Display Select window's fields and what "OK" does with them.

#include "lumo/core/editor_settings.h"
#include "platform/host.h"

#include <optional>
#include <string>

struct DisplaySelectFields {
    std::string chars;        // "CHAR", 1 to 32
    std::string rows;         // "ROW", 1 to 16
    std::string maxPages;     // "MAX PAG. #", 1 to 9999
    std::string maxGraphics;  // "MAX GRAP.#", 1 to 9999
    std::string displayType;  // "DISPLAY TIPE": "COLOR" or "MONO "
    std::string textPath;     // "TEXT FILE"
    std::string graphicPath;    // "GRAPHIC FILE"
    std::string schedulePath;    // "SCHED. FILE"
    std::string functionListPath;  // "FUNCT. FILE"
    std::string helpPath;          // "HELP FILE"
};

// "COLOR" or "MONO ".
std::string displayTypeText(bool colour);

// The other display type: "COLOR" <-> "MONO ".
std::string switchedDisplayType(const std::string& displayType);

// The fields as the window opens with them.
DisplaySelectFields displaySelectFields(const EditorSettings& settings);

// The number a field holds when it is a whole number from low to high
// (blanks around it allowed); nothing otherwise.
std::optional<int16_t> wholeNumberInRange(const std::string& text, int low, int high);

// "OK": when all four numbers are whole numbers in range and the text file
// names a file (textFileName), takes the fields into the settings (empty
// text, graphic and schedule paths become the defaults in the configuration
// folder; the text file its full path; the pixel size becomes chars x 6
// rounded up to a multiple of 8 by rows x 8) and returns true. Otherwise shows
// a message naming the first field in error, changes nothing and returns false.
bool acceptDisplaySelect(const DisplaySelectFields& fields, EditorSettings& settings, Host& host);
