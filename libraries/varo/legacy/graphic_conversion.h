#pragma once
// Graphic pages of DIRECT_OLD displays travel as pixel columns: bands of 8
// pixel rows, one byte per pixel column with bit 0 the band's top pixel. The
// graphic page file keeps pixel rows, leftmost pixel in the high bit.

#include <cstdint>
#include <string>

// Row bytes of bands x 8 rows of bytesPerRow bytes to column bytes.
std::string rowsToColumns(int16_t bands, int16_t bytesPerRow, const std::string& page);

// The exact inverse of rowsToColumns.
std::string columnsToRows(int16_t bands, int16_t bytesPerRow, const std::string& page);
