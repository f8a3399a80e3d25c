#pragma once
// The text of a page description: UTF-8 characters, each one cell and one byte
// of the display's character set, with markup in braces:
//   {red} {green} {yellow}  the following characters' colour (colour displays)
//   {xHH}                   the byte of hexadecimal code HH itself, for a code
//                           that no character stands for (below 32, 127 to 159)
//   {{                      a brace
// A "}" alone is itself.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class CellColour { red = 1, green = 2, yellow = 3 };  // as lumo's R, G and Y buttons

struct Cell {
    unsigned char code = ' ';
    CellColour colour = CellColour::red;
};

// "red", "green", "yellow".
const char* colourName(CellColour colour);
std::optional<CellColour> colourNamed(const std::string& name);

// The byte that shows the character on a display of language (7: Greek), or
// nothing when its character set has none.
std::optional<unsigned char> displayCode(char32_t character, int16_t language);

// The cells of text, starting in colour. Colour markup is refused unless
// colours is set. "" or what is wrong, naming the character and its column
// (from 1, counted in cells).
std::string cellsOfMarkup(const std::string& text, int16_t language, bool colours, CellColour colour,
                          std::vector<Cell>& cells);

// The text of the cells, as cellsOfMarkup reads it back: colour markup where
// a character's colour differs from the one before it (from red on), blanks
// taking none, when colours is set; {xHH} for the bytes without a character,
// "{{" for a brace.
std::string markupOfCells(const std::vector<Cell>& cells, int16_t language, bool colours);
