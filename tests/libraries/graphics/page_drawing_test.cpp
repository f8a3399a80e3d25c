/*
 * Tests the drawing tools on one-bit page images: lines, rectangle outlines, flood fill, inversion
 * and shifting. pageOf and rowsOf turn pages to and from rows of '#' and '.', so each case
 * compares a drawing with a picture of its expected dots. Pixel index 1 is lit and 0 unlit, and
 * the dots that fall off the page are dropped.
 */
#include "graphics/page_drawing.h"

#include "graphics/page_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// A page image drawn as rows of "#" (lit) and "." (unlit).
QImage pageOf(const Rows& rows)
{
    // The first row sets the width, so rows must not be empty and every row must be as long as the
    // first.
    QImage page(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), QImage::Format_Mono);
    // The pages' own colour table is used, so that index 1 means lit here just as it does in the
    // code under test.
    page.setColorTable(pageColourTable());
    page.fill(0);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#') page.setPixel(static_cast<int>(x), static_cast<int>(y), 1);
    return page;
}

Rows rowsOf(const QImage& page)
{
    Rows rows;
    for (int y = 0; y < page.height(); ++y) {
        std::string row;
        for (int x = 0; x < page.width(); ++x) row += page.pixelIndex(x, y) == 1 ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

const Rows kBlank = {"........", "........", "........", "........", "........"};

TEST(PageDrawing, LinesAndRectangles)
{
    // The shallow line lights 7 dots over 3 rows, split 2, 3, 2, and must light the same dots when
    // drawn backwards. The rectangle from (5, 3) to (1, 0) spans x 1 to 5 and y 0 to 3. The
    // rectangle from (5, 2) to (9, 9) shows only its top and left edges.
    const struct {
        const char* name;
        void (*draw)(QImage&);
        Rows expected;
    } cases[] = {
        {"shallow line, ends included", [](QImage& p) { drawLine(p, {0, 0}, {6, 2}, 1); },
         {"##......", "..###...", ".....##.", "........", "........"}},
        {"drawn backwards, the same dots", [](QImage& p) { drawLine(p, {6, 2}, {0, 0}, 1); },
         {"##......", "..###...", ".....##.", "........", "........"}},
        {"steep line", [](QImage& p) { drawLine(p, {1, 0}, {2, 4}, 1); },
         {".#......", ".#......", "..#.....", "..#.....", "..#....."}},
        {"one dot", [](QImage& p) { drawLine(p, {3, 3}, {3, 3}, 1); },
         {"........", "........", "........", "...#....", "........"}},
        {"line leaving the page is cut", [](QImage& p) { drawLine(p, {-3, 1}, {12, 1}, 1); },
         {"........", "########", "........", "........", "........"}},
        {"rectangle from any two corners", [](QImage& p) { drawRectangle(p, {5, 3}, {1, 0}, 1); },
         {".#####..", ".#...#..", ".#...#..", ".#####..", "........"}},
        {"rectangle partly off the page", [](QImage& p) { drawRectangle(p, {5, 2}, {9, 9}, 1); },
         {"........", "........", ".....###", ".....#..", ".....#.."}},
    };
    for (const auto& c : cases) {
        QImage page = pageOf(kBlank);
        c.draw(page);
        EXPECT_EQ(rowsOf(page), c.expected) << c.name;
    }
    // Drawing with 0 clears dots on a lit page, and both ends, (1, 1) and (5, 1), are cleared too.
    QImage lit = pageOf({"########", "########"});
    drawLine(lit, {1, 1}, {5, 1}, 0);
    EXPECT_EQ(rowsOf(lit), (Rows{"########", "#.....##"})) << "an unlit line";
}

TEST(PageDrawing, FillStopsAtTheBorderAndCrossesNoCorner)
{
    const Rows walled = {"..####..", "..#..#..", "..#..#.#", "..####.#", "......#."};
    QImage inside = pageOf(walled);
    // Only the four unlit dots inside the box are reached.
    fillArea(inside, {3, 1}, 1);
    EXPECT_EQ(rowsOf(inside), (Rows{"..####..", "..####..", "..####.#", "..####.#", "......#."}));

    // The fill from (0, 0) reaches every unlit dot outside the box except the pocket at the top
    // right, which the dots at x 7 and at (6, 4) close off.
    QImage outside = pageOf(walled);
    fillArea(outside, {0, 0}, 1);  // (6, 3) touches the filled (5, 4) only by its corner
    EXPECT_EQ(rowsOf(outside), (Rows{"######..", "###..#..", "###..#.#", "######.#", "#######."}));

    QImage unlit = pageOf(walled);
    // Filling a wall dot with 0 clears the whole box it is joined to side by side, leaving the
    // right-hand dots, which touch the box at no side.
    fillArea(unlit, {2, 2}, 0);
    EXPECT_EQ(rowsOf(unlit), (Rows{"........", "........", ".......#", ".......#", "......#."}));

    QImage same = pageOf(walled);
    fillArea(same, {2, 2}, 1);
    fillArea(same, {8, 0}, 1);
    fillArea(same, {-1, 0}, 1);
    EXPECT_EQ(rowsOf(same), walled) << "filling with the area's own state or off the page changes nothing";
}

TEST(PageDrawing, InvertAndShift)
{
    const Rows shape = {"#......#", ".##.....", "........", "........", "#.....##"};
    QImage inverted = pageOf(shape);
    invertPage(inverted);
    EXPECT_EQ(rowsOf(inverted), (Rows{".######.", "#..#####", "########", "########", ".#####.."}));

    // Each shift moves every dot by dx, dy; dots pushed over an edge are lost, and the edge left
    // behind is unlit.
    const struct {
        int dx, dy;
        Rows expected;
    } shifts[] = {
        {1, 0, {".#......", "..##....", "........", "........", ".#.....#"}},
        {-1, 0, {"......#.", "##......", "........", "........", ".....##."}},
        {0, 1, {"........", "#......#", ".##.....", "........", "........"}},
        {0, -1, {".##.....", "........", "........", "#.....##", "........"}},
    };
    for (const auto& s : shifts) {
        const QImage shifted = shiftedPage(pageOf(shape), s.dx, s.dy);
        EXPECT_EQ(rowsOf(shifted), s.expected) << s.dx << ", " << s.dy;
        // The shifted page is a new image that stays one-bit and keeps the page colour table.
        EXPECT_EQ(shifted.format(), QImage::Format_Mono);
        EXPECT_EQ(shifted.colorTable(), pageColourTable());
    }
}

}  // namespace
