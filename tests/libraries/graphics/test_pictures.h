#pragma once
// Pictures and records the graphics tests build from rules.

#include "graphics/page_geometry.h"

#include <QImage>

#include <functional>
#include <random>
#include <string>

// An opaque RGB picture whose pixel (x, y) has the grey level the rule gives.
inline QImage greyPicture(int width, int height, const std::function<int(int, int)>& level)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(level(x, y), level(x, y), level(x, y)));
    return picture;
}

// A picture whose pixels are white where the rule holds and black elsewhere.
inline QImage litPicture(int width, int height, const std::function<bool(int, int)>& lit)
{
    return greyPicture(width, height, [&](int x, int y) { return lit(x, y) ? 255 : 0; });
}

// A page record of random bytes, with the padding bits after a row's last pixel 0.
inline std::string randomRecord(const GraphicGeometry& geometry, unsigned seed)
{
    std::mt19937 random(seed);
    std::string record(static_cast<size_t>(pageBytes(geometry)), '\0');
    for (char& byte : record) byte = static_cast<char>(random() & 0xFF);
    const int bitsInLastByte = storedWidth(geometry) - 8 * (rowBytes(geometry) - 1);
    for (int y = 0; y < geometry.pixelRows; ++y) {
        char& last = record[static_cast<size_t>((y + 1) * rowBytes(geometry) - 1)];
        last = static_cast<char>(last & (0xFF << (8 - bitsInLastByte)));
    }
    return record;
}
