#pragma once
// The name of a text page file as the user types or chooses it. A name that
// is too short hides its pages (the editor reads every page of a path of 4
// characters or fewer as blank), so a name is completed and checked before it
// becomes the text page file.

#include "platform/host.h"

#include <optional>
#include <string>

// The extension added to a name typed without one.
constexpr const char* textFileExtension = ".img";

struct TextFileName {
    std::string path;     // the full path of the file; empty when refused
    std::string refusal;  // why the name was refused
};

// The file a typed name stands for: without blanks around it; a relative name
// lies in folder; a name without an extension that is not an existing file
// gets ".img". Refused when it names no file (empty, only an extension such as
// ".img", ending in "/") or names a folder.
TextFileName textFileName(const std::string& typed, const std::string& folder);

// The input box of "Make text file" (prompt " ", title "File name", default
// text ".img") until it gives a name textFileName accepts; a refused name is
// shown and offered again. Nothing when the box is cancelled or left empty.
std::optional<std::string> askTextFileName(Host& host, const std::string& folder);
