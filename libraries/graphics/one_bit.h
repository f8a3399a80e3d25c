#pragma once
// Grey pictures to lit and unlit pixels: a threshold, or Floyd-Steinberg
// error diffusion.

#include <QImage>

// A Format_Mono page image (index 1 lit) of a Format_Grayscale8 picture: a
// pixel is lit when its grey level is threshold or more.
QImage thresholded(const QImage& grey, int threshold);

// The same by Floyd-Steinberg dithering: each pixel is lit from grey level 128
// on, and the difference between its level (with the error it received) and
// the level shown goes on to its neighbours: 7/16 to the right, 3/16 below
// left, 5/16 below, 1/16 below right. The share of lit pixels in an area
// follows its grey level.
QImage dithered(const QImage& grey);
