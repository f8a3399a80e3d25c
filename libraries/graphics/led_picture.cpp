/*
 * Renders a dot image as a grid of LED squares: one square per state is painted once, then copied
 * row by row into the picture for each dot.
 */
#include "graphics/led_picture.h"

#include "graphics/led_colour.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int kLargestLed = 64;
constexpr double kLedShare = 0.75;  // the LED's diameter in its square; the rest is the dark gap

QColor ledColour(int state)
{
    switch (state) {
    case LedRed: return QColor(255, 40, 24);
    case LedGreen: return QColor(40, 240, 56);
    case LedYellow: return QColor(255, 200, 24);
    // An unlit LED gets a dim colour so that it still shows against the darker ground.
    default: return QColor(48, 40, 40);
    }
}

// One square of the picture per LED state: a round LED on the dark ground.
std::array<QImage, 4> ledSquares(int size)
{
    std::array<QImage, 4> squares;
    for (int state = LedUnlit; state <= LedYellow; ++state) {
        QImage& square = squares[static_cast<size_t>(state)];
        square = QImage(size, size, QImage::Format_RGB32);
        // Below 3 pixels no circle fits, so the square is the LED colour throughout.
        if (size < 3) {
            square.fill(ledColour(state));
            continue;
        }
        square.fill(QColor(12, 12, 12));
        QPainter painter(&square);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ledColour(state));
        // With size 8 the margin is 1 pixel and the LED 6 pixels across.
        const double margin = size * (1 - kLedShare) / 2;
        painter.drawEllipse(QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
    }
    return squares;
}

}  // namespace

QImage ledPicture(const QImage& dots, int pixelsPerLed)
{
    const int size = std::clamp(pixelsPerLed, 1, kLargestLed);
    const std::array<QImage, 4> squares = ledSquares(size);
    QImage picture(dots.width() * size, dots.height() * size, QImage::Format_RGB32);
    // Format_RGB32 has 4 bytes a pixel, so one square row is size x 4 bytes and dot x starts x
    // times that into the picture row.
    const size_t squareRowBytes = static_cast<size_t>(size) * sizeof(QRgb);
    for (int y = 0; y < dots.height(); ++y) {
        for (int x = 0; x < dots.width(); ++x) {
            // In a Format_Mono page image a lit dot is index 1, which equals LedRed, so lit pages
            // show red without any conversion.
            const int state = dots.pixelIndex(x, y);
            const bool known = state >= LedUnlit && state <= LedYellow;
            const QImage& square = squares[static_cast<size_t>(known ? state : LedUnlit)];
            for (int row = 0; row < size; ++row)
                std::memcpy(picture.scanLine(y * size + row) + x * squareRowBytes, square.constScanLine(row),
                            squareRowBytes);
        }
    }
    return picture;
}
