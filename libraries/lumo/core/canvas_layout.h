#pragma once
// Where the page slots lie on the editing canvas, in pixels, from the size of
// one character cell of the canvas font.

#include <cstdint>
#include <optional>

enum class CanvasField { textArea, commandField };

struct CanvasLayout {
    int cellWidth = 0;
    int cellHeight = 0;
    int chars = 0;           // characters per row of a page
    int rows = 0;            // rows of a page
    int pageSpacing = 0;     // (rows + 1) x cellHeight + 1, two rows at least: from one slot to the next
    int commandOffset = 0;   // (chars + 1) x cellWidth + 8: from a text area to its command field
    int originX = 0;         // left edge of the text areas
    int originY = 13;        // top of the first slot
    int16_t pagesShown = 0;  // slots that fit on the canvas
};

struct PixelPoint {
    int x = 0;
    int y = 0;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct CanvasHit {
    int16_t slot = 0;
    CanvasField field = CanvasField::textArea;
};

CanvasLayout canvasLayout(int cellWidth, int cellHeight, int canvasWidth, int canvasHeight, int chars, int rows);

// Top-left pixel of a slot's field.
PixelPoint fieldOrigin(const CanvasLayout& layout, int slot, CanvasField field);

// Characters per row of a field: chars for the text area, 16 for the command field.
int fieldRowLength(const CanvasLayout& layout, CanvasField field);

// Top-left pixel of the cell at position (from 1) of a slot's field.
PixelPoint cellOrigin(const CanvasLayout& layout, int slot, CanvasField field, int position);

// The slot label's position: the line under the command field.
PixelPoint slotLabelOrigin(const CanvasLayout& layout, int slot);

// The frame around a slot's field: half a cell to the left and right, a
// quarter of a cell above and below (the command field's frame holds its two
// lines: the commands and the slot label).
PixelRect fieldFrame(const CanvasLayout& layout, int slot, CanvasField field);

// The field a mouse press lies strictly inside, if any.
std::optional<CanvasHit> canvasHit(const CanvasLayout& layout, int x, int y);
