#pragma once
// What a page slot of the canvas shows: each cell's character and colour, and
// the slot label under the command field.

#include "lumo/core/text_page_file.h"

#include <string>

enum class CellColour { blank, red, green, yellow };

struct PageCell {
    unsigned char code = ' ';
    CellColour colour = CellColour::blank;
};

// The cell at index (from 0) of a page's text area. Monochrome: the character,
// red unless blank. Colour: red plane only red, green plane only green, both
// yellow (with the red plane's character), neither blank.
PageCell pageCell(const std::string& text, const PageGeometry& geometry, int index);

// "Command pag." followed by the page number and four blanks, cut to 16 characters.
std::string slotLabel(int page);
