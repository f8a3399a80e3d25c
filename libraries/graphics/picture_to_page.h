#pragma once
// A picture of any size made into a graphic page: placed on the page, made
// grey, and turned into lit and unlit pixels. Bright parts light the pixels;
// invert lights the dark ones instead.

#include "graphics/page_geometry.h"

#include <QImage>

#include <string>

enum class Placement {
    Fit,      // the whole picture, aspect kept, centred; the rest of the page unlit
    Fill,     // the page covered, aspect kept, centred; what overhangs is cut off
    Stretch,  // the picture scaled to the page's width and height
};

struct PictureOptions {
    Placement placement = Placement::Fit;
    bool dither = false;  // Floyd-Steinberg dithering instead of the threshold
    int threshold = 128;  // grey level (0 to 255) from which a pixel is lit
    bool invert = false;  // dark parts light, bright parts stay unlit
};

// The picture on a page of the geometry's pixel size, as grey levels
// (Format_Grayscale8) in which 255 is fully lit: scaled smoothly, placed, laid
// on an unlit ground (transparent parts and the margins of Fit stay unlit,
// inverted or not), and inverted when asked.
QImage placedPicture(const QImage& picture, const GraphicGeometry& geometry, const PictureOptions& options);

// The page record of the picture.
std::string recordOfPicture(const QImage& picture, const GraphicGeometry& geometry, const PictureOptions& options);
