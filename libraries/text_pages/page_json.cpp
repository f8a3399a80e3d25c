/*
 * Writes page descriptions as JSON text. Each page becomes an object holding its number, its rows
 * and a command field that is not empty, and the pages are joined into an array with one object a
 * line.
 */
#include "text_pages/page_json.h"

#include <cstdio>

std::string jsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 32) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

std::string jsonOfPage(const NumberedPage& page)
{
    const PageDescription& description = page.description;
    std::string json = "{\"page\": " + std::to_string(page.page) + ", \"rows\": [";
    for (size_t row = 0; row < description.rows.size(); ++row)
        json += (row == 0 ? "" : ", ") + jsonString(description.rows[row]);
    json += "]";
    if (!description.commandField.empty()) json += ", \"command\": " + jsonString(description.commandField);
    return json + "}";
}

std::string jsonOfPages(const std::vector<NumberedPage>& pages)
{
    std::string json = "[\n";
    for (size_t i = 0; i < pages.size(); ++i) json += jsonOfPage(pages[i]) + (i + 1 < pages.size() ? ",\n" : "\n");
    return json + "]\n";
}
