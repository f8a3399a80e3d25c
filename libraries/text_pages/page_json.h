#pragma once
// Page descriptions written as JSON, one object a page, in the form text-pages
// import reads: "page", "rows" and, when not blank, "command".

#include "text_pages/numbered_page.h"

#include <string>
#include <vector>

// The JSON object of one page.
std::string jsonOfPage(const NumberedPage& page);

// The JSON array of the pages, one a line.
std::string jsonOfPages(const std::vector<NumberedPage>& pages);

// One JSON string.
std::string jsonString(const std::string& text);
