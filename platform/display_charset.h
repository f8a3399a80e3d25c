#pragma once
// The characters the display shows for the bytes of a page.

#include <cstdint>

// The character (a Unicode code point) of a cell's byte. With language 7
// (Greek) the bytes from 160 up are the Greek characters of ISO 8859-7, so 225
// is alpha; positions that set leaves empty, and every byte of the other
// languages, show their Latin-1 character.
char32_t displayCharacter(unsigned char code, int16_t language);
