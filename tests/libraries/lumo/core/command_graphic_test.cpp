/*
 * Checks graphicOfCommand, which scans a 16-character command field for the P code and reads the
 * graphic number after it. It skips past the values of the other codes, so a 'P' inside those
 * values is never taken for the P code. graphicOfPage adds one condition: only a page whose text
 * is all blank shows the graphic.
 */
#include "lumo/core/command_graphic.h"

#include <gtest/gtest.h>

namespace {

// A 16-character monochrome display with a maximum of 100 pages; only the row count varies from
// case to case.
PageGeometry monochrome(int16_t rows)
{
    return PageGeometry{16, rows, false, 100};
}

// Two-row displays read three digits after P and other displays read four, with colour and 3-row
// displays read as 4 rows. Digits that are missing, are not digits or run past position 16 give 0,
// and so does a field with no P code.
TEST(CommandGraphic, ThePCodeIsFoundAmongTheOtherCodes)
{
    const struct {
        const char* name;
        PageGeometry geometry;
        std::string command;
        int graphic;
    } cases[] = {
        {"2 rows: three digits", monochrome(2), "P007            ", 7},
        {"4 rows: four digits", monochrome(4), "P0123           ", 123},
        {"8 rows: four digits", monochrome(8), "P9999           ", 9999},
        {"after a delay", monochrome(4), "D5P0003         ", 3},
        {"a delay of 32 seconds is 'P'", monochrome(4), "DPP0004         ", 4},
        {"after an animation of 2 rows", monochrome(2), "p000500932P010  ", 10},
        {"after an animation of 4 rows", monochrome(4), "p00005000932P002", 0},
        {"after a date code", monochrome(4), "H1U5P0042       ", 42},
        {"after a large temperature of 4 rows", monochrome(4), "K1C05P0012      ", 12},
        {"after a large temperature of 8 rows", monochrome(8), "K1C5P0012       ", 12},
        {"'P' inside the scrolling code's values", monochrome(4), "S1PP            ", 0},
        {"after blanks and stray characters", monochrome(2), "  ; P012        ", 12},
        {"ending the field", monochrome(4), "           P0012", 12},
        {"its digits past the field's end", monochrome(4), "            P012", 0},
        {"digits that are not digits", monochrome(4), "P01A3           ", 0},
        {"graphic 0", monochrome(4), "P0000           ", 0},
        {"colour displays read as 4 rows", PageGeometry{16, 2, true, 100}, "P0005           ", 5},
        {"3 rows read as 4 rows", monochrome(3), "D1P0006         ", 6},
        {"no P code", monochrome(4), "D5F121          ", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(graphicOfCommand(c.command, c.geometry), c.graphic) << c.name;
}

TEST(CommandGraphic, OnlyACommandPageShowsItsGraphic)
{
    const PageGeometry geometry = monochrome(2);
    // 32 blanks are the whole text of a 16 x 2 page; a single non-blank character is enough to
    // give 0.
    EXPECT_EQ(graphicOfPage(std::string(32, ' '), "P003            ", geometry), 3);
    EXPECT_EQ(graphicOfPage(std::string(31, ' ') + "A", "P003            ", geometry), 0);
}

}  // namespace
