#pragma once
// The characters the display shows for the bytes of a page.

#include <cstdint>
#include <optional>

// The character (a Unicode code point) of a cell's byte. With language 7
// (Greek) the bytes from 160 up are the Greek characters of ISO 8859-7, so 225
// is alpha; positions that set leaves empty, and every byte of the other
// languages, show their Latin-1 character.
char32_t displayCharacter(unsigned char code, int16_t language);

// The byte a character typed on a Greek keyboard layout is stored as, with
// language 7 (Greek): the Greek letters and accented letters U+0386 to U+03CE
// give their ISO 8859-7 byte (alpha 225). Nothing for any other character, or
// with another language.
std::optional<unsigned char> typedGreekByte(char32_t character, int16_t language);
