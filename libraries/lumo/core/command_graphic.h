#pragma once
// The graphic page a command page shows: its command field's "P" code, "P"
// followed by the graphic number in three digits on displays of 2 rows and in
// four on the others, as the value dialog writes it.

#include "lumo/core/text_page_file.h"

#include <string>

// The graphic number of the field's first "P" code, or 0 when it holds none.
// The field is read code by code from position 1, each code as long as the
// command encodings of the display's variant write it (displays without a
// variant: as on 4 rows); a character no code starts with counts alone. A "P"
// code whose digits are not all digits, or give 0, shows no graphic.
int graphicOfCommand(const std::string& command, const PageGeometry& geometry);

// The graphic a page shows in place of its text: that of its command field when
// its text area is blank (a command page), else 0.
int graphicOfPage(const std::string& text, const std::string& command, const PageGeometry& geometry);
