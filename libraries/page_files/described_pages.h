#pragma once
// Described pages composed into a sign's text page file: every description
// composed for the sign's display, the records put on their pages and the
// file replaced in one step, or nothing written when one is refused.

#include "page_files/numbered_page.h"
#include "page_files/sign_display.h"

#include <map>
#include <string>
#include <vector>

// The records of the descriptions by page (a flow fills several). "" or what
// is wrong, naming the page.
std::string composeDescribedPages(const SignDisplay& sign, const std::vector<NumberedPage>& pages,
                                  std::map<int, std::string>& records);

// The descriptions composed into file. "" or what is wrong.
std::string writeDescribedPages(const std::string& file, const SignDisplay& sign,
                                const std::vector<NumberedPage>& pages);
