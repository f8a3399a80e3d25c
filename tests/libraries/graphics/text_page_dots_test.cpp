#include "graphics/text_page_dots.h"

#include "graphics/dot_font.h"
#include "graphics/led_colour.h"

#include <gtest/gtest.h>

namespace {

const int16_t kLatin = 2;
const int16_t kGreek = 7;

// The dots of the cell at (column, row) as 8 rows: '.' unlit, else the digit of the LED colour.
std::vector<std::string> cellDots(const QImage& dots, int column, int row)
{
    std::vector<std::string> rows;
    for (int y = 0; y < 8; ++y) {
        std::string line;
        for (int x = 0; x < 6; ++x) {
            const int state = dots.pixelIndex(column * 6 + x, row * 8 + y);
            line += state == LedUnlit ? '.' : static_cast<char>('0' + state);
        }
        rows.push_back(line);
    }
    return rows;
}

// A glyph's dots in one colour, as cellDots shows them.
std::vector<std::string> glyphDots(char32_t character, LedColour colour)
{
    std::vector<std::string> rows;
    for (uint8_t bits : shownGlyph(character).rows) {
        std::string line;
        for (int column = 5; column >= 0; --column)
            line += (bits >> column & 1) ? static_cast<char>('0' + colour) : '.';
        rows.push_back(line);
    }
    return rows;
}

TEST(TextPageDots, ColourPlanesGiveRedGreenAndYellowCells)
{
    // 4 characters, 1 row: red plane "A CD", green plane " BC ".
    const TextPageShape shape{4, 1, true};
    const QImage dots = textPageDots("A CD BC " + std::string(16, ' '), shape, kLatin);
    ASSERT_EQ(dots.size(), QSize(24, 8));
    ASSERT_EQ(dots.format(), QImage::Format_Indexed8);
    EXPECT_EQ(cellDots(dots, 0, 0), glyphDots(U'A', LedRed));
    EXPECT_EQ(cellDots(dots, 1, 0), glyphDots(U'B', LedGreen));
    EXPECT_EQ(cellDots(dots, 2, 0), glyphDots(U'C', LedYellow));
    EXPECT_EQ(cellDots(dots, 3, 0), glyphDots(U'D', LedRed));
}

TEST(TextPageDots, MonochromePagesAreRedRowByRow)
{
    const TextPageShape shape{3, 2, false};
    const QImage dots = textPageDots(std::string("ab") + '\t' + "xyz", shape, kLatin);
    ASSERT_EQ(dots.size(), QSize(18, 16));
    EXPECT_EQ(cellDots(dots, 1, 0), glyphDots(U'b', LedRed));
    EXPECT_EQ(cellDots(dots, 2, 0), glyphDots(U' ', LedRed));  // a code below 32 shows blank
    EXPECT_EQ(cellDots(dots, 0, 1), glyphDots(U'x', LedRed));
    EXPECT_EQ(cellDots(textPageDots("a", shape, kLatin), 2, 1), glyphDots(U' ', LedRed));  // short record
}

TEST(TextPageDots, GreekLanguageShowsTheGreekCharacterSet)
{
    const TextPageShape shape{2, 1, false};
    const std::string record = "\xE1\xC4";
    EXPECT_EQ(cellDots(textPageDots(record, shape, kGreek), 0, 0), glyphDots(U'\u03B1', LedRed));  // alpha
    EXPECT_EQ(cellDots(textPageDots(record, shape, kGreek), 1, 0), glyphDots(U'\u0394', LedRed));  // capital delta
    EXPECT_EQ(cellDots(textPageDots(record, shape, kLatin), 0, 0), glyphDots(U'\u00E1', LedRed));  // a with acute
}

}  // namespace
