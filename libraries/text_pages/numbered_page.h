#pragma once
// A page description with the number of the page it describes, as the JSON and
// CSV forms hold them.

#include "text_pages/page_description.h"

#include <map>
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

// The records the descriptions compose into for the display, by page number
// (with flow, the pages after a description's page too). "" or what is wrong,
// naming the page: a description refused, rows flowing past pageLimit, a page
// described twice; records is then incomplete.
std::string composeNumberedPages(const std::vector<NumberedPage>& pages, const TextDisplay& display, int pageLimit,
                                 std::map<int, std::string>& records);
