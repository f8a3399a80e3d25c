#pragma once
// Page descriptions as CSV (RFC 4180: fields with a comma, a quote or a line
// break in double quotes, a quote in them doubled). The first line names the
// columns: "page", "row 1" to "row N", "colour", "align", "effects" and
// "command", in any order, "page" required. A line a page; "align" and
// "effects" separate their items with ";". export writes page, every row of
// the display, colour, align, effects and command.

#include "page_files/numbered_page.h"

#include <string>
#include <vector>

// The descriptions of the CSV text. "" or what is wrong, naming the line and the column.
std::string readCsvPages(const std::string& text, int pageLimit, std::vector<NumberedPage>& pages);

// The CSV of the pages for a display of rows rows, in the form readCsvPages reads.
std::string csvOfPages(const std::vector<NumberedPage>& pages, int rows);
