/*
 * Turns the page file's row bytes into the column bytes DIRECT_OLD displays take, and back, one
 * band of 8 pixel rows at a time; bytes past the end of the input read as zero through bitSet.
 */
#include "varo/legacy/graphic_conversion.h"

namespace {

bool bitSet(const std::string& bytes, size_t index, int bit)
{
    return index < bytes.size() && (static_cast<uint8_t>(bytes[index]) & (1 << bit)) != 0;
}

}  // namespace

std::string rowsToColumns(int16_t bands, int16_t bytesPerRow, const std::string& page)
{
    std::string columns;
    for (int band = 0; band < bands; ++band)
        for (int c = 0; c < bytesPerRow; ++c)
            for (int k = 7; k >= 0; --k) {
                unsigned column = 0;
                for (int r = 0; r < 8; ++r) {
                    // Bit k of row byte c is pixel column 8c + 7 - k, so k runs down to give
                    // columns left to right; band 1, row 2, byte 3 with 4 bytes per row reads
                    // index (8 + 2) x 4 + 3 = 43.
                    size_t rowByte = (static_cast<size_t>(band) * 8 + r) * bytesPerRow + c;
                    if (bitSet(page, rowByte, k)) column |= 1u << r;
                }
                columns += static_cast<char>(column);
            }
    return columns;
}

std::string columnsToRows(int16_t bands, int16_t bytesPerRow, const std::string& page)
{
    std::string rows;
    for (int band = 0; band < bands; ++band) {
        std::string bandRows[8];
        for (int c = 0; c < bytesPerRow; ++c) {
            size_t first = (static_cast<size_t>(band) * bytesPerRow + c) * 8;
            for (int r = 0; r < 8; ++r) {
                unsigned rowByte = 0;
                for (int i = 0; i < 8; ++i)
                    if (bitSet(page, first + i, r)) rowByte |= 0x80u >> i;
                bandRows[r] += static_cast<char>(rowByte);
            }
        }
        for (const std::string& row : bandRows) rows += row;
    }
    return rows;
}
