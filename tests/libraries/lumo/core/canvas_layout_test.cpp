/*
 * Checks the pixel arithmetic that places page slots on the editor canvas: the layout numbers that
 * follow from cell size, canvas size and display shape, the origins and frames of each slot's text
 * area, command field and label, which presses land in which field, how a cell's colour follows
 * the two planes, and the slot label text and Greek character mapping. Every expected value is a
 * fixed pixel count for an 8 x 15 cell, so any change to the layout formulas shows up in these
 * numbers first.
 */
#include "lumo/core/canvas_layout.h"
#include "lumo/core/slot_picture.h"
#include "platform/display_charset.h"

#include <gtest/gtest.h>

namespace {

// DejaVu Sans Mono at 10 points: 8 x 15 pixels; a canvas of 52 x 25 cells.
const CanvasLayout fourBySixteen = canvasLayout(8, 15, 416, 375, 16, 4);

TEST(CanvasLayout, FollowsTheCellSize)
{
    EXPECT_EQ(fourBySixteen.pageSpacing, 76);
    EXPECT_EQ(fourBySixteen.commandOffset, 144);
    EXPECT_EQ(fourBySixteen.originX, 72);
    EXPECT_EQ(fourBySixteen.originY, 13);
    EXPECT_EQ(fourBySixteen.pagesShown, 4);

    // With the same cell and canvas, a 2 x 20 display gets a tighter spacing (46 against 76) and
    // room for 7 slots instead of 4.
    const CanvasLayout twoByTwenty = canvasLayout(8, 15, 416, 375, 20, 2);
    EXPECT_EQ(twoByTwenty.pageSpacing, 46);
    EXPECT_EQ(twoByTwenty.commandOffset, 176);
    EXPECT_EQ(twoByTwenty.originX, 56);
    EXPECT_EQ(twoByTwenty.pagesShown, 7);

    // A canvas only 40 pixels high fits no slot at all, so pagesShown is 0 rather than negative.
    EXPECT_EQ(canvasLayout(8, 15, 416, 40, 16, 4).pagesShown, 0);
}

// The command field's two lines (the command, the slot label) fit between
// the slots of a one-row display as of a two-row one.
TEST(CanvasLayout, AOneRowDisplayLeavesRoomForTheSlotLabel)
{
    // A one-row display gets the same 46-pixel spacing and 7 slots as a two-row one; that spacing
    // is what keeps both command lines clear of the next slot.
    const CanvasLayout oneByTwenty = canvasLayout(8, 15, 416, 375, 20, 1);
    EXPECT_EQ(oneByTwenty.pageSpacing, 46);
    EXPECT_EQ(oneByTwenty.pagesShown, 7);
    const PixelRect command = fieldFrame(oneByTwenty, 0, CanvasField::commandField);
    const PixelRect nextText = fieldFrame(oneByTwenty, 1, CanvasField::textArea);
    EXPECT_LT(command.bottom, nextText.top);
    // The label is one 15-pixel cell high, so its bottom edge must also end above the next slot's
    // text area.
    EXPECT_LT(slotLabelOrigin(oneByTwenty, 0).y + 15, nextText.top);
}

TEST(CanvasLayout, CellsFramesAndLabels)
{
    PixelPoint cell = cellOrigin(fourBySixteen, 1, CanvasField::textArea, 18);
    EXPECT_EQ(cell.x, 80);
    EXPECT_EQ(cell.y, 104);
    cell = cellOrigin(fourBySixteen, 1, CanvasField::commandField, 16);
    EXPECT_EQ(cell.x, 336);
    EXPECT_EQ(cell.y, 89);
    const PixelPoint label = slotLabelOrigin(fourBySixteen, 2);
    EXPECT_EQ(label.x, 216);
    EXPECT_EQ(label.y, 180);

    PixelRect frame = fieldFrame(fourBySixteen, 1, CanvasField::textArea);
    EXPECT_EQ(frame.left, 68);
    EXPECT_EQ(frame.top, 86);
    EXPECT_EQ(frame.right, 204);
    EXPECT_EQ(frame.bottom, 152);
    // The command frame starts to the right of the text frame (212 against 204) and shares its
    // top, but is shorter (bottom 122 against 152).
    frame = fieldFrame(fourBySixteen, 1, CanvasField::commandField);
    EXPECT_EQ(frame.left, 212);
    EXPECT_EQ(frame.top, 86);
    EXPECT_EQ(frame.right, 348);
    EXPECT_EQ(frame.bottom, 122);
}

// One press and the hit it should give; slot and field are only compared when hit is true.
struct HitCase {
    int x, y;
    bool hit;
    int16_t slot;
    CanvasField field;
};

class CanvasHitTest : public testing::TestWithParam<HitCase> {};

TEST_P(CanvasHitTest, APressStrictlyInsideAFieldSelectsIt)
{
    const HitCase& c = GetParam();
    const std::optional<CanvasHit> hit = canvasHit(fourBySixteen, c.x, c.y);
    ASSERT_EQ(hit.has_value(), c.hit) << c.x << "," << c.y;
    if (!c.hit) return;
    EXPECT_EQ(hit->slot, c.slot);
    EXPECT_EQ(hit->field, c.field);
}

// The cases probe the edges: presses on or next to slot 0's text frame near the origin (72, 13),
// the gap between slots 0 and 1, the command field's lower edge at y 42 and 43, a press inside
// slot 3's command field, and one at y 320 that lands in no field.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasHitTest,
    testing::Values(HitCase{73, 14, true, 0, CanvasField::textArea},
                    HitCase{199, 72, true, 0, CanvasField::textArea},
                    HitCase{72, 20, false, 0, CanvasField::textArea},
                    HitCase{200, 20, false, 0, CanvasField::textArea},
                    HitCase{100, 13, false, 0, CanvasField::textArea},
                    HitCase{100, 80, false, 0, CanvasField::textArea},
                    HitCase{100, 90, true, 1, CanvasField::textArea},
                    HitCase{217, 14, true, 0, CanvasField::commandField},
                    HitCase{300, 42, true, 0, CanvasField::commandField},
                    HitCase{300, 43, false, 0, CanvasField::commandField},
                    HitCase{250, 250, true, 3, CanvasField::commandField},
                    HitCase{100, 320, false, 0, CanvasField::textArea}));

