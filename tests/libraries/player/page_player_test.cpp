// The player's frames at chosen times, on a sign held in memory and a fixed
// clock: flashing, scanning, rotation, an animation, the date and the time,
// the schedule's choice of pages, and edits made while playing.

#include "graphics/dot_text.h"
#include "graphics/led_colour.h"
#include "graphics/page_image.h"
#include "player/dot_drawing.h"
#include "player/page_player.h"
#include "player/preview_timing.h"

#include <gtest/gtest.h>

namespace {

// 14:07:09 on Tuesday 5 March 2024.
const LocalDateTime kClock{2024, 3, 5, 14, 7, 9, 2};

// A monochrome sign of chars x rows in memory.
struct Sign {
    Sign(int chars, int rows)
    {
        content.setup.shape = TextPageShape{chars, rows, false};
        content.setup.language = 2;
    }

    // Page n (from 1): its text rows, then its command field.
    void page(int n, const std::vector<std::string>& rows, const std::string& command)
    {
        const TextPageShape& shape = content.setup.shape;
        std::string record;
        for (int row = 0; row < shape.rows; ++row) {
            std::string text = row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)] : "";
            text.resize(static_cast<size_t>(shape.chars), ' ');
            record += text;
        }
        std::string field = command;
        field.resize(16, ' ');
        record += field;
        const size_t length = record.size(), offset = static_cast<size_t>(n - 1) * length;
        if (content.textPages.size() < offset + length) content.textPages.resize(offset + length, ' ');
        content.textPages.replace(offset, length, record);
    }

    // Graphic page n with the text on its first text row.
    void graphic(int n, const std::u32string& text)
    {
        const GraphicGeometry geometry = graphicGeometry(content.setup.shape);
        QImage image(pixelWidth(geometry), geometry.pixelRows, QImage::Format_Mono);
        image.setColorTable(pageColourTable());
        image.fill(0);
        drawDotText(image, 0, 0, text);
        const size_t length = static_cast<size_t>(pageBytes(geometry));
        content.graphicPages.resize(std::max(content.graphicPages.size(), n * length), '\0');
        content.graphicPages.replace((n - 1) * length, length, recordOfImage(image, geometry));
    }

    PagePlayer player(bool followSchedule = false, LocalDateTime clock = kClock) const
    {
        return PagePlayer(content, PlayOrder{1, followSchedule, clock});
    }

    int width() const { return 6 * content.setup.shape.chars; }
    SignContent content;
};

// The dots of text drawn on an unlit sign of chars x rows.
QImage textOnUnlit(int chars, int rows, const std::u32string& text, int x, int y, bool big = false)
{
    QImage dots = unlitDots(chars, rows);
    drawDots(dots, x, y, text, big, LedRed);
    return dots;
}

bool rowsUnlit(const QImage& dots, int top, int height)
{
    for (int y = top; y < top + height; ++y)
        for (int x = 0; x < dots.width(); ++x)
            if (dots.pixelIndex(x, y) != LedUnlit) return false;
    return true;
}

bool sameRows(const QImage& a, const QImage& b, int top, int height)
{
    for (int y = top; y < top + height; ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixelIndex(x, y) != b.pixelIndex(x, y)) return false;
    return true;
}

// The leftmost column with a lit dot, -1 for none.
int firstLitColumn(const QImage& dots)
{
    for (int x = 0; x < dots.width(); ++x)
        for (int y = 0; y < dots.height(); ++y)
            if (dots.pixelIndex(x, y) != LedUnlit) return x;
    return -1;
}

TEST(PagePlayer, FlashingLinesAreLitThenDarkForTheirSeconds)
{
    Sign sign(16, 4);
    sign.page(1, {"TOP", "FLASH"}, "F213");  // line 2, 1 line, 3 seconds
    PagePlayer player = sign.player();
    const QImage lit = player.frameAt(250);
    const QImage dark = player.frameAt(750);
    EXPECT_FALSE(rowsUnlit(lit, 8, 8));
    EXPECT_TRUE(rowsUnlit(dark, 8, 8));
    EXPECT_TRUE(sameRows(lit, dark, 0, 8));  // the other lines stay
    EXPECT_FALSE(rowsUnlit(dark, 0, 8));
    EXPECT_EQ(player.frameAt(1250), lit);
    EXPECT_EQ(player.pageAt(2999).startMs, 0);  // the flashing shows the page: no page time after it
    EXPECT_EQ(player.pageAt(3000).startMs, 3000);
}

