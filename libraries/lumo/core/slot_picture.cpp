/*
 * Turns a text area's bytes into cells: monochrome pages read one plane, colour pages read a red
 * plane and, pageLength bytes later, a green plane, combining them into one character and colour.
 * slotLabel builds the fixed-width label under a slot's command field.
 */
#include "lumo/core/slot_picture.h"

PageCell pageCell(const std::string& text, const PageGeometry& geometry, int index)
{
    const unsigned char red = static_cast<unsigned char>(text[static_cast<size_t>(index)]);
    if (!geometry.colour) return PageCell{red, red == ' ' ? CellColour::blank : CellColour::red};
    // The green plane starts pageLength bytes after the red plane, so index must be valid in both.
    const unsigned char green = static_cast<unsigned char>(text[static_cast<size_t>(index + pageLength(geometry))]);
    if (red != ' ' && green != ' ') return PageCell{red, CellColour::yellow};
    if (red != ' ') return PageCell{red, CellColour::red};
    if (green != ' ') return PageCell{green, CellColour::green};
    return PageCell{};
}

std::string slotLabel(int page)
{
    // The four blanks pad short labels before the cut: page 7 gives "Command pag.7" and three
    // blanks.
    return ("Command pag." + std::to_string(page) + "    ").substr(0, commandFieldLength);
}
