#pragma once
// What "Print" puts on paper: text lines, page after page of the text page
// file, flowing onto as many sheets as they need.

#include "lumo/core/editor_settings.h"
#include "platform/host.h"

#include <cstdint>
#include <string>
#include <vector>

// The lines printed for pages start to end (either order), per page:
//   70 "-"
//   10 blanks, row 1, 10 blanks, the command field
//   10 blanks, row 2, 10 blanks, "Command pag. " and the page number after a blank
//   10 blanks and the row, for every further row
//   an empty line
// Colour pages print their red plane; a page of one row prints blanks for row 2.
// Nothing when a number lies outside 1 to maxPages, or when the file cannot be
// read (the failure is shown in a message box).
std::vector<std::string> printedLines(const EditorSettings& settings, int16_t start, int16_t end, Host& host);
