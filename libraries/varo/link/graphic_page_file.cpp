/*
 * Locates, reads and writes fixed-length page records in a flat file, and converts a record
 * between its bytes and the 6-bit cells the displays exchange. The row and page lengths are worked
 * out from Settings. The page length then fixes every page's byte offset, so reading and writing a
 * file must use the same length. unpackCells and packCells undo each other for whole groups of 3
 * bytes and 4 cells.
 */
#include "varo/link/graphic_page_file.h"

#include "platform/byte_file.h"
#include "platform/number_text.h"

namespace {

// Page 1 starts at byte 0, and page 3 of 192-byte pages starts at byte 384. The 64-bit product
// keeps a large page number times a long page from overflowing.
int64_t pageOffset(int32_t pageLength, int16_t page)
{
    return (static_cast<int64_t>(page) - 1) * pageLength;
}

}  // namespace

int16_t graphicRowLength(const Settings& settings)
{
    // Example: cellWidth 6 and 16 characters per row give 96 / 8 = 12 bytes; 6 x 13 = 78 gives
    // 9.75, which rounds to 10.
    return static_cast<int16_t>(roundHalfEven(settings.cellWidth * settings.charactersPerRow / 8.0));
}

int32_t graphicPageLength(const Settings& settings)
{
    // Example: 16 pixel rows of 12 bytes make a 192-byte page.
    return settings.pixelRows * graphicRowLength(settings);
}

int readGraphicPage(const std::string& path, int32_t pageLength, int16_t page, std::string& record)
{
    // The record is filled with blanks first, so it always has pageLength bytes, and anything the
    // read does not deliver stays blank.
    record.assign(static_cast<size_t>(pageLength), ' ');
    int error = createFileIfMissing(path);
    std::string bytes;
    if (error == 0) error = readBytesAt(path, pageOffset(pageLength, page), record.size(), bytes);
    // Only the bytes actually read replace blanks; when the read is skipped, bytes is empty and
    // the record stays all blanks.
    record.replace(0, bytes.size(), bytes);
    return error;
}

int writeGraphicPage(const std::string& path, int32_t pageLength, int16_t page, const std::string& record)
{
    std::string bytes = record;
    // Example: a 10-byte record with pageLength 12 gets two trailing blanks; a 14-byte one loses
    // its last two.
    bytes.resize(static_cast<size_t>(pageLength), ' ');
    return writeBytesAt(path, pageOffset(pageLength, page), bytes);
}

std::vector<uint8_t> unpackCells(const std::string& record)
{
    std::vector<uint8_t> cells;
    // Example: bytes 255, 0, 0 give the cells 63, 48, 0, 0; a trailing byte or two is ignored.
    for (size_t i = 0; i + 3 <= record.size(); i += 3) {
        const unsigned p = static_cast<unsigned char>(record[i]);
        const unsigned q = static_cast<unsigned char>(record[i + 1]);
        const unsigned s = static_cast<unsigned char>(record[i + 2]);
        cells.push_back(static_cast<uint8_t>(p / 4));
        cells.push_back(static_cast<uint8_t>(16 * (p % 4) + q / 16));
        cells.push_back(static_cast<uint8_t>(4 * (q % 16) + s / 64));
        cells.push_back(static_cast<uint8_t>(s % 64));
    }
    return cells;
}

std::string packCells(const std::vector<uint8_t>& cells)
{
    std::string bytes;
    // Example: the cells 63, 48, 0, 0 give back the bytes 255, 0, 0, the reverse of unpackCells.
    for (size_t i = 0; i + 4 <= cells.size(); i += 4) {
        // Keeping only the low 6 bits stops a cell above 63 from spilling into its neighbour's
        // bits.
        const unsigned w = cells[i] % 64u, x = cells[i + 1] % 64u, y = cells[i + 2] % 64u, z = cells[i + 3] % 64u;
        bytes += static_cast<char>(4 * w + x / 16);
        bytes += static_cast<char>(16 * (x % 16) + y / 4);
        bytes += static_cast<char>(64 * (y % 4) + z);
    }
    return bytes;
}
