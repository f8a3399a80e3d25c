#pragma once
// The payloads of the requests, read and checked before anything is queued:
//   text/set     plain UTF-8 text (rows split at newlines, on page 1), or a
//                JSON object {rows, colour, align, effects, page, priority,
//                duration} as text-pages takes a page;
//   pages/set    a JSON array of pages as text-pages imports them;
//   command/set  an entry of the function list by number or name, or a JSON
//                object {"command": N|NAME, "first", "last", "high", "low"};
//   time/set     anything: the sign's clock is set now.

#include "text_pages/numbered_page.h"

#include <optional>
#include <string>
#include <vector>

constexpr size_t kMaxPayloadBytes = 64 * 1024;

struct PagesRequest {
    std::vector<NumberedPage> pages;
    bool priority = false;    // goes before the requests waiting that are not
    int durationSeconds = 0;  // > 0: the pages it replaced are put back after it
};

// The function list entries: 1 clear all text pages, 2 clear a block of
// pages, 3 enable and 4 disable the schedule, 5 brightness.
constexpr int kBrightnessEntry = 5;

struct CommandRequest {
    int entry = 0;
    std::optional<int> firstPage, lastPage;  // entry 2
    std::optional<int> high, low;            // entry 5: the brightness levels
};

// "clear-all", "clear-block", "schedule-on", "schedule-off", "brightness" for entries 1 to 5.
const char* commandName(int entry);

// Each "" or what is wrong with the payload, which is then not queued.
std::string readTextRequest(const std::string& payload, int pageLimit, PagesRequest& request);
std::string readPagesRequest(const std::string& payload, int pageLimit, PagesRequest& request);
std::string readCommandRequest(const std::string& payload, CommandRequest& request);
