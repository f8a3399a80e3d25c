#pragma once
// A graphic page record as a 1-bit image of the display's pixel size, and back.
// A set bit is a lit pixel. In the image, colour index 1 (white) is lit and 0
// (black) unlit, so that a page saved as PNG shows its lit pixels bright.

#include "graphics/page_geometry.h"

#include <QImage>

#include <string>

// The page as a Format_Mono image, 6 x chars by pixel rows. Bytes missing at
// the end of a short record read as unlit pixels; padding bits are ignored, and
// pixels the record does not hold (see storedWidth) are unlit.
QImage imageOfRecord(const std::string& record, const GraphicGeometry& geometry);

// The page record of an image: a pixel is lit when its grey level is 128 or
// more. The image's top-left part of the page's size counts; where the image is
// smaller the rest is unlit. Padding bits are 0.
std::string recordOfImage(const QImage& image, const GraphicGeometry& geometry);

// Colour index 1 lit (white), 0 unlit (black): the colour table of page images.
QList<QRgb> pageColourTable();
