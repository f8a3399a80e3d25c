#pragma once
// The layout of a text page record: page n (from 1) of a text page file at
// byte (n - 1) x recordLength. A record is the text area (one plane for a
// monochrome display, the red then the green plane for a colour display, each
// rows x chars characters, row by row) followed by the 16-character command
// field. The geometry is not stored in the file.

#include <cstdint>
#include <string>

constexpr int16_t commandFieldLength = 16;

struct PageGeometry {
    int16_t chars = 0;     // characters per row, 1 to 32
    int16_t rows = 0;      // rows per page, 1 to 16
    bool colour = false;   // red/green display
    int16_t maxPages = 0;  // pages the file holds, 1 to 9999
};

// Characters in one plane of the text area: rows x chars.
int16_t pageLength(const PageGeometry& geometry);

// Bytes of one page record: pageLength + 16, or 2 x pageLength + 16 in colour.
int32_t recordLength(const PageGeometry& geometry);

// The byte at which the record of page starts: (page - 1) x recordLength.
int64_t recordOffset(const PageGeometry& geometry, int16_t page);

// The record as the editor shows it from the bytes read for it: recordLength
// characters, codes below 32 as blanks, blanks where no byte was read.
std::string shownRecord(const std::string& bytes, const PageGeometry& geometry);
