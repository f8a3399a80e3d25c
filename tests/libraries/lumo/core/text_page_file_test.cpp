/*
 * Checks where page records lie in a text page file and how readPageRecord and writePageRecord
 * handle unusual input, working through a VirtualHost whose messages list collects any error text
 * shown. A record holds the page text, twice over for colour geometries (red plane, then green),
 * followed by a 16-byte command field. Page N starts at (N-1) times the record length. Reads
 * always return a full record: missing, short or out-of-range data reads as blanks, and only an
 * unreadable file adds a message. Writes return a file error number and leave the file unchanged
 * when they fail.
 */
#include "lumo/core/text_page_file.h"

#include "platform/virtual_host.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {

// pageLength is the product of the first two fields (16*2 = 32). The third field, true in
// colour16x2, doubles the text part of a record, as the LayoutCase values below show.
const PageGeometry mono16x2{16, 2, false, 10};
const PageGeometry colour16x2{16, 2, true, 10};

// Runs a test inside a folder, for paths without a folder part.
class InFolder {
public:
    // Remembers the current folder, or "/" if getcwd fails, then enters dir. A failed chdir fails
    // the test, but the object is still made.
    explicit InFolder(const std::string& dir)
    {
        char here[PATH_MAX];
        previous_ = getcwd(here, sizeof here) ? here : "/";
        EXPECT_EQ(chdir(dir.c_str()), 0);
    }
    // Returning happens on destruction. Each test declares this after its TempDir, so it is
    // destroyed first and the folder is left before the TempDir removes it.
    ~InFolder() { EXPECT_EQ(chdir(previous_.c_str()), 0); }

private:
    std::string previous_;
};

// A record whose every byte tells where it lies: "a" + page for every text byte,
// "0" + page for every command byte.
std::string markedRecord(const PageGeometry& geometry, int page)
{
    // For mono16x2 page 3 this gives 32 'd' bytes then 16 '3' bytes. For page 10 the marks are
    // plain character arithmetic and give 'k' and ':'.
    return std::string(static_cast<size_t>(recordLength(geometry) - 16), static_cast<char>('a' + page)) +
           std::string(16, static_cast<char>('0' + page));
}

// Expected sizes and offsets for one geometry. page3Start is twice the record length because pages
// are numbered from 1.
struct LayoutCase {
    PageGeometry geometry;
    int16_t pageLength;
    int32_t recordLength;
    size_t page3Start;
    size_t commandStart;  // of page 3
};

class TextPageLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(TextPageLayout, RecordsLieWhereTheGeometrySays)
{
    const LayoutCase& c = GetParam();
    EXPECT_EQ(pageLength(c.geometry), c.pageLength);
    EXPECT_EQ(recordLength(c.geometry), c.recordLength);

    TempDir dir;
    VirtualHost host;
    const std::string path = dir.file("pages.txf");
    // Marked records on pages 1 to 10 make any stray byte from the rewrite of page 3 show up as a
    // changed mark.
    for (int16_t page = 1; page <= 10; ++page)
        ASSERT_EQ(writePageRecord(path, c.geometry, page, markedRecord(c.geometry, page), host), 0);
    // The text part is exactly recordLength - 16 bytes, so the write fills the record with nothing
    // to pad or cut.
    std::string text = std::string(static_cast<size_t>(c.recordLength - 16), 'X');
    ASSERT_EQ(writePageRecord(path, c.geometry, 3, text + "COMMAND FIELD 16", host), 0);

    std::string expected;
    for (int page = 1; page <= 10; ++page) expected += markedRecord(c.geometry, page);
    // Worked for colour16x2: page 3 starts at 2*80 = 160, and its 64 text bytes end at 224, where
    // the command field starts.
    expected.replace(c.page3Start, text.size(), text);
    expected.replace(c.commandStart, 16, "COMMAND FIELD 16");
    EXPECT_EQ(readFileBytes(path), expected);  // pages 1-2 and 4-10 unchanged
    EXPECT_EQ(readPageRecord(path, c.geometry, 3, host), text + "COMMAND FIELD 16");
    EXPECT_EQ(readPageRecord(path, c.geometry, 4, host), markedRecord(c.geometry, 4));
    EXPECT_TRUE(host.messages.empty());
}

