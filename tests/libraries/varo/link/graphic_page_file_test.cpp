/*
 * Tests the graphic page file. It covers how many bytes a pixel row and a page take for a
 * display's characters per row and pixel rows, and how three bytes pack four 6-bit cells and back.
 * It also covers how fixed-length pages are read and written at their place in the file. Short or
 * missing files read as blanks, and failures come back as file error numbers.
 */
#include "varo/link/graphic_page_file.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace {

Settings geometry(int16_t chars, int16_t pixelRows)
{
    Settings settings;
    settings.charactersPerRow = chars;
    settings.pixelRows = pixelRows;
    return settings;
}

std::string bytes(std::initializer_list<int> values)
{
    std::string result;
    for (int v : values) result += static_cast<char>(v);
    return result;
}

TEST(GraphicPageFile, RowLengthIsSixPixelsPerCharacterInWholeBytes)
{
    // Six pixels per character gives chars × 6 / 8 bytes, with a half rounded to the even number.
    // So 10 gives 7.5 → 8, 14 gives 10.5 → 10, and 9 gives 6.75 → 7.
    const std::pair<int16_t, int16_t> cases[] = {
        {16, 12}, {20, 15}, {24, 18}, {28, 21}, {32, 24},  // types 1 to 5: exact
        {10, 8},   // 7.5 goes up to the even 8
        {14, 10},  // 10.5 goes down to the even 10
        {9, 7},    // 6.75
        {3, 2},    // 2.25
    };
    for (auto [chars, length] : cases) EXPECT_EQ(graphicRowLength(geometry(chars, 16)), length) << chars;
}

TEST(GraphicPageFile, PageLengthIsPixelRowsTimesRowLength)
{
    EXPECT_EQ(graphicPageLength(geometry(16, 16)), 192);  // 96 x 16
    EXPECT_EQ(graphicPageLength(geometry(32, 16)), 384);  // 192 x 16
    EXPECT_EQ(graphicPageLength(geometry(16, 32)), 384);  // 96 x 32
    EXPECT_EQ(graphicPageLength(geometry(10, 7)), 56);
}

struct CellCase {
    std::string bytes;
    std::vector<uint8_t> cells;
};

TEST(GraphicPageFile, ThreeBytesAreFourCellsBothWays)
{
    // Cells are taken six bits at a time from the high end. 4, 32, 196 are 00000100 00100000
    // 11000100, which split into 000001 000010 000011 000100, that is 1, 2, 3, 4.
    const CellCase cases[] = {
        {bytes({0xFC, 0x00, 0x3F}), {63, 0, 0, 63}},  // leftmost and rightmost 6 of 24 pixels
        {bytes({4, 32, 196}), {1, 2, 3, 4}},
        {bytes({0, 0, 0}), {0, 0, 0, 0}},
        {bytes({0xFF, 0xFF, 0xFF}), {63, 63, 63, 63}},
        {bytes({32, 32, 32}), {8, 2, 0, 32}},
        {bytes({4, 32, 196, 0xFC, 0x00, 0x3F}), {1, 2, 3, 4, 63, 0, 0, 63}},
        {"", {}},
    };
    for (const CellCase& c : cases) {
        EXPECT_EQ(unpackCells(c.bytes), c.cells);
        EXPECT_EQ(packCells(c.cells), c.bytes);
    }
}

TEST(GraphicPageFile, PackingKeepsTheLowSixBitsOfACell)
{
    // Bits above the low six are dropped, so 65, 66, 131, 196 pack like 1, 2, 3, 4.
    EXPECT_EQ(packCells({64 + 1, 64 + 2, 128 + 3, 192 + 4}), bytes({4, 32, 196}));
}

