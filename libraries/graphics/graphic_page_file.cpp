/*
 * Treats the graphic page file as one string of fixed-length page records: reading checks that the
 * length is whole pages, the page functions cut, pad, insert or erase records at (page - 1) x
 * pageBytes, and writing replaces the file atomically. Page numbers count from 1.
 */
#include "graphics/graphic_page_file.h"

#include "graphics/page_image.h"
#include "platform/atomic_file.h"
#include "platform/file_problem.h"

#include <QFile>

#include <algorithm>

namespace {

size_t pageOffset(const GraphicGeometry& geometry, int page)
{
    // Page 3 at 192 bytes a page (16 chars, 16 rows) starts at byte 384.
    return static_cast<size_t>(page - 1) * static_cast<size_t>(pageBytes(geometry));
}

}  // namespace

std::string readGraphicPageFile(const std::string& path, const GraphicGeometry& geometry, std::string& bytes)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return path + " cannot be read: " + file.errorString().toStdString();
    const QByteArray content = file.readAll();
    // A read error after opening is reported too, so a partly read file is not accepted.
    if (file.error() != QFileDevice::NoError)
        return path + " cannot be read: " + file.errorString().toStdString();
    const int length = pageBytes(geometry);
    // With 192-byte pages a 400-byte file leaves 16 bytes over and is refused; an empty file
    // passes as zero pages. bytes is set only on success.
    if (content.size() % length != 0)
        return path + " is " + std::to_string(content.size()) + " bytes long, not a whole number of pages of " +
               std::to_string(length) + " bytes (" + std::to_string(pixelWidth(geometry)) + " x " +
               std::to_string(geometry.pixelRows) + " pixels)";
    bytes = content.toStdString();
    return "";
}

std::string writeGraphicPageFile(const std::string& path, const std::string& bytes)
{
    const int error = writeFileAtomically(path, bytes);
    if (error == 0) return "";
    return path + " cannot be written: " + fileErrorReason(path, error) + "; it is unchanged";
}

int pageCount(const std::string& bytes, const GraphicGeometry& geometry)
{
    return static_cast<int>(bytes.size() / static_cast<size_t>(pageBytes(geometry)));
}

std::string pageRecord(const std::string& bytes, const GraphicGeometry& geometry, int page)
{
    const size_t offset = pageOffset(geometry, page);
    std::string record = offset < bytes.size() ? bytes.substr(offset, static_cast<size_t>(pageBytes(geometry))) : "";
    // A partial last page or a page past the end is padded with zero bytes, which are unlit
    // pixels.
    record.resize(static_cast<size_t>(pageBytes(geometry)), '\0');
    return record;
}

void putPageRecord(std::string& bytes, const GraphicGeometry& geometry, int page, const std::string& record)
{
    const size_t length = static_cast<size_t>(pageBytes(geometry));
    const size_t offset = pageOffset(geometry, page);
    // Writing page 5 into a 2-page file first adds pages 3 and 4 as zeros.
    if (bytes.size() < offset + length) bytes.resize(offset + length, '\0');
    std::string whole = record.substr(0, length);
    whole.resize(length, '\0');
    bytes.replace(offset, length, whole);
}

void insertPageRecord(std::string& bytes, const GraphicGeometry& geometry, int page, const std::string& record)
{
    const size_t length = static_cast<size_t>(pageBytes(geometry));
    const size_t offset = pageOffset(geometry, page);
    // Only the gap before the page is padded; the record itself is inserted, moving the later
    // bytes on.
    if (bytes.size() < offset) bytes.resize(offset, '\0');
    std::string whole = record.substr(0, length);
    whole.resize(length, '\0');
    bytes.insert(offset, whole);
}

void removePageRecord(std::string& bytes, const GraphicGeometry& geometry, int page)
{
    const size_t length = static_cast<size_t>(pageBytes(geometry));
    const size_t offset = pageOffset(geometry, page);
    // A partial last page fails this test and stays.
    if (offset + length <= bytes.size()) bytes.erase(offset, length);
}

bool isBlankPage(const std::string& record, const GraphicGeometry& geometry)
{
    const QImage image = imageOfRecord(record, geometry);
    // Going through the image drops the padding bits, so a record lit only in padding counts as
    // blank.
    const int pixelBytes = (image.width() + 7) / 8;  // a scan line's alignment bytes after them hold anything
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        if (std::any_of(line, line + pixelBytes, [](uchar byte) { return byte != 0; })) return false;
    }
    return true;
}
