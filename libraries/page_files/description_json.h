#pragma once
// Page descriptions as JSON: an array of objects, one a page:
//   {"page": 1, "rows": ["Closed", "today"], "colour": "red",
//    "align": "centre" or ["left", "centre"], "effects": ["delay-time=5"],
//    "command": "D5", "flow": false}
// "page" is required; the rest may be left out. export writes "page", "rows"
// and, when not blank, "command", one page a line.

#include "text_pages/numbered_page.h"

#include <string>
#include <vector>

// The descriptions of the JSON text. "" or what is wrong, naming the line of a
// syntax error or the page and field of a description.
std::string readJsonPages(const std::string& text, int pageLimit, std::vector<NumberedPage>& pages);
