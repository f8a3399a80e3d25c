#pragma once
// Drawing on a page image (Format_Mono, index 1 lit, as imageOfRecord gives
// it): lines, rectangles, filled areas, the whole page inverted or shifted.
// Each drawing sets the dots it covers to `lit` (1) or unlit (0); dots that
// fall outside the image are left out.

#include <QImage>
#include <QPoint>

// A straight line of dots from one end to the other, both ends included.
void drawLine(QImage& page, QPoint from, QPoint to, int lit);

// The outline of the rectangle with these two opposite corners.
void drawRectangle(QImage& page, QPoint corner, QPoint opposite, int lit);

// The area of dots in the same state as the dot at `at` that touch it through
// their sides (not their corners), set to lit. A dot outside the page fills
// nothing.
void fillArea(QImage& page, QPoint at, int lit);

// Every dot lit that was unlit and unlit that was lit.
void invertPage(QImage& page);

// The page moved by dx, dy dots: what moves off the page is lost, and unlit
// dots come in on the other side.
QImage shiftedPage(const QImage& page, int dx, int dy);
