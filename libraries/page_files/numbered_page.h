#pragma once
// A page description with the number of the page it describes, as the JSON and
// CSV forms hold them.

#include "text_pages/page_description.h"

#include <string>
#include <vector>

struct NumberedPage {
    int page = 0;
    PageDescription description;
};

// "left;centre" or "centre": the alignments of the rows, or what is wrong.
std::string alignmentsOf(const std::vector<std::string>& names, std::vector<RowAlignment>& alignments);

// The page number of a description, checked against the limit. "" or what is wrong.
std::string checkPageNumber(long long page, int pageLimit);
