#pragma once
// The drawing of the dot font, as text (read by graphics/dot_font.cpp).

extern const char* const kDotFontTable;
