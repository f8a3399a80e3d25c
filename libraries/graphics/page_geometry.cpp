/*
 * Derives pixel width, row bytes, page length and held width from a geometry, and checks a
 * geometry against the limits of 32 characters and 128 pixel rows.
 */
#include "graphics/page_geometry.h"

#include "platform/number_text.h"

#include <algorithm>

namespace {

constexpr int kMostChars = 32;
// 16 text rows of 8 pixel rows each.
constexpr int kMostPixelRows = 16 * kCellHeight;

}  // namespace

int pixelWidth(const GraphicGeometry& geometry)
{
    return kCellWidth * geometry.chars;
}

int rowBytes(const GraphicGeometry& geometry)
{
    // 1 char is 6 pixels, 0.75 bytes, rounding to 1 with 2 padding bits; 10 chars give 7.5, which
    // goes to 8.
    return static_cast<int>(roundHalfEven(pixelWidth(geometry) / 8.0));
}

int pageBytes(const GraphicGeometry& geometry)
{
    return geometry.pixelRows * rowBytes(geometry);
}

int storedWidth(const GraphicGeometry& geometry)
{
    return std::min(pixelWidth(geometry), 8 * rowBytes(geometry));
}

GraphicGeometry geometryOfDisplaySize(int x, int y)
{
    return {x / kCellWidth, y};
}

std::string geometryProblem(const GraphicGeometry& geometry)
{
    if (geometry.chars < 1 || geometry.chars > kMostChars)
        return "a display has 1 to " + std::to_string(kMostChars) + " characters per row (6 to " +
               std::to_string(kMostChars * kCellWidth) + " pixels), not " + std::to_string(geometry.chars);
    if (geometry.pixelRows < 1 || geometry.pixelRows > kMostPixelRows)
        return "a display has 1 to " + std::to_string(kMostPixelRows) + " pixel rows, not " +
               std::to_string(geometry.pixelRows);
    return "";
}
