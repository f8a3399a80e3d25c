/*
 * Tests the size arithmetic of a graphic page given its characters per row and pixel rows: 6
 * pixels a character, bytes a row, bytes a page, and the width actually stored. Row bytes are 6 *
 * chars / 8 rounded half to even, so 10.5 gives 10, 7.5 gives 8 and 4.5 gives 4, and a row may
 * hold fewer pixels than the display has.
 */
#include "graphics/page_geometry.h"

#include <gtest/gtest.h>

namespace {

struct GeometryCase {
    int chars;
    int pixelRows;
    int rowBytes;
    int pageBytes;
    int storedWidth;
};

TEST(GraphicPageGeometry, RowBytesRoundHalfToEven)
{
    // pageBytes is rowBytes * pixelRows, such as 10 * 32 = 320. storedWidth is the smaller of the
    // pixel width and rowBytes * 8: 84 pixels in 80 bits keep 80, and 6 pixels in 8 bits keep 6.
    const GeometryCase cases[] = {
        {16, 16, 12, 192, 96},   // 96 x 16: exact
        {32, 16, 24, 384, 192},  // 192 x 16
        {16, 32, 12, 384, 96},   // 96 x 32
        {13, 32, 10, 320, 78},   // 78 pixels in 80 bits: 2 padding bits
        {21, 32, 16, 512, 126},  // 126 pixels in 128 bits
        {14, 16, 10, 160, 80},   // 84 pixels, 10.5 bytes to even: 80 bits held
        {10, 8, 8, 64, 60},      // 7.5 bytes to even: 8
        {6, 8, 4, 32, 32},       // 4.5 bytes to even: 4, 36 pixels, 32 held
        {1, 8, 1, 8, 6},         // 0.75 bytes: 1
    };
    for (const GeometryCase& c : cases) {
        const GraphicGeometry geometry{c.chars, c.pixelRows};
        EXPECT_EQ(pixelWidth(geometry), 6 * c.chars) << c.chars;
        EXPECT_EQ(rowBytes(geometry), c.rowBytes) << c.chars;
        EXPECT_EQ(pageBytes(geometry), c.pageBytes) << c.chars;
        EXPECT_EQ(storedWidth(geometry), c.storedWidth) << c.chars;
    }
}

TEST(GraphicPageGeometry, DisplaySizeGivesCharactersOfSixPixels)
{
    EXPECT_EQ(geometryOfDisplaySize(96, 16).chars, 16);
    EXPECT_EQ(geometryOfDisplaySize(80, 32).chars, 13);   // 78 rounded up to a multiple of 8
    EXPECT_EQ(geometryOfDisplaySize(128, 32).chars, 21);  // 126 rounded up
    EXPECT_EQ(geometryOfDisplaySize(120, 24).pixelRows, 24);
}

TEST(GraphicPageGeometry, OnlyADisplaysGeometryPasses)
{
    EXPECT_EQ(geometryProblem({16, 16}), "");
    // The upper limits of 32 characters and 128 pixel rows pass, and each message names the value
    // that is out of range.
    EXPECT_EQ(geometryProblem({32, 128}), "");
    EXPECT_EQ(geometryProblem({0, 16}), "a display has 1 to 32 characters per row (6 to 192 pixels), not 0");
    EXPECT_EQ(geometryProblem({33, 16}), "a display has 1 to 32 characters per row (6 to 192 pixels), not 33");
    EXPECT_EQ(geometryProblem({16, 0}), "a display has 1 to 128 pixel rows, not 0");
    EXPECT_EQ(geometryProblem({16, 129}), "a display has 1 to 128 pixel rows, not 129");
}

}  // namespace
