#include "graphics/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

QImage readPicture(const QString& path, const GraphicGeometry& geometry, QString& problem)
{
    QFile file(path);
    if (QFileInfo(path).isDir()) {
        problem = "it is a directory";
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
        return {};
    }
    // Read from the file mapped into memory where it can be (a pipe cannot):
    // the JPEG decoder then takes the whole file in place instead of a piece
    // read at a time, which spares it a tenth of its work on a large photo.
    const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), mapped ? file.size() : 0);
    QBuffer buffer(&bytes);
    if (mapped) buffer.open(QIODevice::ReadOnly);
    QImageReader reader(mapped ? static_cast<QIODevice*>(&buffer) : &file, QFileInfo(path).suffix().toLatin1());
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && !size.isEmpty()) {
        // Uniform scaling, so that a quarter turn of the orientation tag does not matter.
        const double enough = 1.5 * std::max(pixelWidth(geometry), geometry.pixelRows);
        const double scale = enough / std::min(size.width(), size.height());
        if (scale < 0.5)
            reader.setScaledSize(QSize(std::max(1, static_cast<int>(std::lround(size.width() * scale))),
                                       std::max(1, static_cast<int>(std::lround(size.height() * scale)))));
    }
    QImage picture = reader.read();
    if (picture.isNull()) problem = reader.errorString();
    return picture;
}
