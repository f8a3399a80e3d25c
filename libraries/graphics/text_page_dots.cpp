/*
 * Draws a text page record onto an indexed image one cell at a time. For each position of the
 * first plane it reads the red code and, on colour pages, the code at the same position of the
 * second plane. It picks the LED colour from which of the two are blank, then draws the chosen
 * character with the dot font at the cell's corner.
 */
#include "graphics/text_page_dots.h"

#include "graphics/dot_text.h"
#include "graphics/led_colour.h"
#include "graphics/page_geometry.h"
#include "platform/display_charset.h"

namespace {

unsigned char cellCode(const std::string& record, size_t index)
{
    const unsigned char code = index < record.size() ? static_cast<unsigned char>(record[index]) : ' ';
    return code < ' ' ? ' ' : code;
}

}  // namespace

int textRecordLength(const TextPageShape& shape)
{
    constexpr int kCommandFieldLength = 16;
    // For 20 chars by 4 rows in colour: 20 x 4 x 2 + 16 = 176 bytes.
    return shape.chars * shape.rows * (shape.colour ? 2 : 1) + kCommandFieldLength;
}

QImage textPageDots(const std::string& record, const TextPageShape& shape, int16_t language)
{
    QImage dots(kCellWidth * shape.chars, kCellHeight * shape.rows, QImage::Format_Indexed8);
    dots.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0)});
    dots.fill(LedUnlit);
    const size_t planeLength = static_cast<size_t>(shape.chars) * shape.rows;
    for (size_t index = 0; index < planeLength; ++index) {
        const unsigned char red = cellCode(record, index);
        const unsigned char green = shape.colour ? cellCode(record, planeLength + index) : ' ';
        LedColour colour = LedRed;
        if (shape.colour && red == ' ') colour = LedGreen;
        else if (shape.colour && green != ' ') colour = LedYellow;
        const unsigned char code = colour == LedGreen ? green : red;
        if (code == ' ') continue;
        // index % chars gives the column and index / chars gives the row; with 20 chars, index 45
        // is column 5, row 2.
        const int x = kCellWidth * static_cast<int>(index % shape.chars);
        const int y = kCellHeight * static_cast<int>(index / shape.chars);
        drawDotText(dots, x, y, std::u32string(1, displayCharacter(code, language)), colour);
    }
    return dots;
}
