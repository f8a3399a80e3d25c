#pragma once
// The graphic page file: a flat sequence of page records, page n (from 1) at
// byte (n - 1) x page length. A record holds one bit per pixel, pixel rows from
// the top, 8 pixels per byte with the leftmost pixel in the most significant
// bit; each pixel row takes the same whole number of bytes. The displays of
// types 1 to 5 see the same record as a stream of 6-bit cells, one per
// character column and pixel row.

#include "varo/core/settings.h"

#include <cstdint>
#include <string>
#include <vector>

// Bytes of one pixel row: cellWidth x charactersPerRow / 8, rounded with halves to even.
int16_t graphicRowLength(const Settings& settings);

// Bytes of one graphic page: pixelRows x the row length.
int32_t graphicPageLength(const Settings& settings);

// Page (from 1) of pageLength bytes, read with one read; bytes beyond the end of
// the file read as blanks (32). Opening creates a missing file, empty. Returns
// 0 or the file error number (the record is then all blanks).
int readGraphicPage(const std::string& path, int32_t pageLength, int16_t page, std::string& record);

// Writes record as page (from 1) with one write of pageLength bytes, creating a
// missing file; a record of another length is cut or padded with blanks (32),
// so that no other page is touched. Returns 0 or the file error number.
int writeGraphicPage(const std::string& path, int32_t pageLength, int16_t page, const std::string& record);

// The 6-bit cells of a record: every 3 bytes p, q, s give the cells p \ 4,
// 16 x (p Mod 4) + q \ 16, 4 x (q Mod 16) + s \ 64, s Mod 64. Bytes after the
// last whole group of 3 give no cells.
std::vector<uint8_t> unpackCells(const std::string& record);

// The bytes of a stream of cells: every 4 cells w, x, y, z (their low 6 bits)
// give the bytes 4 x w + x \ 16, 16 x (x Mod 16) + y \ 4, 64 x (y Mod 4) + z.
// Cells after the last whole group of 4 give no bytes.
std::string packCells(const std::vector<uint8_t>& cells);
