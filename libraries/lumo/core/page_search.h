#pragma once
// Find and replace in the text areas of the text page file: row by row in the
// characters the pages show (a match never runs over a row's end), every page
// up to maxPages.

#include "lumo/core/text_page_file.h"

#include <cstdint>
#include <string>
#include <vector>

struct PageMatch {
    int16_t page = 1;    // from 1
    int16_t row = 1;     // from 1
    int16_t column = 1;  // of the match's first character, from 1
    std::string rowText;  // the row's characters
};

// Every match of text, page by page, row by row, left to right. A failure to
// read shows the file error and finds nothing.
std::vector<PageMatch> findInPages(const std::string& path, const PageGeometry& geometry, const std::string& text,
                                   Host& host);

struct ReplaceCount {
    int replaced = 0;
    int skipped = 0;  // matches whose row had no room: the longer text would push characters off its end
};

// Replaces every match of text by replacement, the rest of the row moving
// with it; the replacement takes the colour of the match's first character.
// The file is replaced in one step, and only when something was replaced. A
// failure shows the file error and leaves the file as it was.
ReplaceCount replaceInPages(const std::string& path, const PageGeometry& geometry, const std::string& text,
                            const std::string& replacement, Host& host);
