#include "graphics/dot_font.h"

#include "graphics/dot_text.h"
#include "graphics/page_image.h"
#include "platform/display_charset.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

const GraphicGeometry k96x16{16, 16};

// The dots of a glyph as 8 rows of '#' and '.'.
std::vector<std::string> dotsOf(const DotGlyph& glyph)
{
    std::vector<std::string> rows;
    for (uint8_t bits : glyph.rows) {
        std::string row;
        for (int column = 5; column >= 0; --column) row += (bits >> column & 1) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(DotFont, LetterAIsDrawnAtTheRightDots)
{
    const std::vector<std::string> a = {".###..", "#...#.", "#...#.", "#####.", "#...#.", "#...#.", "#...#.", "......"};
    ASSERT_NE(dotGlyph(U'A'), nullptr);
    EXPECT_EQ(dotsOf(*dotGlyph(U'A')), a);

    // Written into a page at the second character of the second text row.
    QImage page = imageOfRecord("", k96x16);
    drawDotText(page, 6, 8, U"A");
    std::string expected(192, '\0');
    const int bytes[8][2] = {{0x01, 0xC0}, {0x02, 0x20}, {0x02, 0x20}, {0x03, 0xE0},
                             {0x02, 0x20}, {0x02, 0x20}, {0x02, 0x20}, {0x00, 0x00}};
    for (int row = 0; row < 8; ++row) {
        expected[static_cast<size_t>((8 + row) * 12)] = static_cast<char>(bytes[row][0]);
        expected[static_cast<size_t>((8 + row) * 12 + 1)] = static_cast<char>(bytes[row][1]);
    }
    EXPECT_EQ(recordOfImage(page, k96x16), expected);
}

TEST(DotFont, EveryCharacterOfTheDisplaysSetsHasAGlyph)
{
    for (char32_t c = 0x20; c <= 0x7E; ++c) EXPECT_NE(dotGlyph(c), nullptr) << std::hex << c;
    for (char32_t c = 0xA0; c <= 0xFF; ++c) EXPECT_NE(dotGlyph(c), nullptr) << std::hex << c;
    const int16_t greek = 7;
    for (int code = 0xA0; code <= 0xFF; ++code) {
        const char32_t shown = displayCharacter(static_cast<unsigned char>(code), greek);
        EXPECT_NE(dotGlyph(shown), nullptr) << std::hex << code << " " << shown;
    }
}

TEST(DotFont, GlyphsThatShouldDifferDiffer)
{
    // Catches a table whose blocks slipped: every printable ASCII character,
    // and every small Greek letter, has a glyph of its own with dots in it.
    std::set<std::vector<std::string>> ascii, greek;
    for (char32_t c = 0x21; c <= 0x7E; ++c) ascii.insert(dotsOf(*dotGlyph(c)));
    EXPECT_EQ(ascii.size(), 94u);
    for (char32_t c = 0x03B1; c <= 0x03C9; ++c) greek.insert(dotsOf(*dotGlyph(c)));
    EXPECT_EQ(greek.size(), 25u);
    EXPECT_EQ(dotsOf(*dotGlyph(U' ')), std::vector<std::string>(8, "......"));
    EXPECT_NE(dotsOf(*dotGlyph(U'\u03B1')), dotsOf(*dotGlyph(U'\u00E1')));  // alpha is not a with acute
    EXPECT_EQ(dotsOf(*dotGlyph(U'\u0391')), dotsOf(*dotGlyph(U'A')));       // capital alpha is A
}

TEST(DotFont, CharactersWithoutGlyphShowAsABox)
{
    EXPECT_EQ(dotGlyph(U'\u4E00'), nullptr);
    EXPECT_EQ(dotGlyph(U'\x9F'), nullptr);
    const std::vector<std::string> box = {"#####.", "#...#.", "#...#.", "#...#.",
                                          "#...#.", "#...#.", "#####.", "......"};
    EXPECT_EQ(dotsOf(shownGlyph(U'\u4E00')), box);
    EXPECT_EQ(charactersWithoutGlyph(U"a\u4E00b\u4E00\uFFFDc"), U"\u4E00\uFFFD");
    EXPECT_EQ(charactersWithoutGlyph(U"K\u03B1\u03BB\u03B7\u00C4"), U"");
}

TEST(DotText, ReplacesWholeCellsAndLeavesOutWhatFallsOutside)
{
    QImage dots(8, 8, QImage::Format_Indexed8);
    dots.setColorCount(4);
    dots.fill(3);
    drawDotText(dots, -3, 0, U"AA", 2);
    // Columns 0 to 2 show the last three columns of the first A, 3 to 7 the second A's first five.
    const std::string expected[8] = {"#...##", ".#.#..", ".#.#..", "##.###", ".#.#..", ".#.#..", ".#.#..", "......"};
    for (int y = 0; y < 8; ++y) {
        std::string row;
        for (int x = 0; x < 6; ++x) row += dots.pixelIndex(x, y) == 2 ? '#' : dots.pixelIndex(x, y) == 0 ? '.' : '?';
        EXPECT_EQ(row, expected[y]) << y;
    }
}

}  // namespace
