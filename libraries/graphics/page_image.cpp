/*
 * Converts page records to Format_Mono images by copying record bytes straight into scan lines,
 * and images back to records by testing each pixel's grey level.
 */
#include "graphics/page_image.h"

#include <algorithm>
#include <cstring>

QList<QRgb> pageColourTable()
{
    return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
}

QImage imageOfRecord(const std::string& record, const GraphicGeometry& geometry)
{
    QImage image(pixelWidth(geometry), geometry.pixelRows, QImage::Format_Mono);
    image.setColorTable(pageColourTable());
    image.fill(0);
    const int width = storedWidth(geometry);
    const size_t bytesPerRow = static_cast<size_t>(rowBytes(geometry));
    // Format_Mono puts the most significant bit first, as the record does, so whole bytes copy
    // unchanged.
    const size_t fullBytes = static_cast<size_t>(width / 8);
    const int bitsInLastByte = width % 8;  // of a byte holding pixels and padding
    // With 1 char the width is 6, there are no full bytes and the mask 0xFC keeps the 6 pixel
    // bits; when the width is a multiple of 8 the mask is unused.
    const uchar pixelBits = static_cast<uchar>(0xFF << (8 - bitsInLastByte));
    for (int y = 0; y < geometry.pixelRows; ++y) {
        const size_t start = static_cast<size_t>(y) * bytesPerRow;
        // A short record ends the copying; the rows after it stay unlit from the fill.
        if (start >= record.size()) break;
        uchar* line = image.scanLine(y);
        std::memcpy(line, record.data() + start, std::min(fullBytes, record.size() - start));
        if (bitsInLastByte != 0 && start + fullBytes < record.size())
            line[fullBytes] = static_cast<uchar>(record[start + fullBytes]) & pixelBits;
    }
    return image;
}

std::string recordOfImage(const QImage& image, const GraphicGeometry& geometry)
{
    const int bytesPerRow = rowBytes(geometry);
    std::string record(static_cast<size_t>(pageBytes(geometry)), '\0');
    const int width = std::min(storedWidth(geometry), image.width());
    const int height = std::min(geometry.pixelRows, image.height());
    for (int y = 0; y < height; ++y) {
        char* row = record.data() + static_cast<size_t>(y) * bytesPerRow;
        // Pixel 9 sets bit 0x40 of row byte 1.
        for (int x = 0; x < width; ++x)
            if (qGray(image.pixel(x, y)) >= 128) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    }
    return record;
}
