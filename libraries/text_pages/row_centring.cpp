/*
 * Moves the characters of each row of a page's text area to its middle, treating the colour planes
 * of a row as one.
 */
#include "text_pages/row_centring.h"

std::string centreRows(const std::string& text, const PageGeometry& geometry)
{
    const int length = pageLength(geometry);
    const int planes = geometry.colour ? 2 : 1;
    // A cell is blank only when it is blank in every plane. The text must hold planes × pageLength
    // characters.
    auto blankCell = [&](int index) {
        for (int plane = 0; plane < planes; ++plane)
            if (text[static_cast<size_t>(plane * length + index)] != ' ') return false;
        return true;
    };
    std::string centred = text;
    for (int row = 0; row < geometry.rows; ++row) {
        const int start = row * geometry.chars;
        int first = 0;
        while (first < geometry.chars && blankCell(start + first)) ++first;
        if (first == geometry.chars) continue;
        // This loop stops inside the row, because the search for first found a non-blank cell.
        int last = geometry.chars - 1;
        while (blankCell(start + last)) --last;
        // Blanks on both sides together: a row of 16 with characters in cells 3 to 5 (from 0) has
        // 3 + 10 = 13, placed as 6 before and 7 after.
        const int blanks = first + geometry.chars - 1 - last;
        for (int plane = 0; plane < planes; ++plane) {
            const size_t rowStart = static_cast<size_t>(plane * length + start);
            const std::string characters = text.substr(rowStart + static_cast<size_t>(first),
                                                       static_cast<size_t>(last - first + 1));
            const std::string centredRow = std::string(static_cast<size_t>(blanks / 2), ' ') + characters +
                                    std::string(static_cast<size_t>(blanks - blanks / 2), ' ');
            centred.replace(rowStart, centredRow.size(), centredRow);
        }
    }
    return centred;
}
