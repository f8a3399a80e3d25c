/*
 * Tests how pictures become page records. recordOfPicture places a picture by Fit, Stretch or
 * Fill, makes each dot lit or unlit by a threshold or by dithering, and can invert; transparent
 * parts and margins stay unlit. readPicture loads a picture file; on failure it returns a null
 * image and fills its problem string. Results are read back through imageOfRecord as rows of '#'
 * and '.'.
 */
#include "graphics/picture_to_page.h"

#include "graphics/page_image.h"
#include "graphics/picture_file.h"
#include "tests/libraries/graphics/test_pictures.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <thread>

namespace {

const GraphicGeometry k96x16{16, 16};
const GraphicGeometry k192x32{32, 32};

// The lit pixels of row y of a record, as '#' and '.'.
std::string litRow(const std::string& record, const GraphicGeometry& geometry, int y)
{
    const QImage image = imageOfRecord(record, geometry);
    std::string row;
    for (int x = 0; x < image.width(); ++x) row += image.pixelIndex(x, y) ? '#' : '.';
    return row;
}

// A row of 96 pixels lit from first to last.
std::string litFromTo(int first, int last, int width = 96)
{
    // Both ends are included, and width defaults to the 96 of a 96 x 16 page.
    std::string row(static_cast<size_t>(width), '.');
    for (int x = first; x <= last; ++x) row[static_cast<size_t>(x)] = '#';
    return row;
}

TEST(PictureToPage, PlacementFitsFillsOrStretches)
{
    // 32 x 16 on a 96 x 16 page; lit in its top 4 rows, left 16 columns.
    const QImage picture = litPicture(32, 16, [](int x, int y) { return x < 16 && y < 4; });
    // Fit keeps the scale, since the 16 rows already fill the page, and centres the picture at (96
    // - 32) / 2 = 32. Stretch scales the width 3 times and the height once. Fill scales both by 3,
    // so the lit top 12 rows fall outside the middle 16.
    const struct {
        Placement placement;
        std::string topRows;  // rows 0 to 3; the others stay unlit
    } cases[] = {
        {Placement::Fit, litFromTo(32, 47)},      // unscaled, centred across
        {Placement::Stretch, litFromTo(0, 47)},   // three times as wide
        {Placement::Fill, std::string(96, '.')},  // three times as large, the middle third of the rows shown
    };
    for (const auto& c : cases) {
        PictureOptions options;
        options.placement = c.placement;
        const std::string record = recordOfPicture(picture, k96x16, options);
        // Rows 4 to 15 are expected unlit in every placement.
        for (int y = 0; y < 16; ++y)
            EXPECT_EQ(litRow(record, k96x16, y), y < 4 ? c.topRows : std::string(96, '.'))
                << static_cast<int>(c.placement) << " row " << y;
    }
}

TEST(PictureToPage, LargePhotoIsScaledDownAndCentred)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(Qt::white);
    // Fit: 4000 x 3000 into 192 x 32 is 43 x 32 (42.67 rounded), centred from x 74.
    std::string record = recordOfPicture(photo, k192x32, PictureOptions{});
    // Rows 0 and 31 are both lit, so the scaled height fills all 32 rows.
    for (int y : {0, 31}) EXPECT_EQ(litRow(record, k192x32, y), litFromTo(74, 116, 192)) << y;

    // Fill: 192 x 144, cut to the middle 32 rows; the white left half covers 96 columns.
    QImage halves = litPicture(4000, 3000, [](int x, int) { return x < 2000; });
    PictureOptions fill;
    fill.placement = Placement::Fill;
    record = recordOfPicture(halves, k192x32, fill);
    // Rows 0 and 31 of the page are rows 56 and 87 of the 144 scaled rows, since (144 - 32) / 2 =
    // 56.
    for (int y : {0, 31}) EXPECT_EQ(litRow(record, k192x32, y), litFromTo(0, 95, 192)) << y;
}

