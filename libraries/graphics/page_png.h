#pragma once
// Dots written as a PNG file.

#include <QImage>

#include <string>

// Writes the dots as a PNG file, replacing it in one step: a page image
// (Format_Mono) as a 1-bit picture at scale pixels a dot, or with led any dot
// image drawn as the sign's LEDs at scale pixels an LED (see ledPicture). ""
// on success, else what is wrong; the file is then unchanged.
std::string writeDotsPng(const std::string& path, const QImage& dots, int scale, bool led);
