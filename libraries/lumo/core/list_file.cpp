/*
 * Reads a list file line by line and splits each line into comma-separated items, honouring double
 * quotes. readListFile reports a missing or unreadable file in a message box and then returns a
 * placeholder list, so callers always get at least one item.
 */
#include "lumo/core/list_file.h"

#include "platform/byte_file.h"
#include "platform/file_problem.h"
#include "platform/ini_file.h"
#include "platform/quoted_item.h"

#include <cstdint>

std::vector<std::string> lineItems(const std::string& line)
{
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        // Only a quote that is the first non-blank character makes the commas up to the closing
        // quote part of the item.
        size_t first = line.find_first_not_of(" \t", start);
        size_t searchFrom = start;
        if (first != std::string::npos && line[first] == '"') {
            size_t close = line.find('"', first + 1);
            // An unclosed quote pushes the comma search to the end of the line, so the rest of the
            // line becomes one item.
            searchFrom = close == std::string::npos ? line.size() : close;
        }
        size_t comma = line.find(',', searchFrom);
        // For a, "b,c" ,d the second item's slice runs from after the first comma to the comma
        // after the closing quote; readQuotedItem gets it with its blanks and quotes. At npos the
        // substr runs to the line's end, so an empty line or a trailing comma gives an empty item.
        items.push_back(readQuotedItem(std::string_view(line).substr(start, comma - start)));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

std::vector<std::string> readListFile(const std::string& path, const std::string& missingMessage, Host& host)
{
    std::vector<std::string> lines;
    size_t cutLines = 0;
    // SIZE_MAX sets no limit on the number of lines read.
    const int error = fileExists(path) ? readLines(path, SIZE_MAX, lines, cutLines) : kFileNotFound;
    if (error != 0) {  // the file and the reason, when a file is named
        host.messageBox(path.empty() ? missingMessage : missingMessage + ": " + fileProblem(path, error));
        // The single item of 10 blanks keeps the list non-empty for whatever shows it.
        return {std::string(10, ' ')};
    }
    if (cutLines > 0) host.messageBox(cutLinesMessage(path, cutLines));
    std::vector<std::string> items;
    for (const std::string& line : lines) {
        std::vector<std::string> more = lineItems(line);
        items.insert(items.end(), more.begin(), more.end());
    }
    return items;
}

std::vector<std::string> readCommandList(const std::string& functionListPath, Host& host)
{
    return readListFile(functionListPath, "Could not find a help1 file", host);
}

std::vector<std::string> readHelpList(const std::string& helpPath, Host& host)
{
    return readListFile(helpPath, "Could not find a help2 file", host);
}
