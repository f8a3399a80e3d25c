/*
 * Turns Format_Grayscale8 pictures into Format_Mono page images, each starting from an all-unlit
 * image of the same size.
 */
#include "graphics/one_bit.h"

#include "graphics/page_image.h"

#include <algorithm>
#include <vector>

namespace {

QImage blankPageImage(const QImage& grey)
{
    QImage image(grey.size(), QImage::Format_Mono);
    image.setColorTable(pageColourTable());
    image.fill(0);
    return image;
}

}  // namespace

QImage thresholded(const QImage& grey, int threshold)
{
    QImage image = blankPageImage(grey);
    for (int y = 0; y < grey.height(); ++y) {
        // The scan line is read as one byte per pixel, which holds for Format_Grayscale8.
        const uchar* levels = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            if (levels[x] >= threshold) image.setPixel(x, y, 1);
    }
    return image;
}

QImage dithered(const QImage& grey)
{
    QImage image = blankPageImage(grey);
    const int width = grey.width();
    // The error received by this row and the next, with a spare cell at each end.
    std::vector<int> here(static_cast<size_t>(width) + 2, 0), below(here.size(), 0);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* levels = grey.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            // Errors are kept 16 times too large so the weights stay whole; index x + 1 is pixel
            // x. A level of 100 shows unlit and passes 700 to the right, which adds 43 there.
            const int level = levels[x] + here[x + 1] / 16;
            const int shown = level >= 128 ? 255 : 0;
            if (shown != 0) image.setPixel(x, y, 1);
            const int error = level - shown;
            here[x + 2] += 7 * error;
            below[x] += 3 * error;
            below[x + 1] += 5 * error;
            below[x + 2] += error;
        }
        // The next row's errors become this row's, and the buffer is cleared for the row after it.
        here.swap(below);
        std::fill(below.begin(), below.end(), 0);
    }
    return image;
}