TEST(GraphicPageFile, IncompleteGroupsGiveNothing)
{
    EXPECT_EQ(unpackCells(bytes({4, 32, 196, 7, 7})), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(packCells({1, 2, 3, 4, 5, 6}), bytes({4, 32, 196}));
}

TEST(GraphicPageFile, ABlankPageUnpacksToRepeatedCells)
{
    std::vector<uint8_t> expected;
    for (int i = 0; i < 64; ++i) expected.insert(expected.end(), {8, 2, 0, 32});
    // A blank is 0x20, so every three blanks unpack to 8, 2, 0, 32.
    EXPECT_EQ(unpackCells(std::string(192, ' ')), expected);
}

TEST(GraphicPageFile, CellSeventeenOf96x16IsTheFirstCellOfTheSecondPixelRow)
{
    std::string record(192, '\0');
    // At 12 bytes a row, 12 bytes are 16 cells, so the 17th cell opens row 1.
    record[12] = static_cast<char>(0xFC);  // row 1 starts at byte 12
    const std::vector<uint8_t> cells = unpackCells(record);
    ASSERT_EQ(cells.size(), 256u);
    for (size_t k = 1; k <= cells.size(); ++k) EXPECT_EQ(cells[k - 1], k == 17 ? 63 : 0) << k;
}

TEST(GraphicPageFile, PageThreeOf96x16LiesAtBytes384To575)
{
    TempDir dir;
    const std::string path = dir.file("grafiche.rdr");
    std::string original;
    for (int i = 0; i < 10 * 192; ++i) original += static_cast<char>(i * 7);
    writeFileBytes(path, original);

    std::string page3;
    for (int i = 0; i < 192; ++i) page3 += static_cast<char>(255 - i);
    // Page n starts at (n − 1) × length, so page 3 of 192 starts at 384.
    ASSERT_EQ(writeGraphicPage(path, 192, 3, page3), 0);
    std::string expected = original;
    expected.replace(384, 192, page3);
    EXPECT_EQ(readFileBytes(path), expected);  // pages 1-2 and 4-10 byte for byte

    std::string record;
    EXPECT_EQ(readGraphicPage(path, 192, 3, record), 0);
    EXPECT_EQ(record, page3);
    EXPECT_EQ(readGraphicPage(path, 192, 4, record), 0);
    EXPECT_EQ(record, original.substr(576, 192));
}

TEST(GraphicPageFile, BytesBeyondTheEndReadAsBlanks)
{
    TempDir dir;
    const std::string path = dir.file("grafiche.rdr");
    writeFileBytes(path, std::string(192 + 100, 'g'));
    std::string record;
    EXPECT_EQ(readGraphicPage(path, 192, 2, record), 0);
    // Page 2 starts at 192 and finds only 100 bytes, so the other 92 read as blanks. Page 9 lies
    // wholly beyond the end.
    EXPECT_EQ(record, std::string(100, 'g') + std::string(92, ' '));
    EXPECT_EQ(readGraphicPage(path, 192, 9, record), 0);
    EXPECT_EQ(record, std::string(192, ' '));
}

TEST(GraphicPageFile, ReadingAMissingFileCreatesItEmpty)
{
    TempDir dir;
    std::string record;
    EXPECT_EQ(readGraphicPage(dir.file("new.rdr"), 192, 1, record), 0);
    EXPECT_EQ(record, std::string(192, ' '));
    EXPECT_EQ(readFileBytes(dir.file("new.rdr")), "");
}

TEST(GraphicPageFile, WritingPastTheEndExtendsTheFile)
{
    TempDir dir;
    const std::string path = dir.file("grafiche.rdr");
    ASSERT_EQ(writeGraphicPage(path, 6, 2, "abcdef"), 0);
    // Page 2 of length 6 starts at byte 6, and the gap before it is filled with zero bytes.
    EXPECT_EQ(readFileBytes(path), std::string(6, '\0') + "abcdef");
}

TEST(GraphicPageFile, ARecordOfAnotherLengthTouchesNoOtherPage)
{
    TempDir dir;
    const std::string path = dir.file("grafiche.rdr");
    writeFileBytes(path, std::string(18, 'o'));
    ASSERT_EQ(writeGraphicPage(path, 6, 1, "much too long"), 0);
    ASSERT_EQ(writeGraphicPage(path, 6, 2, "ab"), 0);
    // A record is cut, or padded with blanks, to the page length, so page 3 keeps its bytes.
    EXPECT_EQ(readFileBytes(path), "much t" "ab    " "oooooo");
}

TEST(GraphicPageFile, FailuresGiveTheFileErrorNumber)
{
    TempDir dir;
    std::string record = "stale";
    // A directory as the path gives 75, and the failed read still blanks the record. A missing
    // directory gives 76, and writing page 0 gives 63.
    EXPECT_EQ(readGraphicPage(dir.path(), 6, 1, record), 75);
    EXPECT_EQ(record, std::string(6, ' '));
    EXPECT_EQ(readGraphicPage(dir.file("no/such.rdr"), 6, 1, record), 76);
    EXPECT_EQ(writeGraphicPage(dir.path(), 6, 1, "abcdef"), 75);
    EXPECT_EQ(writeGraphicPage(dir.file("g.rdr"), 6, 0, "abcdef"), 63);
}

}  // namespace
