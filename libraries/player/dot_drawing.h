#pragma once
// Drawing on the dots of a sign: Format_Indexed8 images whose indices are
// LedColour values, 6 x 8 dots a character cell.

#include "graphics/page_geometry.h"

#include <QImage>

#include <string>

// Unlit dots of chars x rows character cells.
QImage unlitDots(int chars, int rows);

// A graphic page record as dots: lit pixels red.
QImage graphicDots(const std::string& record, const GraphicGeometry& geometry);

// Text in the dot font, lit dots in colour, from the top-left dot (x, y); big
// draws it twice as high. Dots outside the image are left out.
void drawDots(QImage& dots, int x, int y, const std::u32string& text, bool big, int colour);

// The dots of from put into dots with from's top-left at (x, y), unlit dots
// included; what falls outside is left out.
void pasteDots(QImage& dots, const QImage& from, int x, int y);

// Pixel rows top to top + height - 1 (those inside the image):
void unlightRows(QImage& dots, int top, int height);             // all unlit
void invertRows(QImage& dots, int top, int height, int colour);  // unlit dots lit in colour, lit ones unlit
void rotateRows(QImage& dots, int top, int height, int shift);   // moved shift columns left, round the edge
// Pixel rows top to top + 7 drawn twice as high over top to top + 15.
void doubleRows(QImage& dots, int top);

// True when every dot is unlit.
bool isUnlit(const QImage& dots);

// Lit where either is lit (a's colour first); both of one size.
QImage litInEither(const QImage& a, const QImage& b);
