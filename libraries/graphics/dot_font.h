#pragma once
// The display's dot font: one glyph of 6 x 8 dots per character, for the
// printable ASCII characters, Latin-1 from 0xA0 to 0xFF and the Greek letters
// and other characters of ISO 8859-7. Capitals are 7 dots high with the last
// dot column and the bottom dot row left free, so that neighbouring cells and
// text rows keep a gap.

#include <cstdint>

struct DotGlyph {
    uint8_t rows[8] = {};  // top row first; bit 5 is the leftmost dot, bit 0 the rightmost
};

// The glyph of a character (a Unicode code point), or nullptr when the font
// has none.
const DotGlyph* dotGlyph(char32_t character);

// The glyph of a character, or a hollow box for a character without one.
const DotGlyph& shownGlyph(char32_t character);
