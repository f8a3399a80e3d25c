/*
 * Reads and writes items held one per line in double quotes; a file is read with readLines and
 * each line's quotes are then stripped.
 */
#include "platform/quoted_item.h"

#include "platform/byte_file.h"
#include "platform/number_text.h"

std::string readQuotedItem(std::string_view line)
{
    size_t open = line.find_first_not_of(" \t");
    if (open == std::string_view::npos || line[open] != '"') return trimBlanks(line);
    size_t close = line.find('"', open + 1);
    // Example: the line `  "a b" x` gives open 2 and close 6, so the item is the 3 characters `a
    // b`; without a closing quote the rest of the line is kept.
    return std::string(line.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
}

std::string quotedItemLine(std::string_view item)
{
    return "\"" + std::string(item) + "\"\r\n";
}

int readQuotedItemFile(const std::string& path, size_t maxItems, std::vector<std::string>& items, size_t* cutLines)
{
    size_t cut = 0;
    int error = readLines(path, maxItems, items, cut);
    if (cutLines) *cutLines = cut;
    // On an error the lines read so far are dropped, so a caller never gets a partial list.
    if (error != 0) items.clear();
    for (std::string& item : items) item = readQuotedItem(item);
    return error;
}
