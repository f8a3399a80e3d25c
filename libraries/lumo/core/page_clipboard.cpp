/*
 * Implements cut, copy and paste on the field being edited, reading and writing cells through the
 * editor's working copies. The selection comes from edit.anchor and edit.cursor. copyCells
 * produces codes and colours in parallel, one colour per code, which pasteCells indexes by the
 * same position. In colour mode a text cell is kept in two layers of currentText, the second
 * pageLength characters after the first.
 */
#include "lumo/core/page_clipboard.h"

#include <algorithm>

namespace {

bool inCommandField(const PageEditor& canvas)
{
    return canvas.field() == CanvasField::commandField;
}

PageCell cellAt(const PageEditor& canvas, const PageGeometry& geometry, int position)
{
    // Command-field cells carry no colour of their own and are always reported as red.
    if (inCommandField(canvas))
        return PageCell{static_cast<unsigned char>(canvas.edit.currentCommand[static_cast<size_t>(position - 1)]),
                        CellColour::red};
    return pageCell(canvas.edit.currentText, geometry, position - 1);
}

void putCell(PageEditor& canvas, const PageGeometry& geometry, int position, unsigned char code, CellColour colour)
{
    const auto index = static_cast<size_t>(position - 1);
    if (inCommandField(canvas)) {
        // Only printable codes 32 to 127 enter the command field; any other code is stored as a
        // blank.
        canvas.edit.currentCommand[index] = static_cast<char>(code >= 32 && code <= 127 ? code : ' ');
        return;
    }
    std::string& text = canvas.edit.currentText;
    if (!geometry.colour) {
        text[index] = static_cast<char>(code);
        return;
    }
    // Yellow is stored as the code in both layers; with pageLength 64, position 3 in yellow writes
    // indexes 2 and 66.
    const bool red = colour == CellColour::red || colour == CellColour::yellow;
    const bool green = colour == CellColour::green || colour == CellColour::yellow;
    text[index] = static_cast<char>(red ? code : ' ');
    text[index + static_cast<size_t>(pageLength(geometry))] = static_cast<char>(green ? code : ' ');
}

CellColour currentColour(const PageEditor& canvas)
{
    // A flag outside 1 to 3 is clamped to the nearest end before the cast.
    return static_cast<CellColour>(std::clamp<int>(canvas.flags.currentColour, 1, 3));
}

}  // namespace

CellSpan selectedSpan(const PageEditor& canvas)
{
    const EditState& edit = canvas.edit;
    // With no anchor the whole field is selected.
    if (edit.anchor == 0) return CellSpan{1, edit.fieldLength};
    return CellSpan{std::min(edit.anchor, edit.cursor), std::max(edit.anchor, edit.cursor)};
}

ClipCells copyCells(const PageEditor& canvas)
{
    const PageGeometry geometry = pageGeometry(canvas.settings());
    const int rowLength = canvas.rowLength();
    const CellSpan span = selectedSpan(canvas);
    ClipCells cells;
    for (int position = span.first; position <= span.last; ++position) {
        // A '\n' is added before each position that starts a row, except the first. With 16 per
        // row, the span 14 to 18 gives cells 14, 15, 16, '\n', 17, 18.
        if (position != span.first && (position - 1) % rowLength == 0) {
            cells.codes += '\n';
            // The '\n' gets its own blank colour so that codes and colours stay index-aligned.
            cells.colours.push_back(CellColour::blank);
        }
        const PageCell cell = cellAt(canvas, geometry, position);
        cells.codes += static_cast<char>(cell.code);
        cells.colours.push_back(cell.colour);
    }
    return cells;
}

void blankSelection(PageEditor& canvas)
{
    const PageGeometry geometry = pageGeometry(canvas.settings());
    const CellSpan span = selectedSpan(canvas);
    for (int position = span.first; position <= span.last; ++position)
        putCell(canvas, geometry, position, ' ', CellColour::blank);
    // The anchor is cleared and the cursor placed on the first blanked cell, so the next character
    // typed lands where the selection began.
    canvas.edit.cursor = static_cast<int16_t>(span.first);
    canvas.edit.anchor = 0;
    canvas.edit.lastCellTyped = false;
}

void pasteCells(PageEditor& canvas, const ClipCells& cells, Host& host)
{
    const PageGeometry geometry = pageGeometry(canvas.settings());
    const int rowLength = canvas.rowLength();
    EditState& edit = canvas.edit;
    // The column is fixed at the paste's start; each '\n' returns to it.
    const int column = (edit.cursor - 1) % rowLength;
    int position = edit.cursor;
    int row = (position - 1) / rowLength;  // of the last cell written
    // If the cursor already stopped on the last cell, the loop never runs and the paste only
    // beeps.
    bool refused = edit.lastCellTyped;
    int written = 0;
    for (size_t i = 0; i < cells.codes.size() && !refused; ++i) {
        if (cells.codes[i] == '\n') {
            // With 16 per row and the cursor at 20, the column is 3 and the row 1, so a '\n' moves
            // to 2 * 16 + 3 + 1 = 36. The bounds check happens on the next cell, not here.
            position = (++row) * rowLength + column + 1;
            continue;
        }
        // The first cell beyond the field stops the whole paste, and the rest is dropped.
        if (position > edit.fieldLength) {
            refused = true;
            break;
        }
        const CellColour colour = cells.colours.empty() ? currentColour(canvas) : cells.colours[i];
        const auto code = static_cast<unsigned char>(cells.codes[i]);
        // Blanks are always written without colour, whatever colour was copied.
        putCell(canvas, geometry, position, code, code == ' ' ? CellColour::blank : colour);
        row = (position - 1) / rowLength;
        written = position++;
    }
    if (refused) host.beep();
    edit.anchor = 0;
    // When nothing was written, the cursor and lastCellTyped are left unchanged.
    if (written == 0) return;
    // Writing the field's last cell sets lastCellTyped, so further typing is refused just as after
    // typing there.
    edit.lastCellTyped = written == edit.fieldLength;
    edit.cursor = static_cast<int16_t>(std::min<int>(written + 1, edit.fieldLength));
}
