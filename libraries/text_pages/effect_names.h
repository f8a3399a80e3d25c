#pragma once
// The effects of a display by name, for scripts: each code that lumo's value
// dialog encodes on the display's command variant, named after the dialog's
// title in lower case with "-" between words ("DELAY TIME" is delay-time).
// Where one title serves two codes, the code follows the name
// (date-and-time-h1u). A request names the effect (letter case and "-" or
// blanks between words as one likes) or gives its code as it stands ("P"),
// then "=" and its values separated by commas, in the dialog's order; values
// left out are 1, as the dialog's fields start. The values are checked and
// encoded by the value dialog's own rules (text_pages/command_encoding.h).

#include "text_pages/page_layout.h"

#include <string>
#include <vector>

struct Effect {
    std::string name;                 // "delay-time"
    std::string code;                 // "D"
    std::vector<std::string> labels;  // the dialog's fields, one per value
};

// The effects of the display's variant, in the order of the command list; none
// for a colour display or one of other than 2, 4 or 8 rows.
std::vector<Effect> displayEffects(const PageGeometry& geometry);

// The requests encoded one after the other from position 1 of a blank command
// field, as the value dialog writes them. "" or what is wrong: an unknown name
// (listing the display's names), a value that is no number or out of range
// (naming the range), or codes that do not fit in the field one after another.
std::string encodeEffects(const std::vector<std::string>& requests, const PageGeometry& geometry,
                          std::string& commandField);
