#pragma once
// Writing text into a dot image (a page image or the dots of a text page) with
// the dot font.

#include <QImage>

#include <string>

// Writes the characters side by side, 6 x 8 dots each, the first with its top
// left dot at (x, y). Each character's cell is replaced: its lit dots get
// colour index `lit`, the others index 0. Dots outside the image are left out;
// a character without a glyph shows as a hollow box. The image is Format_Mono
// (lit 1) or Format_Indexed8.
void drawDotText(QImage& dots, int x, int y, const std::u32string& text, int lit = 1);

// The characters of text that have no glyph in the dot font, each once, in the
// order they first appear.
std::u32string charactersWithoutGlyph(const std::u32string& text);