// Each case is {geometry, pageLength, recordLength, page3Start, commandStart}. For {20, 4, true,
// 10}: 20*4 = 80, then 2*80 + 16 = 176, then 2*176 = 352, then 352 + 160 = 512.
INSTANTIATE_TEST_SUITE_P(Geometries, TextPageLayout,
                         testing::Values(LayoutCase{mono16x2, 32, 48, 96, 128},
                                         LayoutCase{colour16x2, 32, 80, 160, 224},
                                         LayoutCase{PageGeometry{20, 4, true, 10}, 80, 176, 352, 512},
                                         LayoutCase{PageGeometry{32, 16, false, 10}, 512, 528, 1056, 1568}));

TEST(TextPageFile, AColourRecordHoldsTheRedThenTheGreenPlane)
{
    TempDir dir;
    VirtualHost host;
    const std::string red(32, 'R'), green(32, 'G'), command = "SCROLL          ";
    ASSERT_EQ(writePageRecord(dir.file("c.txf"), colour16x2, 1, red + green + command, host), 0);
    const std::string bytes = readFileBytes(dir.file("c.txf"));
    // 80 bytes = 32 red + 32 green + 16 command bytes, in that order.
    ASSERT_EQ(bytes.size(), 80u);
    EXPECT_EQ(bytes.substr(0, 32), red);
    EXPECT_EQ(bytes.substr(32, 32), green);
    EXPECT_EQ(bytes.substr(64, 16), command);
}

TEST(TextPageFile, ReadsRecordsAsTheEditorShowsThem)
{
    TempDir dir;
    VirtualHost host;
    const std::string path = dir.file("pages.txf");
    // 126 bytes: pages 1 and 2 whole (96 bytes) plus the first 30 bytes of page 3.
    const std::string fixture = fixtureBytes("text_pages_16x2.txf");  // 2 pages and 30 bytes
    writeFileBytes(path, fixture);

    // Codes below 32 (tab, CR, LF, zero, 31, 1) read as blanks.
    EXPECT_EQ(readPageRecord(path, mono16x2, 1, host),
              "AB CD  EF GH IJ" + std::string(17, '.') + "CMD" + std::string(13, ' '));
    // Codes 160 and above read back unchanged.
    EXPECT_EQ(readPageRecord(path, mono16x2, 2, host), fixture.substr(48, 48));
    // A record cut short by the end of the file is filled with blanks.
    EXPECT_EQ(readPageRecord(path, mono16x2, 3, host), fixture.substr(96, 30) + std::string(18, ' '));
    // Records beyond the end, and page numbers below 1, read as blank.
    for (int16_t page : {4, 15, 0, -3}) EXPECT_EQ(readPageRecord(path, mono16x2, page, host), std::string(48, ' '));
    EXPECT_TRUE(host.messages.empty());
}

TEST(TextPageFile, ARecordStartingAtTheLastByteOfTheFileReadsAsBlank)
{
    TempDir dir;
    VirtualHost host;
    // With 97 bytes, exactly one byte of page 3 (offset 96) lies in the file, yet the record reads
    // as all blanks. With 98 bytes, the two bytes present are read and followed by 46 blanks.
    writeFileBytes(dir.file("pages.txf"), fixtureBytes("text_pages_16x2.txf").substr(0, 97));
    EXPECT_EQ(readPageRecord(dir.file("pages.txf"), mono16x2, 3, host), std::string(48, ' '));
    writeFileBytes(dir.file("pages.txf"), fixtureBytes("text_pages_16x2.txf").substr(0, 98));
    EXPECT_EQ(readPageRecord(dir.file("pages.txf"), mono16x2, 3, host), "pa" + std::string(46, ' '));
}

TEST(TextPageFile, PagesBeyond32767BytesAreAddressed)
{
    TempDir dir;
    VirtualHost host;
    const std::string path = dir.file("big.txf");
    const std::string record = markedRecord(colour16x2, 7);
    // Page 1000 starts at 999 * 80 = 79920, past what 32767 could address, and the file ends at
    // 80000.
    ASSERT_EQ(writePageRecord(path, colour16x2, 1000, record, host), 0);
    const std::string bytes = readFileBytes(path);
    ASSERT_EQ(bytes.size(), 80000u);
    EXPECT_EQ(bytes.substr(79920), record);
    EXPECT_EQ(readPageRecord(path, colour16x2, 1000, host), record);
    // Bytes skipped over read as blanks.
    EXPECT_EQ(readPageRecord(path, colour16x2, 500, host), std::string(80, ' '));
}

