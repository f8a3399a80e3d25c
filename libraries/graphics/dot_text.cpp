/*
 * Draws text into dot images cell by cell with shownGlyph, and lists the characters the font
 * cannot draw.
 */
#include "graphics/dot_text.h"

#include "graphics/dot_font.h"
#include "graphics/page_geometry.h"

void drawDotText(QImage& dots, int x, int y, const std::u32string& text, int lit)
{
    const QRect inside = dots.rect();
    for (size_t i = 0; i < text.size(); ++i) {
        const DotGlyph& glyph = shownGlyph(text[i]);
        const int left = x + static_cast<int>(i) * kCellWidth;
        // Column 0 takes glyph bit 5 and column 5 takes bit 0; each dot is clipped on its own, so
        // a partly visible character still draws its visible part.
        for (int row = 0; row < kCellHeight; ++row)
            for (int column = 0; column < kCellWidth; ++column)
                if (inside.contains(left + column, y + row))
                    dots.setPixel(left + column, y + row, (glyph.rows[row] >> (kCellWidth - 1 - column) & 1) ? lit : 0);
    }
}

std::u32string charactersWithoutGlyph(const std::u32string& text)
{
    std::u32string missing;
    for (char32_t character : text)
        if (!dotGlyph(character) && missing.find(character) == std::u32string::npos) missing += character;
    return missing;
}
