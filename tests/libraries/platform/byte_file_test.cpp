/*
 * Checks the byte file functions: readBytesAt and writeBytesAt work on bytes at an offset,
 * fileLength and createFileIfMissing on whole files, and readLines splits a file into lines while
 * counting those it cut. Each returns 0 or a file error number. fileErrorNumber derives that
 * number from the system error (ENOENT gives 53, EISDIR 75), and creationErrorNumber maps it
 * differently when a file is being made. Reads past the end succeed with fewer or no bytes, and
 * writes past it fill the gap with zeros.
 */
#include "platform/byte_file.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

const std::string tenBytes = "0123456789";

struct ReadCase {
    int64_t offset;
    size_t count;
    std::string expected;
};

TEST(ByteFile, ReadsTheBytesThatLieAtTheOffset)
{
    // A read that starts at or past the end gives 0 and an empty string, never an error. A read
    // that crosses the end is cut at byte 10.
    const ReadCase cases[] = {
        {0, 4, "0123"},     // from the start
        {3, 4, "3456"},     // inside
        {8, 4, "89"},       // cut short by the end of the file
        {9, 4, "9"},        // only the last byte
        {10, 4, ""},        // just beyond the end
        {500, 4, ""},       // far beyond the end
    };
    TempDir dir;
    writeFileBytes(dir.file("f"), tenBytes);
    for (const ReadCase& c : cases) {
        // Starting non-empty shows that the bytes are replaced, not appended to.
        std::string bytes = "stale";
        EXPECT_EQ(readBytesAt(dir.file("f"), c.offset, c.count, bytes), 0) << c.offset;
        EXPECT_EQ(bytes, c.expected) << c.offset;
    }
}

TEST(ByteFile, WritesOnlyTheBytesAtTheOffset)
{
    TempDir dir;
    writeFileBytes(dir.file("f"), tenBytes);
    EXPECT_EQ(writeBytesAt(dir.file("f"), 3, "ab"), 0);
    EXPECT_EQ(readFileBytes(dir.file("f")), "012ab56789");
}

TEST(ByteFile, WritingPastTheEndExtendsTheFileWithZeroBytes)
{
    TempDir dir;
    writeFileBytes(dir.file("f"), "01");
    EXPECT_EQ(writeBytesAt(dir.file("f"), 4, "xy"), 0);
    // Bytes 2 and 3 lie between the old end and the offset, so they come out as zeros.
    EXPECT_EQ(readFileBytes(dir.file("f")), std::string("01\0\0xy", 6));
}

TEST(ByteFile, WritingCreatesAMissingFile)
{
    TempDir dir;
    EXPECT_EQ(writeBytesAt(dir.file("new"), 0, "abc"), 0);
    EXPECT_EQ(readFileBytes(dir.file("new")), "abc");
}

TEST(ByteFile, EveryByteValueReadsBackUnchanged)
{
    std::string all;
    // All 256 values, including zero and those above 127, go through unchanged in both directions.
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    TempDir dir;
    ASSERT_EQ(writeBytesAt(dir.file("f"), 0, all), 0);
    std::string bytes;
    ASSERT_EQ(readBytesAt(dir.file("f"), 0, 256, bytes), 0);
    EXPECT_EQ(bytes, all);
    EXPECT_EQ(readFileBytes(dir.file("f")), all);
}

TEST(ByteFile, FailuresGiveTheirFileErrorNumbers)
{
    TempDir dir;
    writeFileBytes(dir.file("f"), tenBytes);
    std::string bytes;
    int64_t length = 0;
    // Missing file 53, folder 75, and a path through the regular file f gives 76. A negative
    // offset gives 63 for both read and write.
    EXPECT_EQ(readBytesAt(dir.file("missing"), 0, 4, bytes), 53);
    EXPECT_EQ(readBytesAt(dir.path(), 0, 4, bytes), 75);  // a folder
    EXPECT_EQ(readBytesAt(dir.file("f") + "/x", 0, 4, bytes), 76);
    EXPECT_EQ(readBytesAt(dir.file("f"), -1, 4, bytes), 63);
    EXPECT_EQ(writeBytesAt(dir.path(), 0, "x"), 75);
    EXPECT_EQ(writeBytesAt(dir.file("no/such/folder"), 0, "x"), 76);
    EXPECT_EQ(writeBytesAt(dir.file("f"), -4, "x"), 63);
    EXPECT_EQ(fileLength(dir.path(), length), 75);
    EXPECT_EQ(fileLength(dir.file("missing"), length), 53);
    // None of the failed calls changed the file.
    EXPECT_EQ(readFileBytes(dir.file("f")), tenBytes);
}

TEST(ByteFile, AnUnreadableFileGivesPermissionDenied)
{
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TempDir dir;
    writeFileBytes(dir.file("f"), tenBytes);
    chmod(dir.file("f").c_str(), 0);
    std::string bytes;
    EXPECT_EQ(readBytesAt(dir.file("f"), 0, 4, bytes), 70);
    EXPECT_EQ(writeBytesAt(dir.file("f"), 0, "x"), 70);
}

