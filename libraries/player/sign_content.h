#pragma once
// What a sign holds and how it shows it: the display's size, language and
// clock, its text pages, graphic pages and schedule. Read from the files of a
// working folder (or from the files a simulated display writes).

#include "graphics/page_geometry.h"
#include "graphics/text_page_dots.h"

#include <cstdint>
#include <string>
#include <vector>

// Characters of a page record's command field, after its text.
constexpr int kCommandFieldLength = 16;

// The sign without its pages, and where its pages are.
struct SignSetup {
    TextPageShape shape;           // characters per row, text rows, colour
    int16_t language = 2;          // 7: the pages' codes from 160 up are Greek
    bool twelveHourClock = false;  // times as 1 to 12 instead of 0 to 23
    std::string textPath;          // the text page file
    std::string graphicPath;       // the graphic page file; "" for none
    std::string schedulePath;      // the schedule file; "" for none
};

struct SignContent {
    SignSetup setup;
    std::string textPages;                  // the text page file's bytes
    std::string graphicPages;               // the graphic page file's bytes
    std::vector<std::string> scheduleRows;  // the schedule file's rows, row 0 first; none without a file
    std::vector<std::string> problems;      // files that could not be read, for the user
};

// The geometry of the graphic pages: the characters, 8 pixel rows a text row.
GraphicGeometry graphicGeometry(const TextPageShape& shape);

// Text pages the content holds; a last record cut short counts.
int textPageCount(const SignContent& content);

// The record of page (from 1): codes below 32 as blanks, blanks where the file
// holds no byte.
std::string textRecord(const SignContent& content, int page);

// The command field of a record: its last 16 characters.
std::string commandField(const std::string& record, const TextPageShape& shape);

// The setup of a working folder from its Config.ini, as lumo reads it:
// [DisplaySize] X and Y (6 x 8 pixels a character), [DisplaySettings] Colour,
// Language and Clock (2: 12 hours), [Path] TextPath, GraphPath and SchedPath,
// relative to the folder. "" on success, else what is wrong.
std::string readSignSetup(const std::string& folder, SignSetup& setup);

// The files of the setup read. A missing file holds nothing (no message);
// one that cannot be read is named in problems.
SignContent readSignContent(const SignSetup& setup);
