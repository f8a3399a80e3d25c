/*
 * Turns a decoded picture into a page record in two passes: placedPicture scales and centres it on
 * an RGB32 canvas of the page's pixel size and then reduces each pixel to a grey level, inverting
 * when asked. recordOfPicture hands that grey page to dithering or the threshold and on to
 * recordOfImage.
 */
#include "graphics/picture_to_page.h"

#include "graphics/one_bit.h"
#include "graphics/page_image.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The size the whole picture is scaled to.
QSize scaledSize(QSize picture, QSize page, Placement placement)
{
    if (placement == Placement::Stretch) return page;
    const double across = static_cast<double>(page.width()) / picture.width();
    const double down = static_cast<double>(page.height()) / picture.height();
    // Fit takes the smaller ratio so both sides fit, and Fill takes the larger so both cover: a
    // 400x200 picture on a 200x200 page scales by 0.5 to 200x100 under Fit and by 1 to 400x200
    // under Fill.
    const double scale = placement == Placement::Fit ? std::min(across, down) : std::max(across, down);
    // Each side is rounded and kept at least 1, so a very thin picture never scales to an empty
    // image.
    return {std::max(1, static_cast<int>(std::lround(picture.width() * scale))),
            std::max(1, static_cast<int>(std::lround(picture.height() * scale)))};
}

}  // namespace

QImage placedPicture(const QImage& picture, const GraphicGeometry& geometry, const PictureOptions& options)
{
    const QSize page(pixelWidth(geometry), geometry.pixelRows);
    // The ground is the colour that ends up unlit once inverted or not.
    QImage canvas(page, QImage::Format_RGB32);
    canvas.fill(options.invert ? Qt::white : Qt::black);
    if (!picture.isNull()) {
        const QSize size = scaledSize(picture.size(), page, options.placement);
        const QImage scaled =
            size == picture.size() ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&canvas);
        // Centring halves the leftover space. Under Fill the leftover is negative, so the overhang
        // is split evenly and clipped by the painter; a 400-wide picture on a 200-wide page is
        // drawn from x = -100.
        painter.drawImage(QPoint((page.width() - size.width()) / 2, (page.height() - size.height()) / 2), scaled);
    }
    QImage grey(page, QImage::Format_Grayscale8);
    for (int y = 0; y < page.height(); ++y) {
        const QRgb* colours = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        uchar* levels = grey.scanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            const int level = qGray(colours[x]);
            levels[x] = static_cast<uchar>(options.invert ? 255 - level : level);
        }
    }
    return grey;
}

std::string recordOfPicture(const QImage& picture, const GraphicGeometry& geometry, const PictureOptions& options)
{
    const QImage grey = placedPicture(picture, geometry, options);
    // Dithering ignores options.threshold; only the threshold path uses it.
    return recordOfImage(options.dither ? dithered(grey) : thresholded(grey, options.threshold), geometry);
}
