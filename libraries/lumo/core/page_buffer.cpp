/*
 * Splits a stored page record into its text area and its trailing command field of
 * commandFieldLength characters.
 */
#include "lumo/core/page_buffer.h"

#include "lumo/core/text_page_file.h"

#include <algorithm>

std::string recordText(const std::string& record)
{
    // The min keeps a record shorter than the command field from underflowing: its text is empty.
    // An 80-character record gives a 64-character text.
    return record.substr(0, record.size() - std::min(record.size(), static_cast<size_t>(commandFieldLength)));
}

std::string recordCommand(const std::string& record)
{
    return record.substr(record.size() - std::min(record.size(), static_cast<size_t>(commandFieldLength)));
}
