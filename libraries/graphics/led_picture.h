#pragma once
// Dots drawn the way a sign shows them: each dot a round LED on a dark ground,
// lit red, green or yellow, or unlit.

#include <QImage>

// The LED picture of a dot image at pixelsPerLed pixels a dot (1 to 64; a
// value outside is brought to the nearest end): a Format_RGB32 image of
// pixelsPerLed times the dot image's size. The dot image is a page image
// (Format_Mono, index 1 lit), whose lit dots show red, or a Format_Indexed8
// image whose indices are LedColour values (others show unlit).
QImage ledPicture(const QImage& dots, int pixelsPerLed);