TEST(PagePlayer, ScanningTextMovesOneColumnAStepFromTheRightEdge)
{
    Sign sign(20, 2);
    sign.page(1, {"HELLO;", "STAYS"}, "S101");  // row 1, speed 0, once
    PagePlayer player = sign.player();
    const int64_t step = kPreviewTimings.scanStepFastest.ms;
    EXPECT_EQ(firstLitColumn(player.frameAt(0).copy(0, 0, sign.width(), 8)), -1);  // still beyond the right edge
    for (int k : {10, 50, 120}) {
        const QImage frame = player.frameAt(k * step + step / 2);
        EXPECT_EQ(frame.copy(0, 0, sign.width(), 8), textOnUnlit(20, 1, U"HELLO", sign.width() - k, 0)) << k;
    }
    // The row not scanned shows its text; the scanned text and its ";" show nowhere else.
    EXPECT_EQ(player.frameAt(0).copy(0, 8, sign.width(), 8), textOnUnlit(20, 1, U"STAYS", 0, 0));
    // Once across: the display's width and the text's 5 x 6 columns.
    EXPECT_EQ(player.pageAt(0).durationMs, (sign.width() + 30) * step);
}

TEST(PagePlayer, BigScanningTextAndSpeedsSetTheStep)
{
    Sign sign(20, 2);
    sign.page(1, {"BIG;"}, "B32");  // speed 3, twice, in big characters over both rows
    PagePlayer player = sign.player();
    const int64_t step = kPreviewTimings.scanStepFastest.ms + 3 * kPreviewTimings.scanStepPerSpeed.ms;
    EXPECT_EQ(player.frameAt(40 * step), textOnUnlit(20, 2, U"BIG", sign.width() - 40, 0, true));
    EXPECT_EQ(player.pageAt(0).durationMs, 2 * (sign.width() + 18) * step);
}

TEST(PagePlayer, RotationTurnsTheBottomLinesRound)
{
    Sign sign(16, 4);
    sign.page(1, {"TOP", "", "", "ABC"}, "L12");  // 1 line from the bottom, 2 rotations
    PagePlayer player = sign.player();
    const QImage start = player.frameAt(0);
    const int64_t column = kPreviewTimings.rotationColumn.ms;
    const QImage turned = player.frameAt(7 * column + 1);
    for (int y = 24; y < 32; ++y)
        for (int x = 0; x < 96; ++x)
            ASSERT_EQ(turned.pixelIndex(x, y), start.pixelIndex((x + 7) % 96, y)) << x << ", " << y;
    EXPECT_TRUE(sameRows(turned, start, 0, 24));
    EXPECT_EQ(player.frameAt(96 * column + 1), start);  // one rotation: back where it began
    EXPECT_EQ(player.pageAt(0).durationMs, 2 * 96 * column);

    sign.page(1, {"TOP", "", "", "ABC"}, "R12");
    PagePlayer right = sign.player();
    const QImage back = right.frameAt(7 * column + 1);
    for (int x = 0; x < 96; ++x) ASSERT_EQ(back.pixelIndex(x, 24), start.pixelIndex((x + 96 - 7) % 96, 24)) << x;
}

TEST(PagePlayer, AnimationShowsTheGraphicPagesInTurn)
{
    Sign sign(16, 2);
    for (int n = 1; n <= 3; ++n) sign.graphic(n, std::u32string(1, U'0' + n));
    sign.page(1, {}, "p000100321");  // graphics 1 to 3, speed 2, once
    PagePlayer player = sign.player();
    const int64_t picture = 2 * kPreviewTimings.animationStep.ms;
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(player.frameAt((n - 1) * picture + picture / 2), textOnUnlit(16, 2, std::u32string(1, U'0' + n), 0, 0))
            << n;
    EXPECT_EQ(player.pageAt(0).durationMs, 3 * picture);  // a command page: no page time after it
    EXPECT_TRUE(player.program(1).notes.empty());

    sign.page(1, {}, "p1003001002" "11");  // graphic 3 behind graphics 1 and 2, speed 1, once
    PagePlayer behind = sign.player();
    QImage both = textOnUnlit(16, 2, U"1", 0, 0);
    both = litInEither(both, textOnUnlit(16, 2, U"3", 0, 0));
    EXPECT_EQ(behind.frameAt(50), both);
}