TEST(ByteFile, SystemErrorsMapToFileErrorNumbers)
{
    const std::pair<int, int> cases[] = {
        {0, 0},       {ENOENT, 53}, {ENOTDIR, 76}, {EACCES, 70}, {EPERM, 70},  {EISDIR, 75},
        {EROFS, 75},  {ENOSPC, 61}, {EMFILE, 67},  {EIO, 57},    {EXDEV, 74},  {ENODEV, 68},
        {ENAMETOOLONG, 52}, {EBADMSG, 57},
    };
    for (auto [systemError, number] : cases) EXPECT_EQ(fileErrorNumber(systemError), number) << systemError;
    // When a file is being made, ENOENT means a folder on the path is missing, so it gives 76 like
    // ENOTDIR rather than 53.
    EXPECT_EQ(creationErrorNumber(ENOENT), 76);
    EXPECT_EQ(creationErrorNumber(EACCES), 70);
}

TEST(ByteFile, FileLengthCountsBytes)
{
    TempDir dir;
    writeFileBytes(dir.file("f"), tenBytes);
    int64_t length = 0;
    EXPECT_EQ(fileLength(dir.file("f"), length), 0);
    EXPECT_EQ(length, 10);
}

TEST(ByteFile, CreateFileIfMissingLeavesAnExistingFileAlone)
{
    TempDir dir;
    writeFileBytes(dir.file("f"), tenBytes);
    EXPECT_EQ(createFileIfMissing(dir.file("f")), 0);
    EXPECT_EQ(readFileBytes(dir.file("f")), tenBytes);
    EXPECT_EQ(createFileIfMissing(dir.file("new")), 0);
    int64_t length = -1;
    EXPECT_EQ(fileLength(dir.file("new"), length), 0);
    EXPECT_EQ(length, 0);
    // A folder, and a path under a missing folder, are refused with 75 and 76.
    EXPECT_EQ(createFileIfMissing(dir.path()), 75);
    EXPECT_EQ(createFileIfMissing(dir.file("no/such")), 76);
}

struct LinesCase {
    std::string content;
    size_t maxLines;
    std::vector<std::string> expected;
};

TEST(ByteFile, ReadLinesSplitsAtLineFeedsAndStopsAtTheLimit)
{
    // CR LF and LF each end a line, with the CR dropped. A last line without an end is still a
    // line. maxLines 2 stops after two of the four lines. NUL and 0xFF bytes stay in the line.
    const LinesCase cases[] = {
        {"a\r\nb\r\n", 10, {"a", "b"}},
        {"a\nb", 10, {"a", "b"}},            // LF alone; a last line without its end
        {"a\r\n\r\nc\r\n", 10, {"a", "", "c"}},  // an empty line is a line
        {"a\nb\nc\nd\n", 2, {"a", "b"}},
        {"", 10, {}},
        {std::string("x\0\xff\n", 4), 10, {std::string("x\0\xff", 3)}},
    };
    TempDir dir;
    for (const LinesCase& c : cases) {
        writeFileBytes(dir.file("f"), c.content);
        // lines and cut start with stale values, and the checks show readLines replaces both.
        std::vector<std::string> lines = {"stale"};
        size_t cut = 7;
        EXPECT_EQ(readLines(dir.file("f"), c.maxLines, lines, cut), 0);
        EXPECT_EQ(lines, c.expected);
        EXPECT_EQ(cut, 0u);
    }
}

TEST(ByteFile, ReadLinesReadsPastItsBufferSize)
{
    std::string longLine(10000, 'x');
    TempDir dir;
    // The 10000-byte line comes back whole, with CR LF still ending it.
    writeFileBytes(dir.file("f"), longLine + "\r\nend");
    std::vector<std::string> lines;
    size_t cut = 0;
    EXPECT_EQ(readLines(dir.file("f"), 5, lines, cut), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{longLine, "end"}));
}

// Of a line longer than 64 KiB only its first 64 KiB are kept; its line end,
// even a carriage return beyond the cut, still ends it.
TEST(ByteFile, ReadLinesCutsHugeLinesAndCountsThem)
{
    // kMaxLineLength is 65536, as the message checked below shows. A line of exactly that length
    // is kept whole, and one byte more ("z") is cut back to it. The 3*65536+5 line is cut too,
    // which makes two cut lines.
    const std::string full(kMaxLineLength, 'x');
    const std::string huge(3 * kMaxLineLength + 5, 'y');
    TempDir dir;
    writeFileBytes(dir.file("f"), full + "\r\n" + huge + "\r\n" + full + "z\n" + "end");
    std::vector<std::string> lines;
    size_t cut = 0;
    EXPECT_EQ(readLines(dir.file("f"), 10, lines, cut), 0);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], full);
    EXPECT_EQ(lines[1], huge.substr(0, kMaxLineLength));
    EXPECT_EQ(lines[2], full);
    EXPECT_EQ(lines[3], "end");
    EXPECT_EQ(cut, 2u);
    EXPECT_EQ(cutLinesMessage("/d/time.sch", cut),
              "/d/time.sch: 2 lines longer than 65536 characters were cut to that length");
}

TEST(ByteFile, ReadLinesOfAFolderOrMissingFileFails)
{
    TempDir dir;
    std::vector<std::string> lines;
    size_t cut = 0;
    // A folder gives 75 and a missing file 53. lines stays empty after both.
    EXPECT_EQ(readLines(dir.path(), 5, lines, cut), 75);
    EXPECT_EQ(readLines(dir.file("missing"), 5, lines, cut), 53);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