struct CellCase {
    bool colour;
    // In a colour page the text holds 2 red-plane characters followed by 2 green-plane characters.
    std::string text;  // a 2 x 1 page: red plane, then green plane in colour
    int index;
    unsigned char code;
    CellColour cellColour;
};

class CanvasCellColour : public testing::TestWithParam<CellCase> {};

TEST_P(CanvasCellColour, FollowsThePlanes)
{
    const CellCase& c = GetParam();
    const PageCell cell = pageCell(c.text, PageGeometry{2, 1, c.colour, 10}, c.index);
    EXPECT_EQ(cell.code, c.code);
    EXPECT_EQ(cell.colour, c.cellColour);
}

// Worked example: "R  G" has red plane "R " and green plane " G", so cell 0 is red 'R' and cell 1
// green 'G'; "YxYx" has 'Y' in both planes at cell 0, which gives yellow; "  x " has blanks in
// both planes at cell 1, which gives blank.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasCellColour,
                         testing::Values(CellCase{false, "A ", 0, 'A', CellColour::red},
                                         CellCase{false, "A ", 1, ' ', CellColour::blank},
                                         CellCase{true, "R  G", 0, 'R', CellColour::red},
                                         CellCase{true, "R  G", 1, 'G', CellColour::green},
                                         CellCase{true, "YxYx", 0, 'Y', CellColour::yellow},
                                         CellCase{true, "  x ", 1, ' ', CellColour::blank}));

TEST(CanvasPicture, SlotLabelAndGreekCharacters)
{
    // The label is "Command pag." followed by the number, padded with spaces to 16 characters;
    // four digits fill it exactly.
    EXPECT_EQ(slotLabel(12), "Command pag.12  ");
    EXPECT_EQ(slotLabel(7), "Command pag.7   ");
    EXPECT_EQ(slotLabel(1234), "Command pag.1234");

    // Language 7 maps the upper codes to Greek letters and signs, while codes such as 210 and 65
    // show as they are; language 2 shows code 225 in the Latin-1 range.
    struct { unsigned char code; int16_t language; char32_t shown; } cases[] = {
        {225, 7, U'\u03B1'}, {193, 7, U'\u0391'}, {211, 7, U'\u03A3'}, {242, 7, U'\u03C2'}, {254, 7, U'\u03CE'},
        {182, 7, U'\u0386'}, {161, 7, U'\u2018'}, {164, 7, U'\u20AC'}, {177, 7, U'\u00B1'}, {160, 7, U'\u00A0'},
        {210, 7, U'\u00D2'}, {65, 7, U'A'},       {225, 2, U'\u00E1'}, {65, 2, U'A'}};
    for (const auto& c : cases) EXPECT_EQ(displayCharacter(c.code, c.language), c.shown) << int(c.code);
}

}  // namespace
