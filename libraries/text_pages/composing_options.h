#pragma once
// The options that compose a page on a command line (text-pages set, varoctl
// show), as they were given, and the page description they make.

#include "text_pages/page_description.h"

#include <optional>
#include <string>
#include <vector>

struct ComposingOptions {
    std::vector<std::string> rows;      // one argument a row
    std::optional<std::string> colour;  // --colour: red, green or yellow
    std::optional<std::string> align;   // --align: one alignment, or one a row separated by commas
    std::vector<std::string> effects;   // --effect, each NAME[=V,...]
    std::string commandField;           // --command-field
    bool flow = false;                  // --flow
};

// The description the options make. "" or what is wrong, naming the option.
std::string describeFromOptions(const ComposingOptions& options, PageDescription& description);
