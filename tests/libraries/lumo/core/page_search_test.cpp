/*
 * Tests search and replace across a page file. findInPages reports each match by 1-based page, row
 * and column, never across the end of a row. replaceInPages rewrites only the rows that change,
 * counting the replacements and the matches it skips. Each case writes its own file in a fresh
 * TempDir and checks that the VirtualHost got no message.
 */
#include "lumo/core/page_search.h"

#include "platform/virtual_host.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace {

const std::string blank16(16, ' ');
// 8 characters by 2 rows plus the 16-byte command field make 32-byte records. colour8x1 has two
// 8-byte planes before its command field.
const PageGeometry mono8x2{8, 2, false, 10};
const PageGeometry colour8x1{8, 1, true, 10};

// A monochrome page of 8 x 2: its two rows, then a blank command field.
std::string monoPage(const std::string& row1, const std::string& row2)
{
    // Each row is padded with blanks to 8, so row texts must be at most 8 characters.
    return row1 + std::string(8 - row1.size(), ' ') + row2 + std::string(8 - row2.size(), ' ') + blank16;
}

TEST(PageSearch, FindsEveryMatchByPageAndRowButNotAcrossARowsEnd)
{
    TempDir dir;
    VirtualHost host;
    const std::string path = dir.file("pages.txf");
    // Page 3 has "SA" in row 1 and "LE" starting row 2, which would join only across the row's
    // end. The match counted there is the later "SALE" in row 2 at column 4.
    writeFileBytes(path, monoPage("SALE", "NO SALE") + monoPage("", "") + monoPage("ABCDSA", "LE SALE"));
    const std::vector<PageMatch> matches = findInPages(path, mono8x2, "SALE", host);
    struct Expected { int16_t page, row, column; };
    const Expected expected[] = {{1, 1, 1}, {1, 2, 4}, {3, 2, 4}};
    ASSERT_EQ(matches.size(), std::size(expected));
    for (size_t i = 0; i < matches.size(); ++i) {
        EXPECT_EQ(matches[i].page, expected[i].page) << i;
        EXPECT_EQ(matches[i].row, expected[i].row) << i;
        EXPECT_EQ(matches[i].column, expected[i].column) << i;
    }
    // rowText is the whole row, with its padding.
    EXPECT_EQ(matches[1].rowText, "NO SALE ");
    // An empty search text and a missing file both give no match and no message.
    EXPECT_TRUE(findInPages(path, mono8x2, "", host).empty());
    EXPECT_TRUE(findInPages(dir.file("none.txf"), mono8x2, "SALE", host).empty());
    EXPECT_TRUE(host.messages.empty());
}

struct ReplaceCase {
    const char* name;
    PageGeometry geometry;
    std::string file;
    std::string text, replacement;
    std::string replaced;  // the file after
    // count is the number of matches replaced; skipped is the number left because their row has no
    // room.
    int count, skipped;
};

class PageReplace : public testing::TestWithParam<ReplaceCase> {};

TEST_P(PageReplace, WritesExactlyTheRowsChanged)
{
    const ReplaceCase& c = GetParam();
    TempDir dir;
    VirtualHost host;
    const std::string path = dir.file("pages.txf");
    writeFileBytes(path, c.file);
    const ReplaceCount count = replaceInPages(path, c.geometry, c.text, c.replacement, host);
    EXPECT_EQ(count.replaced, c.count);
    EXPECT_EQ(count.skipped, c.skipped);
    EXPECT_EQ(readFileBytes(path), c.replaced);
    EXPECT_TRUE(host.messages.empty());
}

// A shorter replacement pulls the rest of the row left and pads its end with blanks. A longer one
// uses up blanks at the row's end, so "AB CD   " becomes "XYZ CD  ". "AB CDEFG" has no trailing
// blank to spare, so its match is skipped while row 2's is replaced. When nothing is found, the
// stray "xyz" stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageReplace,
    testing::Values(
        ReplaceCase{"SameLengthOnEveryPage", mono8x2, monoPage("SALE", "") + monoPage("", "A SALE"), "SALE", "DEAL",
                    monoPage("DEAL", "") + monoPage("", "A DEAL"), 2, 0},
        ReplaceCase{"ShorterPullsTheRowLeft", mono8x2, monoPage("AB CD EF", "AB"), "AB", "X",
                    monoPage("X CD EF", "X"), 2, 0},
        ReplaceCase{"LongerPushesBlanksOff", mono8x2, monoPage("AB CD", ""), "AB", "XYZ", monoPage("XYZ CD", ""), 1,
                    0},
        ReplaceCase{"LongerWithoutRoomIsLeft", mono8x2, monoPage("AB CDEFG", "AB"), "AB", "XYZ",
                    monoPage("AB CDEFG", "XYZ"), 1, 1},
        ReplaceCase{"NothingFoundLeavesTheFile", mono8x2, monoPage("AB", "") + "xyz", "QQ", "R",
                    monoPage("AB", "") + "xyz", 0, 0},
        // Colour: red "RED", green "GRN"; the replacement takes the colour of the match.
        ReplaceCase{"ColourKeepsThePlanes", colour8x1, "RED     " "    GRN " + blank16, "GRN", "GO",
                    "RED     " "    GO  " + blank16, 1, 0}),
    [](const testing::TestParamInfo<ReplaceCase>& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