TEST(PictureToPage, ThresholdAndInvert)
{
    // A dot is lit when its level is at least the threshold: 100 lights at 100 but not at 101, and
    // 255 lights at 255 but 254 does not. Invert swaps lit and unlit.
    const struct {
        int level;
        int threshold;
        bool invert;
        bool lit;
    } cases[] = {
        {100, 128, false, false}, {100, 100, false, true}, {100, 101, false, false}, {0, 0, false, true},
        {255, 255, false, true},  {254, 255, false, false}, {100, 128, true, true},   {200, 128, true, false},
    };
    for (const auto& c : cases) {
        PictureOptions options;
        options.threshold = c.threshold;
        options.invert = c.invert;
        const QImage picture = greyPicture(96, 16, [&](int, int) { return c.level; });
        const std::string record = recordOfPicture(picture, k96x16, options);
        EXPECT_EQ(record, std::string(192, c.lit ? '\xFF' : '\0')) << c.level << " " << c.threshold << " " << c.invert;
    }
}

TEST(PictureToPage, TransparentPartsAndMarginsStayUnlitInvertedOrNot)
{
    // A fully transparent picture stays blank even when inverted.
    QImage transparent(96, 16, QImage::Format_ARGB32);
    transparent.fill(qRgba(255, 255, 255, 0));
    // The black 32 x 16 picture is centred at columns 32 to 63, which light only when inverted;
    // the margins at 0 to 31 and 64 to 95 stay unlit in both cases.
    QImage black(32, 16, QImage::Format_RGB32);
    black.fill(Qt::black);
    for (bool invert : {false, true}) {
        PictureOptions options;
        options.invert = invert;
        EXPECT_EQ(recordOfPicture(transparent, k96x16, options), std::string(192, '\0')) << invert;
        const std::string record = recordOfPicture(black, k96x16, options);
        EXPECT_EQ(litRow(record, k96x16, 8), invert ? litFromTo(32, 63) : std::string(96, '.')) << invert;
    }
}

TEST(PictureToPage, DitheredGreyRampLightsMoreAsItGetsBrighter)
{
    // Eight bands of 12 columns, from black to white, on a 96 x 32 page.
    const GraphicGeometry geometry{16, 32};
    // Band b has level b * 255 / 7, from 0 up to 255, and each band is 12 x 32 = 384 dots.
    const QImage ramp = greyPicture(96, 32, [](int x, int) { return (x / 12) * 255 / 7; });
    PictureOptions options;
    options.dither = true;
    const QImage page = imageOfRecord(recordOfPicture(ramp, geometry, options), geometry);
    std::vector<int> litInBand(8, 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 96; ++x) litInBand[static_cast<size_t>(x / 12)] += page.pixelIndex(x, y);
    EXPECT_EQ(litInBand.front(), 0);
    EXPECT_EQ(litInBand.back(), 12 * 32);
    for (size_t band = 1; band < 8; ++band) {
        EXPECT_GT(litInBand[band], litInBand[band - 1]) << band;
        // Each band lights more dots than the one before, and its lit share is within 0.05 of b /
        // 7.
        EXPECT_NEAR(litInBand[band] / 384.0, band / 7.0, 0.05) << band;
    }
}

TEST(PictureFile, ReadsTheCommonFormats)
{
    // The left 48 pixels of a row are 6 bytes of 0xFF, followed by 6 bytes of 0.
    const std::string leftHalfLit = std::string(6, '\xFF') + std::string(6, '\0');
    std::string expected;
    for (int y = 0; y < 16; ++y) expected += leftHalfLit;
    TempDir dir;
    const QImage halves = litPicture(96, 16, [](int x, int) { return x < 48; });
    // Even JPEG, which is lossy, must give back the exact record after thresholding.
    for (const char* format : {"png", "jpg", "bmp"}) {
        const QString path = QString::fromStdString(dir.file(std::string("halves.") + format));
        ASSERT_TRUE(halves.save(path)) << format;
        QString problem;
        const QImage read = readPicture(path, k96x16, problem);
        ASSERT_FALSE(read.isNull()) << format << " " << problem.toStdString();
        EXPECT_EQ(recordOfPicture(read, k96x16, PictureOptions{}), expected) << format;
    }
    QString problem;
    const QImage gif = readPicture(TEST_FIXTURES "/halves_96x16.gif", k96x16, problem);
    ASSERT_FALSE(gif.isNull()) << problem.toStdString();
    EXPECT_EQ(recordOfPicture(gif, k96x16, PictureOptions{}), expected);
}

