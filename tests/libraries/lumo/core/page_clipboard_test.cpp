/*
 * Checks cut, copy and paste of cells in the working text of a page being edited on a 4-by-2
 * canvas. copyCells takes the 1-based cells from anchor to cursor and breaks them into rows at
 * each row end. In colour it also records each cell's colour from the planes holding it.
 * pasteCells lays the rows back from the cursor's column and leaves the cursor after the last cell
 * written.
 */
#include "lumo/core/page_clipboard.h"

#include "platform/virtual_host.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace {

struct Canvas {
    explicit Canvas(bool colour)
    {
        settings = defaultEditorSettings(dir.path());
        settings.chars = 4;
        settings.rows = 2;
        settings.colour = colour ? 1 : 0;
        editor.resetLayout(1);
        editor.startEditing(CanvasHit{0, CanvasField::textArea});
    }

    TempDir dir;
    VirtualHost host;
    EditorSettings settings;
    PageEditor editor{settings, host};
};

TEST(PageClipboard, CopiesTheSelectionRowByRowAndPastesItElsewhere)
{
    Canvas canvas(false);
    canvas.editor.edit.currentText = "ABCDEFGH";
    // Cells 3 to 6 are C through F; the row end after D splits them into two clip rows.
    canvas.editor.edit.anchor = 3;
    canvas.editor.edit.cursor = 6;
    const ClipCells cells = copyCells(canvas.editor);
    EXPECT_EQ(cells.codes, "CD\nEF");

    canvas.editor.edit.anchor = 0;  // nothing selected: the whole field
    EXPECT_EQ(copyCells(canvas.editor).codes, "ABCD\nEFGH");

    canvas.editor.edit.currentText = std::string(8, ' ');
    canvas.editor.edit.cursor = 2;
    pasteCells(canvas.editor, cells, canvas.host);
    EXPECT_EQ(canvas.editor.edit.currentText, " CD  EF ");  // the second row from the column the paste began
    EXPECT_EQ(canvas.editor.edit.cursor, 8);
    EXPECT_EQ(canvas.host.beeps, 0);
}

TEST(PageClipboard, APasteStopsAtTheFieldsEndWithABeep)
{
    Canvas canvas(false);
    canvas.editor.edit.currentText = std::string(8, ' ');
    canvas.editor.edit.cursor = 6;
    // From cell 6 only cells 6 to 8 remain, so Z and Q are dropped, the cursor stops on 8 and one
    // beep is given.
    pasteCells(canvas.editor, ClipCells{"WXYZQ", {}}, canvas.host);
    EXPECT_EQ(canvas.editor.edit.currentText, "     WXY");
    EXPECT_EQ(canvas.editor.edit.cursor, 8);
    EXPECT_TRUE(canvas.editor.edit.lastCellTyped);
    EXPECT_EQ(canvas.host.beeps, 1);
}

TEST(PageClipboard, CutBlanksTheSelectionInBothPlanesAndColoursTravelWithTheCells)
{
    Canvas canvas(true);
    // Red A, green B, yellow C.
    canvas.editor.edit.currentText = "A C     " " BC     ";
    canvas.editor.edit.anchor = 1;
    canvas.editor.edit.cursor = 3;
    const ClipCells cells = copyCells(canvas.editor);
    EXPECT_EQ(cells.codes, "ABC");
    EXPECT_EQ(cells.colours, (std::vector<CellColour>{CellColour::red, CellColour::green, CellColour::yellow}));
    blankSelection(canvas.editor);
    EXPECT_EQ(canvas.editor.edit.currentText, std::string(16, ' '));
    // The cursor returns to the selection's first cell.
    EXPECT_EQ(canvas.editor.edit.cursor, 1);

    canvas.editor.edit.cursor = 5;
    // Pasting at cell 5, the first cell of row 2, puts each cell back into the planes its colour
    // needs.
    pasteCells(canvas.editor, cells, canvas.host);
    EXPECT_EQ(canvas.editor.edit.currentText, "    A C " "     BC ");
    canvas.editor.flags.currentColour = 2;  // plain text takes the current colour: green
    canvas.editor.edit.cursor = 1;
    pasteCells(canvas.editor, ClipCells{"xy", {}}, canvas.host);
    EXPECT_EQ(canvas.editor.edit.currentText, "    A C " "xy   BC ");
}

}  // namespace
