/*
 * Draws on sign dot images, one byte per dot holding an LED state, by working on scanlines
 * directly. It makes blank pages and red graphic pages, draws text at normal and double height,
 * and pastes one image into another. It also unlights, inverts and rotates rows, and merges two
 * images. The paste and row operations clip to the image, so callers may pass positions partly off
 * it.
 */
#include "player/dot_drawing.h"

#include "graphics/dot_text.h"
#include "graphics/led_colour.h"
#include "graphics/page_image.h"
#include "graphics/text_page_dots.h"

#include <algorithm>
#include <cstring>

namespace {

// The rows of [top, top + height) that lie inside the image.
std::pair<int, int> rowsInside(const QImage& dots, int top, int height)
{
    // The range is clipped to [0, height) and is empty when first >= end: top -3 and height 8 in a
    // 16-row image give rows 0 to 4.
    return {std::max(top, 0), std::min(top + height, dots.height())};
}

}  // namespace

QImage unlitDots(int chars, int rows)
{
    // textPageDots of an empty text gives every dot unlit at that size.
    return textPageDots(std::string(), TextPageShape{chars, rows, false}, 0);  // a blank page's dots
}

QImage graphicDots(const std::string& record, const GraphicGeometry& geometry)
{
    const QImage page = imageOfRecord(record, geometry);
    // Cell rows are rounded up, so a partial last cell still has dots: 20 pixel rows with 8-row
    // cells give 3 cells and 24 dot rows.
    QImage dots = unlitDots(geometry.chars, (geometry.pixelRows + kCellHeight - 1) / kCellHeight);
    for (int y = 0; y < page.height(); ++y) {
        const uchar* bits = page.constScanLine(y);
        uchar* line = dots.scanLine(y);
        for (int x = 0; x < page.width(); ++x)
            if (bits[x / 8] >> (7 - x % 8) & 1) line[x] = LedRed;
    }
    return dots;
}

void drawDots(QImage& dots, int x, int y, const std::u32string& text, bool big, int colour)
{
    if (text.empty()) return;
    if (!big) {
        drawDotText(dots, x, y, text, colour);
        return;
    }
    // The text is drawn one cell high into a two-cell scratch image, doubled over both cells, then
    // pasted, which leaves the clipping to pasteDots.
    QImage tall = unlitDots(static_cast<int>(text.size()), 2);
    drawDotText(tall, 0, 0, text, colour);
    doubleRows(tall, 0);
    pasteDots(dots, tall, x, y);
}

void pasteDots(QImage& dots, const QImage& from, int x, int y)
{
    // Columns are clipped to both images, and left - x is the offset into from.
    const int left = std::max(x, 0), right = std::min(x + from.width(), dots.width());
    if (left >= right) return;
    const auto [first, end] = rowsInside(dots, y, from.height());
    for (int row = first; row < end; ++row)
        std::memcpy(dots.scanLine(row) + left, from.constScanLine(row - y) + (left - x), static_cast<size_t>(right - left));
}

void unlightRows(QImage& dots, int top, int height)
{
    const auto [first, end] = rowsInside(dots, top, height);
    for (int row = first; row < end; ++row) std::memset(dots.scanLine(row), LedUnlit, static_cast<size_t>(dots.width()));
}

void invertRows(QImage& dots, int top, int height, int colour)
{
    const auto [first, end] = rowsInside(dots, top, height);
    for (int row = first; row < end; ++row) {
        uchar* line = dots.scanLine(row);
        for (int x = 0; x < dots.width(); ++x) line[x] = static_cast<uchar>(line[x] == LedUnlit ? colour : LedUnlit);
    }
}

void rotateRows(QImage& dots, int top, int height, int shift)
{
    const int width = dots.width();
    if (width == 0) return;
    // shift is reduced into 0 to width - 1, so negative shifts rotate right: width 10 and shift -3
    // give 7.
    const int left = ((shift % width) + width) % width;
    const auto [first, end] = rowsInside(dots, top, height);
    for (int row = first; row < end; ++row) {
        uchar* line = dots.scanLine(row);
        // std::rotate makes line[left] the first dot, which moves the dots left.
        std::rotate(line, line + left, line + width);
    }
}

void doubleRows(QImage& dots, int top)
{
    // Rows go from the bottom up, so each source row is read before it is overwritten. Row y takes
    // row y / 2: row 15 takes row 7, and rows 0 and 1 take row 0.
    for (int y = 2 * kCellHeight - 1; y >= 0; --y) {
        const int to = top + y, from = top + y / 2;
        // Target rows outside the image are skipped.
        if (to < 0 || to >= dots.height() || from < 0) continue;
        std::memmove(dots.scanLine(to), dots.constScanLine(from), static_cast<size_t>(dots.width()));
    }
}

bool isUnlit(const QImage& dots)
{
    for (int y = 0; y < dots.height(); ++y) {
        const uchar* line = dots.constScanLine(y);
        // Any dot that is not LedUnlit counts as lit.
        if (std::any_of(line, line + dots.width(), [](uchar state) { return state != LedUnlit; })) return false;
    }
    return true;
}

QImage litInEither(const QImage& a, const QImage& b)
{
    // The result starts as a copy of a, so a's lit dots keep their colour. b fills only a's unlit
    // dots, over the overlap of the two sizes.
    QImage both = a;
    for (int y = 0; y < both.height() && y < b.height(); ++y) {
        uchar* line = both.scanLine(y);
        const uchar* other = b.constScanLine(y);
        for (int x = 0; x < both.width() && x < b.width(); ++x)
            if (line[x] == LedUnlit) line[x] = other[x];
    }
    return both;
}
