#pragma once
// Number and text conventions shared by both programs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
long long roundHalfEven(double value);

// The decimal number at the start of a text (leading blanks skipped, an optional
// sign, digits, an optional fraction), rounded half to even; 0 when the text does
// not start with a number. Huge values saturate far outside the 16-bit range.
long long leadingNumber(std::string_view text);

// The value as a 16-bit signed field, or nothing when it does not fit.
std::optional<int16_t> toInt16(long long value);

// The text without leading and trailing blanks and tabs.
std::string trimBlanks(std::string_view text);
// The same part of the text, without a copy.
std::string_view blanksTrimmed(std::string_view text);

// ASCII letters folded to lower case; other bytes unchanged.
std::string lowerAscii(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

// True for a minus sign followed by digits only ("-1"): an argument that a
// command-line parser takes for short options, though it was meant as a number.
bool isNegativeNumber(std::string_view text);
