/*
 * Scales the dots to a picture, encodes it as PNG in memory, and writes the bytes with
 * writeFileAtomically so the file is replaced whole.
 */
#include "graphics/page_png.h"

#include "graphics/led_picture.h"
#include "platform/atomic_file.h"
#include "platform/file_problem.h"

#include <QBuffer>

std::string writeDotsPng(const std::string& path, const QImage& dots, int scale, bool led)
{
    // The fast transformation repeats each dot as a block without blending, keeping the dots
    // sharp.
    const QImage picture = led ? ledPicture(dots, scale)
                               : dots.scaled(dots.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                     .convertToFormat(QImage::Format_Mono);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    const int error = writeFileAtomically(path, png.data().toStdString());
    if (error != 0) return path + " cannot be written: " + fileErrorReason(path, error);
    return "";
}