TEST(TextPageFile, ARecordOfAnotherLengthTouchesNoOtherPage)
{
    TempDir dir;
    VirtualHost host;
    const std::string path = dir.file("pages.txf");
    for (int16_t page = 1; page <= 3; ++page)
        ASSERT_EQ(writePageRecord(path, mono16x2, page, markedRecord(mono16x2, page), host), 0);
    // Of the 100 bytes written to page 2, only the first 48 are kept. "short" on page 3 is padded
    // with 43 blanks, so each write covers exactly one record.
    ASSERT_EQ(writePageRecord(path, mono16x2, 2, std::string(100, 'L'), host), 0);
    ASSERT_EQ(writePageRecord(path, mono16x2, 3, "short", host), 0);
    EXPECT_EQ(readFileBytes(path),
              markedRecord(mono16x2, 1) + std::string(48, 'L') + "short" + std::string(43, ' '));
}

TEST(TextPageFile, MissingFilesAndShortPathsReadAsBlankWithoutAMessage)
{
    TempDir dir;
    VirtualHost host;
    writeFileBytes(dir.file("abc"), fixtureBytes("text_pages_16x2.txf"));
    writeFileBytes(dir.file("empty.txf"), "");
    const std::string blank(48, ' ');
    // From here on, relative paths resolve inside dir until the test ends.
    InFolder inside(dir.path());
    EXPECT_EQ(readPageRecord("", mono16x2, 1, host), blank);
    // The file exists and holds two pages, yet a path this short still reads as blank.
    EXPECT_EQ(readPageRecord("abc", mono16x2, 2, host), blank);  // 4 characters or fewer
    EXPECT_EQ(readPageRecord("missing.txf", mono16x2, 1, host), blank);
    EXPECT_EQ(readPageRecord(dir.file("missing.txf"), mono16x2, 1, host), blank);
    EXPECT_EQ(readPageRecord("empty.txf", mono16x2, 1, host), blank);
    EXPECT_EQ(readPageRecord(dir.path(), mono16x2, 1, host), blank);  // a folder is no file
    EXPECT_TRUE(host.messages.empty());
}

TEST(TextPageFile, APathWithoutAFolderIsAFileInTheCurrentFolder)
{
    TempDir dir;
    VirtualHost host;
    writeFileBytes(dir.file("pages.txf"), fixtureBytes("text_pages_16x2.txf"));
    InFolder inside(dir.path());
    EXPECT_EQ(readPageRecord("pages.txf", mono16x2, 2, host), fixtureBytes("text_pages_16x2.txf").substr(48, 48));
    ASSERT_EQ(writePageRecord("new.txf", mono16x2, 1, std::string(48, 'n'), host), 0);
    EXPECT_EQ(readFileBytes(dir.file("new.txf")), std::string(48, 'n'));
}

TEST(TextPageFile, AnUnreadableFileShowsTheErrorAndReadsAsBlank)
{
    // Root is not held back by mode 0, so the read would succeed.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TempDir dir;
    VirtualHost host;
    writeFileBytes(dir.file("pages.txf"), fixtureBytes("text_pages_16x2.txf"));
    chmod(dir.file("pages.txf").c_str(), 0);
    EXPECT_EQ(readPageRecord(dir.file("pages.txf"), mono16x2, 1, host), std::string(48, ' '));
    EXPECT_EQ(host.messages, std::vector<std::string>{dir.file("pages.txf") + ": Permission denied"});
}

TEST(TextPageFile, AFailedWriteShowsTheErrorAndChangesNothing)
{
    TempDir dir;
    VirtualHost host;
    // A missing folder gives 76, the number creationErrorNumber gives for ENOENT, and its message
    // names the missing folder. A folder gives 75, and page 0 gives 63 with "Invalid argument"
    // without touching the existing file.
    EXPECT_EQ(writePageRecord(dir.file("no/folder.txf"), mono16x2, 1, std::string(48, 'x'), host), 76);
    EXPECT_EQ(writePageRecord(dir.path(), mono16x2, 1, std::string(48, 'x'), host), 75);
    writeFileBytes(dir.file("pages.txf"), fixtureBytes("text_pages_16x2.txf"));
    EXPECT_EQ(writePageRecord(dir.file("pages.txf"), mono16x2, 0, std::string(48, 'x'), host), 63);
    EXPECT_EQ(readFileBytes(dir.file("pages.txf")), fixtureBytes("text_pages_16x2.txf"));
    const std::string missingFolder = " (the folder " + dir.file("no") + " does not exist)";
    EXPECT_EQ(host.messages, (std::vector<std::string>{dir.file("no/folder.txf") + ": No such file or directory" +
                                                           missingFolder,
                                                       dir.path() + ": Is a directory",
                                                       dir.file("pages.txf") + ": Invalid argument"}));
}

}  // namespace
