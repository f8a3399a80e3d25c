/*
 * Drawing primitives for page images; each writes through setDot or checks valid() itself, so any
 * coordinates are accepted.
 */
#include "graphics/page_drawing.h"

#include <cstdlib>
#include <vector>

namespace {

void setDot(QImage& page, int x, int y, int lit)
{
    if (page.valid(x, y)) page.setPixel(x, y, static_cast<uint>(lit));
}

}  // namespace

void drawLine(QImage& page, QPoint from, QPoint to, int lit)
{
    // Bresenham: one dot per step along the longer axis.
    const int dx = std::abs(to.x() - from.x()), dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1, stepY = from.y() < to.y() ? 1 : -1;
    int x = from.x(), y = from.y();
    // From (0,0) to (3,1) the error starts at 2 and the dots are (0,0), (1,0), (2,1), (3,1); on a
    // diagonal both axes step in one pass.
    int error = dx + dy;
    for (;;) {
        setDot(page, x, y, lit);
        // The loop ends on reaching the far end, not on leaving the page, so ends off the page
        // still work.
        if (x == to.x() && y == to.y()) return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void drawRectangle(QImage& page, QPoint corner, QPoint opposite, int lit)
{
    const QPoint topRight(opposite.x(), corner.y()), bottomLeft(corner.x(), opposite.y());
    drawLine(page, corner, topRight, lit);
    drawLine(page, topRight, opposite, lit);
    drawLine(page, opposite, bottomLeft, lit);
    drawLine(page, bottomLeft, corner, lit);
}

void fillArea(QImage& page, QPoint at, int lit)
{
    if (!page.valid(at)) return;
    const int state = page.pixelIndex(at);
    // Without this return the fill would not end, since filled dots would still match state.
    if (state == lit) return;
    // An explicit stack instead of recursion; a dot may be pushed more than once and is skipped
    // once it no longer matches.
    std::vector<QPoint> waiting{at};
    while (!waiting.empty()) {
        const QPoint dot = waiting.back();
        waiting.pop_back();
        if (!page.valid(dot) || page.pixelIndex(dot) != state) continue;
        page.setPixel(dot, static_cast<uint>(lit));
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            waiting.push_back(dot + step);
    }
}

void invertPage(QImage& page)
{
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) page.setPixel(x, y, page.pixelIndex(x, y) == 1 ? 0u : 1u);
}

QImage shiftedPage(const QImage& page, int dx, int dy)
{
    QImage shifted(page.size(), page.format());
    shifted.setColorTable(page.colorTable());
    shifted.fill(0);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelIndex(x, y) == 1) setDot(shifted, x + dx, y + dy, 1);
    return shifted;
}
