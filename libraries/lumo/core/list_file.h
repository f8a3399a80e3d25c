#pragma once
// The editor's two lists, the command list (items of the FUNCT. FILE) and the
// help list (items of the HELP FILE), read from plain text files item by item.

#include "platform/host.h"

#include <string>
#include <vector>

// The items of one line: separated by commas; an item in double quotes is taken
// without them and keeps its commas; blanks around an unquoted item and before
// a quoted one are skipped. A line gives at least one item.
std::vector<std::string> lineItems(const std::string& line);

// The items of every line of the file at path, or, when the path is empty or
// the file is missing, a message box with missingMessage and one item of 10 blanks.
std::vector<std::string> readListFile(const std::string& path, const std::string& missingMessage, Host& host);

// The command list from functionListPath ("Could not find a help1 file").
std::vector<std::string> readCommandList(const std::string& functionListPath, Host& host);

// The help list from helpPath ("Could not find a help2 file").
std::vector<std::string> readHelpList(const std::string& helpPath, Host& host);
