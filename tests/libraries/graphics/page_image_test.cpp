/*
 * Tests the conversion between a page record and a one-bit page image. A record holds rows of
 * bytes, with a row's first pixel in the top bit of its first byte. imageOfRecord reads a record
 * into a Format_Mono image of the display's pixel size, and recordOfImage packs an image back into
 * a record. With default options, recordOfPicture must agree with it on pictures that are already
 * black and white. Padding bits are written as 0 and ignored when read, and a round trip through
 * PNG gives back the same bytes.
 */
#include "graphics/page_image.h"

#include "graphics/picture_to_page.h"
#include "tests/libraries/graphics/test_pictures.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

const GraphicGeometry k96x16{16, 16};

// The record with the given bytes set, every other byte 0.
std::string recordWith(const GraphicGeometry& geometry, const std::vector<std::pair<int, int>>& bytes)
{
    std::string record(static_cast<size_t>(pageBytes(geometry)), '\0');
    // An offset counts from the start of the record: byte b of row y is at y * rowBytes + b.
    for (const auto& [offset, value] : bytes) record[static_cast<size_t>(offset)] = static_cast<char>(value);
    return record;
}

// The record of each row: the same row bytes over and over.
std::string repeatedRows(const GraphicGeometry& geometry, const std::string& evenRow, const std::string& oddRow)
{
    std::string record;
    // Rows 0, 2, 4 and on take evenRow; each row string must be rowBytes long for the result to be
    // a whole page.
    for (int y = 0; y < geometry.pixelRows; ++y) record += y % 2 == 0 ? evenRow : oddRow;
    return record;
}

TEST(PageImage, KnownPicturesGiveKnownRecords)
{
    // In the checkerboard, row 0 lights the even x, which is 0xAA, and row 1 lights the odd x,
    // which is 0x55. For the corners, x 0 is 0x80 of byte 0, x 95 is 0x01 of byte 11, and row 15
    // starts at 15 * 12 = 180. x 13 of row 1 is in byte 12 + 1, five bits down from the top,
    // giving 0x04.
    const struct {
        const char* name;
        QImage picture;
        std::string record;
    } cases[] = {
        {"checkerboard", litPicture(96, 16, [](int x, int y) { return (x + y) % 2 == 0; }),
         repeatedRows(k96x16, std::string(12, '\xAA'), std::string(12, '\x55'))},
        {"corners", litPicture(96, 16, [](int x, int y) { return (x == 0 || x == 95) && (y == 0 || y == 15); }),
         recordWith(k96x16, {{0, 0x80}, {11, 0x01}, {180, 0x80}, {191, 0x01}})},
        {"one pixel in row 1 at x 13", litPicture(96, 16, [](int x, int y) { return x == 13 && y == 1; }),
         recordWith(k96x16, {{13, 0x04}})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(recordOfImage(c.picture, k96x16), c.record) << c.name;
        EXPECT_EQ(recordOfPicture(c.picture, k96x16, PictureOptions{}), c.record) << c.name;
        // Reading a record into an image and packing it again must give back the same bytes.
        EXPECT_EQ(recordOfImage(imageOfRecord(c.record, k96x16), k96x16), c.record) << c.name;
    }
}

TEST(PageImage, PageImageIsOneBitAtTheDisplaysSize)
{
    const QImage image = imageOfRecord(recordWith(k96x16, {{0, 0x80}}), k96x16);
    EXPECT_EQ(image.format(), QImage::Format_Mono);
    EXPECT_EQ(image.size(), QSize(96, 16));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));
}

