#pragma once
// Files of quoted items, one item per line: the item between double quotes,
// then CR LF. The schedule file is kept this way.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The item a line holds. Blanks and tabs before an opening quote are skipped;
// the item is then everything up to the closing quote (or the end of the line),
// its blanks kept; anything after the closing quote is ignored. A line without
// an opening quote gives the line without leading and trailing blanks.
std::string readQuotedItem(std::string_view line);

// The line that holds the item: a double quote, the item, a double quote, CR LF.
std::string quotedItemLine(std::string_view item);

// The items of the first maxItems lines of a file, each line cut to 64 KiB
// (cutLines, when given, tells how many were cut). 0 on success, else the file
// error number (platform/byte_file.h) and no items.
int readQuotedItemFile(const std::string& path, size_t maxItems, std::vector<std::string>& items,
                       size_t* cutLines = nullptr);
