/*
 * Tests that ledPicture draws each dot of a page or indexed image as a square of the given size,
 * holding a round LED in the dot's colour on a dark ground. A size of 0 gives 1 pixel a dot, and
 * 1000 gives 64.
 */
#include "graphics/led_picture.h"

#include "graphics/led_colour.h"
#include "graphics/page_image.h"

#include <gtest/gtest.h>

namespace {

TEST(LedPicture, EachDotIsARoundLedOnADarkGround)
{
    // A 96 x 16 page with one pixel lit at (2, 1).
    std::string record(192, '\0');
    // Row 1 starts at byte 12, and 0x20 is the third bit from the top, so pixel (2, 1) is lit.
    record[12] = '\x20';
    const QImage page = imageOfRecord(record, {16, 16});
    const QImage picture = ledPicture(page, 8);
    ASSERT_EQ(picture.size(), QSize(768, 128));
    // Each dot covers an 8 x 8 square, so dot (2, 1) has its centre at (20, 12).
    const QRgb litCentre = picture.pixel(2 * 8 + 4, 1 * 8 + 4);
    const QRgb unlitCentre = picture.pixel(3 * 8 + 4, 1 * 8 + 4);
    const QRgb gap = picture.pixel(2 * 8, 1 * 8);
    EXPECT_EQ(litCentre, qRgb(255, 40, 24));  // a monochrome page is red
    EXPECT_EQ(unlitCentre, qRgb(48, 40, 40));
    EXPECT_LT(qGray(gap), 16);
    EXPECT_EQ(picture.pixel(2 * 8, 1 * 8 + 4), gap) << "the round LED leaves its square's edge dark";
}

TEST(LedPicture, IndexedDotsShowTheirLedColours)
{
    QImage dots(4, 1, QImage::Format_Indexed8);
    dots.setColorCount(4);
    for (int x = 0; x < 4; ++x) dots.setPixel(x, 0, static_cast<uint>(x));
    // Index 0 shows as an unlit dot does and index 1 as a lit monochrome dot does.
    const QRgb expected[4] = {qRgb(48, 40, 40), qRgb(255, 40, 24), qRgb(40, 240, 56), qRgb(255, 200, 24)};
    for (int size : {1, 2, 6}) {
        const QImage picture = ledPicture(dots, size);
        ASSERT_EQ(picture.size(), QSize(4 * size, size)) << size;
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(picture.pixel(x * size + size / 2, size / 2), expected[x]) << size << " " << x;
    }
    EXPECT_EQ(ledPicture(dots, 0).size(), QSize(4, 1));
    EXPECT_EQ(ledPicture(dots, 1000).size(), QSize(4 * 64, 64));
}

}  // namespace
