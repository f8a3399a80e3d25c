#pragma once
// The geometry of a graphic page: 6 pixels per character column, a number of
// pixel rows, and the bytes a page record gives each pixel row.

#include <string>

constexpr int kCellWidth = 6;   // pixels of one character column
constexpr int kCellHeight = 8;  // pixel rows of one text row

struct GraphicGeometry {
    int chars = 0;      // character columns
    int pixelRows = 0;  // pixel rows of the page
};

// The display's pixel width: 6 x chars.
int pixelWidth(const GraphicGeometry& geometry);

// Bytes of one pixel row: 6 x chars / 8, rounded to the nearest whole number
// with a half going to the even neighbour (16 chars give 12, 13 give 10, 14
// give 10).
int rowBytes(const GraphicGeometry& geometry);

// Bytes of one page record: pixel rows x row bytes.
int pageBytes(const GraphicGeometry& geometry);

// Pixels of a row the record holds: the pixel width, or the 8 x row bytes bits
// when the rounding leaves fewer (14 chars: 84 pixels, 80 held). Where a row
// has more bits than pixels, the bits after the last pixel are padding.
int storedWidth(const GraphicGeometry& geometry);

// The geometry of a display of x by y pixels, as Config.ini's [DisplaySize]
// gives them: x / 6 characters (x may be rounded up to a multiple of 8, so 80
// gives 13) and y pixel rows.
GraphicGeometry geometryOfDisplaySize(int x, int y);

// Why no display has this geometry, or "" when one can: 1 to 32 characters,
// 1 to 128 pixel rows.
std::string geometryProblem(const GraphicGeometry& geometry);
