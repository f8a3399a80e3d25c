#pragma once
// The commands of text-pages on a text page file of one display. Each says on
// standard error what went wrong and returns the exit status; a command that
// fails writes nothing.

#include "text_pages/numbered_page.h"
#include "page_files/sign_display.h"

#include <string>
#include <vector>

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;     // refused or failed: nothing written
constexpr int kExitUsage = 64;     // the command line is wrong
constexpr int kExitNoInput = 66;   // no Config.ini (nor --model), no such folder or file

// What a command reads and writes.
struct PageFileTask {
    std::string file;
    SignDisplay sign;
};

// The description composed onto page and the pages after it that its flow fills.
int setPages(const PageFileTask& task, int page, const PageDescription& description);

// Page as text (its rows, one a line) or as JSON.
int getPage(const PageFileTask& task, int page, bool json);

// Every page: number, blank or text, first row, command field; or as JSON.
int listPages(const PageFileTask& task, bool json);

// Pages first to last made blank.
int clearPages(const PageFileTask& task, int first, int last);

// The pages of a JSON or CSV description ("-": standard input; JSON when the
// name ends in .json or the text starts with "[").
int importPages(const PageFileTask& task, const std::string& source);

// Every page, as JSON or as CSV, on standard output.
int exportPages(const PageFileTask& task, bool json);

// Page drawn as the sign's LEDs into a PNG file at scale pixels an LED.
int previewPage(const PageFileTask& task, int page, const std::string& out, int scale);
