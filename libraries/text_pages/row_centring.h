#pragma once
// Centring the rows of a page's text area.

#include "text_pages/page_layout.h"

#include <string>

// Every row that is not wholly blank gets half of its leading and trailing
// blanks (rounded down) before its characters and the rest after them: three
// letters in a row of 16 become 6 blanks, the letters and 7 blanks. In a colour
// text area a cell counts as blank when it is blank in both planes, and both
// planes of a row move by the same number of cells, so each character keeps
// its colour.
std::string centreRows(const std::string& text, const PageGeometry& geometry);
