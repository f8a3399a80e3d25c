/*
 * Tests that a graphic page file is a plain run of page records, each pageBytes long and numbered
 * from 1. The helpers read, put, insert and remove whole records in the bytes held in memory.
 * readGraphicPageFile and writeGraphicPageFile return an empty string on success and a message
 * otherwise, so a change is read, edited in memory, then written back.
 */
#include "graphics/graphic_page_file.h"

#include "tests/libraries/graphics/test_pictures.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// 16 characters of 6 pixels by 16 rows: 96 x 16 pixels, 12 bytes a row, 192 bytes a page.
const GraphicGeometry k96x16{16, 16};

TEST(GraphicPageFile, PuttingAPageLeavesEveryOtherByte)
{
    TempDir dir;
    const std::string path = dir.file("pages.rdr");
    std::string before;
    // Each page is seeded by its own number, so the five records differ and a record written at
    // the wrong offset shows up.
    for (unsigned page = 1; page <= 5; ++page) before += randomRecord(k96x16, page);
    writeFileBytes(path, before);

    const std::string record = randomRecord(k96x16, 99);
    // These are the first, a middle and the last page; the file is set back to the originals after
    // each round so no round depends on another.
    for (int page : {1, 3, 5}) {
        std::string bytes;
        ASSERT_EQ(readGraphicPageFile(path, k96x16, bytes), "");
        putPageRecord(bytes, k96x16, page, record);
        ASSERT_EQ(writeGraphicPageFile(path, bytes), "");
        std::string expected = before;
        // Page n starts at byte (n - 1) * 192, so page 3 is bytes 384 to 575.
        expected.replace(static_cast<size_t>(page - 1) * 192, 192, record);
        EXPECT_EQ(readFileBytes(path), expected) << page;
        writeFileBytes(path, before);
    }
}

TEST(GraphicPageFile, PagesPastTheEndAreBlank)
{
    std::string bytes = std::string(192, '\x11');
    EXPECT_EQ(pageRecord(bytes, k96x16, 2), std::string(192, '\0'));
    // Putting page 4 into a one-page string adds blank pages 2 and 3 first: 192 + 384 + 192 = 768
    // bytes, so pageCount gives 4.
    putPageRecord(bytes, k96x16, 4, std::string(192, '\x44'));
    EXPECT_EQ(bytes, std::string(192, '\x11') + std::string(384, '\0') + std::string(192, '\x44'));
    EXPECT_EQ(pageCount(bytes, k96x16), 4);
    putPageRecord(bytes, k96x16, 2, "\x22");  // a short record is padded with 0
    EXPECT_EQ(pageRecord(bytes, k96x16, 2), "\x22" + std::string(191, '\0'));
}

TEST(GraphicPageFile, InsertingAndRemovingPagesMoveTheOthersWhole)
{
    std::string five;
    for (unsigned page = 1; page <= 5; ++page) five += randomRecord(k96x16, page);
    auto page = [&five](int n) { return pageRecord(five, k96x16, n); };
    const std::string fresh = randomRecord(k96x16, 99);
    const std::string blank(192, '\0');
    // Each case edits its own copy of the five pages and lists the pages expected afterwards, in
    // order; inserting at 8 fills pages 6 and 7 with blank records, and removing page 6 of five
    // changes nothing.
    const struct {
        const char* name;
        void (*change)(std::string&, const std::string&);
        std::vector<std::string> expected;
    } cases[] = {
        {"insert as page 1", [](std::string& b, const std::string& r) { insertPageRecord(b, k96x16, 1, r); },
         {fresh, page(1), page(2), page(3), page(4), page(5)}},
        {"insert as page 3", [](std::string& b, const std::string& r) { insertPageRecord(b, k96x16, 3, r); },
         {page(1), page(2), fresh, page(3), page(4), page(5)}},
        {"insert after the last", [](std::string& b, const std::string& r) { insertPageRecord(b, k96x16, 6, r); },
         {page(1), page(2), page(3), page(4), page(5), fresh}},
        {"insert past the end", [](std::string& b, const std::string& r) { insertPageRecord(b, k96x16, 8, r); },
         {page(1), page(2), page(3), page(4), page(5), blank, blank, fresh}},
        {"a short record is padded",
         [](std::string& b, const std::string&) { insertPageRecord(b, k96x16, 2, "\x22"); },
         {page(1), "\x22" + std::string(191, '\0'), page(2), page(3), page(4), page(5)}},
        {"remove page 1", [](std::string& b, const std::string&) { removePageRecord(b, k96x16, 1); },
         {page(2), page(3), page(4), page(5)}},
        {"remove page 3", [](std::string& b, const std::string&) { removePageRecord(b, k96x16, 3); },
         {page(1), page(2), page(4), page(5)}},
        {"remove the last", [](std::string& b, const std::string&) { removePageRecord(b, k96x16, 5); },
         {page(1), page(2), page(3), page(4)}},
        {"remove past the end", [](std::string& b, const std::string&) { removePageRecord(b, k96x16, 6); },
         {page(1), page(2), page(3), page(4), page(5)}},
    };
    for (const auto& c : cases) {
        std::string bytes = five;
        c.change(bytes, fresh);
        std::string expected;
        for (const std::string& record : c.expected) expected += record;
        EXPECT_EQ(bytes, expected) << c.name;
    }
}

TEST(GraphicPageFile, FilesThatAreNoWholeNumberOfPagesAreRefused)
{
    TempDir dir;
    writeFileBytes(dir.file("odd.rdr"), std::string(193, '\0'));
    std::string bytes = "untouched";
    EXPECT_EQ(readGraphicPageFile(dir.file("odd.rdr"), k96x16, bytes),
              dir.file("odd.rdr") +
                  " is 193 bytes long, not a whole number of pages of 192 bytes (96 x 16 pixels)");
    // A refused read leaves the output string as it was.
    EXPECT_EQ(bytes, "untouched");
    EXPECT_NE(readGraphicPageFile(dir.file("missing.rdr"), k96x16, bytes), "");
}

TEST(GraphicPageFile, AFileThatCannotBeWrittenStaysAsItWas)
{
    // The directory permission set below does not stop root, so the write would succeed and the
    // test would prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    TempDir dir;
    const std::string path = dir.file("pages.rdr");
    writeFileBytes(path, std::string(192, '\x11'));
    // Only the directory is made read-only and the file keeps its write permission, yet the failed
    // write must leave the file's 192 bytes unchanged.
    chmod(dir.path().c_str(), 0555);
    EXPECT_NE(writeGraphicPageFile(path, std::string(384, '\0')), "");
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(readFileBytes(path), std::string(192, '\x11'));
}

TEST(GraphicPageFile, BlankMeansNoPixelLitWhateverThePaddingHolds)
{
    // 78 pixels are 9.75 bytes, held in 10 bytes a row, so the low 2 bits of each row's last byte
    // are padding; 0x03 below sets just those.
    const GraphicGeometry thirteen{13, 8};  // 78 pixels in 10 bytes a row
    std::string paddingOnly(80, '\0');
    for (int y = 0; y < 8; ++y) paddingOnly[static_cast<size_t>(y * 10 + 9)] = '\x03';
    EXPECT_TRUE(isBlankPage(std::string(80, '\0'), thirteen));
    EXPECT_TRUE(isBlankPage(paddingOnly, thirteen));
    // Byte 9 holds pixels 72 to 79 from its top bit down, so 0x07 adds 0x04, which is pixel 77.
    paddingOnly[79] = '\x07';  // the last pixel of the last row
    EXPECT_FALSE(isBlankPage(paddingOnly, thirteen));
}

}  // namespace