TEST(PageImage, PaddingBitsAreWrittenZeroAndIgnoredWhenRead)
{
    // 13 characters: 78 pixels in 10 bytes, the last 2 bits of a row padding.
    const GraphicGeometry thirteen{13, 8};
    const QImage allLit = litPicture(78, 8, [](int, int) { return true; });
    // 78 lit pixels fill 9 bytes and the top 6 bits of the tenth, 0xFC, with the 2 padding bits
    // left 0.
    EXPECT_EQ(recordOfImage(allLit, thirteen), repeatedRows(thirteen, std::string(9, '\xFF') + '\xFC',
                                                             std::string(9, '\xFF') + '\xFC'));
    const QImage lastColumn = litPicture(78, 8, [](int x, int) { return x == 77; });
    // Byte 9 holds pixels 72 to 79, so pixel 77 is its bit 0x04.
    const std::string lastColumnRow = std::string(9, '\0') + '\x04';
    EXPECT_EQ(recordOfImage(lastColumn, thirteen), repeatedRows(thirteen, lastColumnRow, lastColumnRow));

    // Every bit is set, padding included, yet the image read back packs the same as the all-lit
    // picture.
    const std::string paddingSet(80, '\xFF');
    const QImage read = imageOfRecord(paddingSet, thirteen);
    EXPECT_EQ(read.size(), QSize(78, 8));
    EXPECT_EQ(recordOfImage(read, thirteen), recordOfImage(allLit, thirteen));
}

TEST(PageImage, FourteenCharactersKeepEightyOfTheirEightyFourPixels)
{
    // 6 x 14 / 8 = 10.5 rounds to 10 bytes: a row holds 80 of the 84 pixels.
    const GraphicGeometry fourteen{14, 8};
    const QImage allLit = litPicture(84, 8, [](int, int) { return true; });
    // Only 80 of the 84 pixels fit, so a row is 10 bytes of 0xFF and pixels 80 to 83 are dropped.
    EXPECT_EQ(recordOfImage(allLit, fourteen), std::string(80, '\xFF'));
    const QImage read = imageOfRecord(std::string(80, '\xFF'), fourteen);
    EXPECT_EQ(read.size(), QSize(84, 8));
    for (int x = 0; x < 84; ++x) EXPECT_EQ(read.pixelIndex(x, 7), x < 80 ? 1 : 0) << x;
}

TEST(PageImage, ShortRecordsAndSmallImagesLeaveTheRestUnlit)
{
    // A record of 12 bytes fills only row 0, and the rows it does not reach stay unlit.
    const QImage fromShort = imageOfRecord(std::string(12, '\xFF'), k96x16);
    EXPECT_EQ(fromShort.pixelIndex(95, 0), 1);
    EXPECT_EQ(fromShort.pixelIndex(0, 1), 0);
    EXPECT_EQ(recordOfImage(litPicture(8, 1, [](int, int) { return true; }), k96x16), recordWith(k96x16, {{0, 0xFF}}));
}

// The display catalogue: the models of the demo Config.ini's display table,
// characters per row and pixel rows (8 per text row).
TEST(PageImage, RecordToPngToRecordIsExactForEveryCatalogueGeometry)
{
    const struct {
        const char* model;
        GraphicGeometry geometry;
    } catalogue[] = {
        {"Mono 2R16C", {16, 16}},  {"Mono 2R20C", {20, 16}},  {"Mono 2R24C", {24, 16}},  {"Mono 2R28C", {28, 16}},
        {"Mono 2R32C", {32, 16}},  {"Mono 4R16C", {16, 32}},  {"Mono 4R20C", {20, 32}},  {"Mono 4R24C", {24, 32}},
        {"Mono 4R32C", {32, 32}},  {"Mono 8R16C", {16, 64}},  {"Mono 8R20C", {20, 64}},  {"Mono 8R24C", {24, 64}},
        {"Color 2R16C", {16, 32}}, {"Color 4R16C", {16, 64}}, {"Mono 4R21C", {21, 32}},  {"Mono 3R16C", {16, 24}},
        {"Mono 4R13C", {13, 32}},  {"Mono 3R13C", {13, 24}},  {"Mono 2R16CD", {16, 16}},
    };
    unsigned seed = 1;
    for (const auto& entry : catalogue) {
        const std::string record = randomRecord(entry.geometry, seed++);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        // Saving to a QBuffer keeps the PNG in memory, and the checks below require it to come
        // back one bit deep with the same record.
        ASSERT_TRUE(imageOfRecord(record, entry.geometry).save(&png, "PNG")) << entry.model;
        const QImage read = QImage::fromData(png.data(), "PNG");
        EXPECT_EQ(read.depth(), 1) << entry.model;
        EXPECT_EQ(recordOfImage(read, entry.geometry), record) << entry.model;
        EXPECT_EQ(recordOfPicture(read, entry.geometry, PictureOptions{}), record) << entry.model;
    }
}

}  // namespace
