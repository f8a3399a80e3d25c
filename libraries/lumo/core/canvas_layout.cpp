/*
 * Computes the canvas geometry once in canvasLayout and answers every position question from it.
 * Slots stack downward from originY every pageSpacing pixels, each with a text area at originX and
 * its command field commandOffset to the right. The cell, label, frame and hit functions all build
 * on fieldOrigin, so a spacing change moves drawing and mouse hits together.
 */
#include "lumo/core/canvas_layout.h"

#include "lumo/core/text_page_file.h"

#include <algorithm>

CanvasLayout canvasLayout(int cellWidth, int cellHeight, int canvasWidth, int canvasHeight, int chars, int rows)
{
    CanvasLayout layout;
    layout.cellWidth = cellWidth;
    layout.cellHeight = cellHeight;
    layout.chars = chars;
    layout.rows = rows;
    // The command field takes two lines (the command and the slot label): a
    // display of one row gets the room of two, so that slots do not overlap.
    layout.pageSpacing = (std::max(rows, 2) + 1) * cellHeight + 1;
    layout.commandOffset = (chars + 1) * cellWidth + 8;
    // Centres a width of chars + 18 cells; a canvas narrower than that gives a negative originX.
    layout.originX = (canvasWidth - (chars + 18) * cellWidth) / 2;
    // Only whole slots below originY count: with rows 4 and cellHeight 16, pageSpacing is 81, so a
    // 500-pixel canvas holds (500 - 13) / 81 = 6 slots. A very short canvas gives a negative
    // quotient, which is clamped to 0.
    const int slots = (canvasHeight - layout.originY) / layout.pageSpacing;
    layout.pagesShown = static_cast<int16_t>(slots > 0 ? slots : 0);
    return layout;
}

PixelPoint fieldOrigin(const CanvasLayout& layout, int slot, CanvasField field)
{
    const int x = layout.originX + (field == CanvasField::commandField ? layout.commandOffset : 0);
    return PixelPoint{x, layout.originY + slot * layout.pageSpacing};
}

int fieldRowLength(const CanvasLayout& layout, CanvasField field)
{
    return field == CanvasField::commandField ? commandFieldLength : layout.chars;
}

PixelPoint cellOrigin(const CanvasLayout& layout, int slot, CanvasField field, int position)
{
    const PixelPoint origin = fieldOrigin(layout, slot, field);
    const int rowLength = fieldRowLength(layout, field);
    // Positions count from 1 and wrap at the field's row length, so in the command field position
    // 17 is the first cell of the second line.
    return PixelPoint{origin.x + (position - 1) % rowLength * layout.cellWidth,
                      origin.y + (position - 1) / rowLength * layout.cellHeight};
}

PixelPoint slotLabelOrigin(const CanvasLayout& layout, int slot)
{
    const PixelPoint origin = fieldOrigin(layout, slot, CanvasField::commandField);
    return PixelPoint{origin.x, origin.y + layout.cellHeight};
}

PixelRect fieldFrame(const CanvasLayout& layout, int slot, CanvasField field)
{
    const PixelPoint origin = fieldOrigin(layout, slot, field);
    const int lines = field == CanvasField::commandField ? 2 : layout.rows;
    return PixelRect{origin.x - layout.cellWidth / 2, origin.y - layout.cellHeight / 4,
                     origin.x + fieldRowLength(layout, field) * layout.cellWidth + layout.cellWidth / 2,
                     origin.y + lines * layout.cellHeight + layout.cellHeight / 4};
}

std::optional<CanvasHit> canvasHit(const CanvasLayout& layout, int x, int y)
{
    for (CanvasField field : {CanvasField::textArea, CanvasField::commandField}) {
        const int width = fieldRowLength(layout, field) * layout.cellWidth;
        const int height = (field == CanvasField::commandField ? 2 : layout.rows) * layout.cellHeight;
        for (int16_t slot = 0; slot < layout.pagesShown; ++slot) {
            const PixelPoint origin = fieldOrigin(layout, slot, field);
            // Text areas are tested before command fields, and the first matching slot wins.
            if (origin.x < x && x < origin.x + width && origin.y < y && y < origin.y + height)
                return CanvasHit{slot, field};
        }
    }
    return std::nullopt;
}