TEST(PictureFile, LargePictureIsDecodedSmallerButLargeEnough)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.file("large.jpg"));
    ASSERT_TRUE(litPicture(2000, 1500, [](int x, int) { return x < 1000; }).save(path));
    QString problem;
    const QImage read = readPicture(path, k192x32, problem);
    ASSERT_FALSE(read.isNull()) << problem.toStdString();
    // The decoded picture is narrower than the file, yet at least 192 * 3 / 2 = 288 rows tall.
    EXPECT_LT(read.width(), 2000);
    EXPECT_GE(read.height(), 192 * 3 / 2);
    PictureOptions fill;
    fill.placement = Placement::Fill;
    // Fill scales the 4:3 picture to 192 columns, so its lit left half covers columns 0 to 95 in
    // row 16.
    EXPECT_EQ(litRow(recordOfPicture(read, k192x32, fill), k192x32, 16), litFromTo(0, 95, 192));
}

// A file is read mapped into memory where it can be; a pipe, which cannot be
// mapped, gives the same picture read as it comes.
TEST(PictureFile, APipeReadsAsTheFile)
{
    TempDir dir;
    const std::string file = dir.file("large.jpg");
    ASSERT_TRUE(litPicture(2000, 1500, [](int x, int y) { return (x / 100 + y / 100) % 2 == 0; })
                    .save(QString::fromStdString(file)));
    const std::string pipe = dir.file("pipe.jpg");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for writing blocks until a reader opens it, so the copy runs on its own
    // thread while readPicture reads.
    std::thread writer([&] {
        std::ifstream in(file, std::ios::binary);
        std::ofstream(pipe, std::ios::binary) << in.rdbuf();
    });
    QString pipeProblem;
    const QImage fromPipe = readPicture(QString::fromStdString(pipe), k192x32, pipeProblem);
    // The join comes after the read, because the writer can only finish once the pipe has been
    // read.
    writer.join();
    QString fileProblem;
    const QImage fromFile = readPicture(QString::fromStdString(file), k192x32, fileProblem);
    ASSERT_FALSE(fromFile.isNull()) << fileProblem.toStdString();
    ASSERT_FALSE(fromPipe.isNull()) << pipeProblem.toStdString();
    EXPECT_EQ(fromPipe, fromFile);
}

TEST(PictureFile, WhatIsNoPictureSaysWhy)
{
    TempDir dir;
    writeFileBytes(dir.file("notes.png"), "not a picture\n");
    writeFileBytes(dir.file("empty.jpg"), "");
    for (const std::string& path : {dir.file("notes.png"), dir.file("empty.jpg"), dir.file("missing.png")}) {
        QString problem;
        EXPECT_TRUE(readPicture(QString::fromStdString(path), k96x16, problem).isNull()) << path;
        EXPECT_FALSE(problem.isEmpty()) << path;
    }
}

TEST(PictureFile, AFileThatCannotBeOpenedGivesTheSystemsReason)
{
    TempDir dir;
    // A missing file gives the system's message for its error, and a directory gives a fixed
    // phrase.
    const std::pair<std::string, QString> cases[] = {
        {dir.file("missing.png"), "No such file or directory"},
        {dir.path(), "it is a directory"},
    };
    for (const auto& [path, reason] : cases) {
        QString problem;
        EXPECT_TRUE(readPicture(QString::fromStdString(path), k96x16, problem).isNull()) << path;
        EXPECT_EQ(problem, reason) << path;
    }
}

}  // namespace