TEST(PagePlayer, DateAndTimeComeFromTheSignsClock)
{
    Sign sign(16, 4);
    sign.page(1, {}, "H1I5");  // date and time, day first, 5 seconds
    PagePlayer player = sign.player();
    QImage expected = textOnUnlit(16, 4, U"05/03/24", 24, 0, true);
    drawDots(expected, 24, 16, U"14:07:09", true, LedRed);
    EXPECT_EQ(player.frameAt(0), expected);
    QImage later = textOnUnlit(16, 4, U"05/03/24", 24, 0, true);
    drawDots(later, 24, 16, U"14:07:11", true, LedRed);
    EXPECT_EQ(player.frameAt(2500), later);

    sign.page(1, {}, "H1U5");  // month first
    EXPECT_EQ(sign.player().frameAt(0).copy(0, 0, 96, 16), textOnUnlit(16, 2, U"03/05/24", 24, 0, true));

    // The time in small characters over the page, from cell 18 (row 2, column 2), on a 12-hour clock.
    sign.page(1, {"SHOP"}, "T183");
    sign.content.setup.twelveHourClock = true;
    QImage small = textOnUnlit(16, 4, U"SHOP", 0, 0);
    drawDots(small, 6, 8, U"02:07:09", false, LedRed);
    EXPECT_EQ(sign.player().frameAt(0), small);
}

TEST(PagePlayer, TheScheduleSelectsThePagesOfTheMoment)
{
    Sign sign(16, 2);
    for (int n = 1; n <= 4; ++n) sign.page(n, {"PAGE " + std::to_string(n)}, "D2");
    sign.content.scheduleRows = {
        std::string(25, ' '),
        "    08:00    12:00001002*",  // mornings: pages 1 and 2
        "    12:00    20:00003004*",  // afternoons: pages 3 and 4
        "    00:00    23:59001004 ",  // not active
    };
    auto pagesFrom = [&sign](int hour) {
        LocalDateTime clock = kClock;
        clock.hour = hour;
        clock.minute = 0;
        PagePlayer player = sign.player(true, clock);
        std::vector<int> pages;
        for (int64_t ms = 0; ms < 8000; ms += 2000) pages.push_back(player.pageAt(ms).page);
        return pages;
    };
    EXPECT_EQ(pagesFrom(9), (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(pagesFrom(14), (std::vector<int>{3, 4, 3, 4}));
    EXPECT_EQ(pagesFrom(21), (std::vector<int>{0, 0, 0, 0}));  // nothing scheduled: dark
    // Not following the schedule: every page in order.
    PagePlayer inOrder = sign.player();
    EXPECT_EQ(inOrder.pageAt(6000).page, 4);
    EXPECT_EQ(inOrder.pageAt(8000).page, 1);
}

TEST(PagePlayer, PagesWithoutDelayShowForThePageTimeAndBlankPagesAreLeftOut)
{
    Sign sign(16, 2);
    sign.page(1, {"FIRST"}, "");
    sign.page(3, {}, "P002");  // graphic 2 of a file of 1 page
    sign.graphic(1, U"G");
    PagePlayer player = sign.player();
    EXPECT_EQ(player.pageAt(0).durationMs, kPreviewTimings.pageTime.ms);
    EXPECT_EQ(player.pageAt(kPreviewTimings.pageTime.ms).page, 3);
    EXPECT_EQ(player.frameAt(kPreviewTimings.pageTime.ms), unlitDots(16, 2));
    ASSERT_EQ(player.program(3).notes.size(), 1u);
    EXPECT_EQ(player.program(3).notes[0],
              "P at position 1: graphic 2 is not in the graphic page file (1 page): it shows dark");
    sign.page(2, {}, "D5X");
    EXPECT_EQ(sign.player().program(2).notes[0],
              "command field, position 3: unknown code 'X'; the field is played up to there");
}

TEST(PagePlayer, EditsApplyFromThePageOnTheSign)
{
    Sign sign(16, 2);
    sign.page(1, {"ONE"}, "D5");
    sign.page(2, {"TWO"}, "D5");
    PagePlayer player = sign.player();
    EXPECT_EQ(player.pageAt(1000).page, 1);
    sign.page(1, {"ONE", "NOW"}, "D2");
    player.setContent(sign.content);
    EXPECT_EQ(player.frameAt(1500), textPageDots(sign.content.textPages.substr(0, 32), sign.content.setup.shape, 2));
    EXPECT_EQ(player.pageAt(2100).page, 2);
    EXPECT_EQ(player.pageAt(2100).startMs, 2000);
}

}  // namespace
