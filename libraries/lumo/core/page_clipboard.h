#pragma once
// Cut, copy and paste on the field being edited: the cells from the
// selection's anchor to the cursor, or the whole field when nothing is
// selected, as characters with their colours.

#include "lumo/core/page_editor.h"
#include "lumo/core/slot_picture.h"

#include <string>
#include <vector>

struct ClipCells {
    std::string codes;                // the characters, a '\n' between rows
    std::vector<CellColour> colours;  // one a code ('\n' blank); empty: the current colour
};

// The positions (from 1) of the first and the last cell selected.
struct CellSpan {
    int first = 1;
    int last = 1;
};

CellSpan selectedSpan(const PageEditor& canvas);

// The cells selected, with their colours.
ClipCells copyCells(const PageEditor& canvas);

// The cells selected become blank; the cursor goes to the first of them.
void blankSelection(PageEditor& canvas);

// Writes the cells over the field from the cursor on, a row's end going on
// into the next row; a '\n' goes on in the next row at the column the paste
// began. Cells past the field's end are
// refused with a beep; a cell without colour takes the current one, the
// command field takes characters 32 to 127 only. The cursor stops after the
// last cell written.
void pasteCells(PageEditor& canvas, const ClipCells& cells, Host& host);
