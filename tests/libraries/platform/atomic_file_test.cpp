/*
 * Checks writeFileAtomically and FileReplacement, which build new content in a separate copy and
 * put it in place of the file only on commit. begin(path, true) starts from the file's bytes, or
 * from nothing when it is missing; beginKeepingFrom keeps only the bytes from an offset on;
 * file().writeAt changes the copy; commit makes it the file. Most tests count the folder's entries
 * afterwards to show that no temporary entry is left, whether the replacement was committed,
 * dropped or failed. Failures return the file error numbers that byte_file_test maps from system
 * errors.
 */
#include "platform/atomic_file.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <tuple>

namespace {

// directory_iterator skips . and .., so only real entries are counted. This is used both for
// left-over temporary files and, on /proc/self/fd, for open descriptors.
int entriesIn(const std::string& folder)
{
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
    return entries;
}

mode_t modeOf(const std::string& path)
{
    // The zeroed stat makes a failed stat give mode 0. Only the permission bits are kept.
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// The old file is let go on a thread of its own: every descriptor the
// replacements took is closed soon after.
TEST(AtomicFile, LetsGoOfEveryFileItReplaced)
{
    TempDir dir;
    const std::string path = dir.file("pages.txf");
    writeFileBytes(path, std::string(100000, 'x'));
    // The iterator's own descriptor is open during every count, so counts taken this way stay
    // comparable.
    const int before = entriesIn("/proc/self/fd");
    for (int round = 0; round < 20; ++round) ASSERT_EQ(writeFileAtomically(path, "page " + std::to_string(round)), 0);
    // The old files are let go on another thread, so this waits up to about a second for the count
    // to fall back.
    for (int tries = 0; tries < 1000 && entriesIn("/proc/self/fd") > before; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(entriesIn("/proc/self/fd"), before);
    EXPECT_EQ(readFileBytes(path), "page 19");
    EXPECT_EQ(entriesIn(dir.path()), 1);
}

TEST(AtomicFile, ReplacesTheWholeFileAndKeepsItsMode)
{
    TempDir dir;
    const std::string path = dir.file("pages.txf");
    // The old content is longer than the new, so any left-over tail would show.
    writeFileBytes(path, "old content, longer than the new");
    chmod(path.c_str(), 0640);
    EXPECT_EQ(writeFileAtomically(path, "new"), 0);
    EXPECT_EQ(readFileBytes(path), "new");
    EXPECT_EQ(modeOf(path), 0640u);
    EXPECT_EQ(entriesIn(dir.path()), 1);
}

TEST(AtomicFile, ACopyIsChangedByOffsetAndLandsOnlyWhenCommitted)
{
    TempDir dir;
    const std::string path = dir.file("pages.txf");
    writeFileBytes(path, "0123456789");
    {
        FileReplacement replacement;
        ASSERT_EQ(replacement.begin(path, true), 0);
        EXPECT_EQ(replacement.file().writeAt(2, "ab"), 0);
        // Writing at 12 in a 10-byte copy leaves bytes 10 and 11 as zeros, as the committed result
        // below shows.
        EXPECT_EQ(replacement.file().writeAt(12, "z"), 0);
        EXPECT_EQ(readFileBytes(path), "0123456789");  // the file itself is untouched meanwhile
    }
    // The scope ended without commit, which dropped the copy along with its temporary entry.
    EXPECT_EQ(readFileBytes(path), "0123456789");  // dropped without a commit: nothing changed
    EXPECT_EQ(entriesIn(dir.path()), 1);

    FileReplacement replacement;
    ASSERT_EQ(replacement.begin(path, true), 0);
    EXPECT_EQ(replacement.file().writeAt(2, "ab"), 0);
    EXPECT_EQ(replacement.file().writeAt(12, "z"), 0);
    EXPECT_EQ(replacement.commit(), 0);
    EXPECT_EQ(readFileBytes(path), std::string("01ab456789\0\0z", 13));
    EXPECT_EQ(entriesIn(dir.path()), 1);
}

TEST(AtomicFile, ACopyCanKeepOnlyTheBytesFromAnOffsetOn)
{
    TempDir dir;
    const std::string path = dir.file("pages.txf");
    writeFileBytes(path, "0123456789");
    // Bytes before the offset become zeros and those from it on keep their place. Offset 6 keeps
    // "6789" at 6 to 9, with four zeros after the written "ab". Offset 10 (the file's length) or
    // -1 keeps nothing, so the file becomes just the written bytes.
    for (auto [offset, written, result] : {std::tuple<int64_t, const char*, std::string>{4, "abcd", "abcd456789"},
                                           {6, "ab", std::string("ab\0\0\0\0" "6789", 10)},
                                           {10, "new", "new"},
                                           {-1, "new", "new"}}) {
        writeFileBytes(path, "0123456789");
        FileReplacement replacement;
        ASSERT_EQ(replacement.beginKeepingFrom(path, offset), 0) << offset;
        EXPECT_EQ(replacement.file().writeAt(0, written), 0) << offset;
        EXPECT_EQ(replacement.commit(), 0) << offset;
        EXPECT_EQ(readFileBytes(path), result) << offset;
    }
}

TEST(AtomicFile, AMissingFileStartsEmpty)
{
    TempDir dir;
    FileReplacement replacement;
    ASSERT_EQ(replacement.begin(dir.file("new.txf"), true), 0);
    EXPECT_EQ(replacement.file().writeAt(0, "page"), 0);
    EXPECT_EQ(replacement.commit(), 0);
    EXPECT_EQ(readFileBytes(dir.file("new.txf")), "page");
}

// A symbolic link keeps pointing at the file, which is replaced; a hard link is
// not kept: the other name keeps the old content.
TEST(AtomicFile, FollowsSymbolicLinksAndReplacesHardLinks)
{
    TempDir dir;
    writeFileBytes(dir.file("target"), "old");
    // A relative link target, resolved against the link's folder.
    ASSERT_EQ(symlink("target", dir.file("symbolic").c_str()), 0);
    ASSERT_EQ(link(dir.file("target").c_str(), dir.file("hard").c_str()), 0);
    EXPECT_EQ(writeFileAtomically(dir.file("symbolic"), "via symbolic"), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("symbolic")));
    EXPECT_EQ(readFileBytes(dir.file("target")), "via symbolic");
    // The hard link still names the old file, since the replacement is a new file put under the
    // path.
    EXPECT_EQ(readFileBytes(dir.file("hard")), "old");
}

TEST(AtomicFile, AFailedWriteLeavesTheFileAndNoTemporaryFile)
{
    TempDir dir;
    const std::string path = dir.file("pages.txf");
    writeFileBytes(path, "old");
    // A file size limit makes the write fail as a full disk would.
    rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    small.rlim_cur = 100;
    // By default SIGXFSZ ends the process. Ignoring it makes writing past the limit fail with an
    // error instead.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // A 100-byte limit, so the 1000-byte content cannot be written.
    setrlimit(RLIMIT_FSIZE, &small);
    int error = writeFileAtomically(path, std::string(1000, 'x'));
    // Limit and signal are restored right after the call, so nothing else in the process runs
    // under them.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_NE(error, 0);
    EXPECT_EQ(readFileBytes(path), "old");
    EXPECT_EQ(entriesIn(dir.path()), 1);
}

TEST(AtomicFile, RefusesAFolderAndAMissingFolder)
{
    TempDir dir;
    // 75 and 76 are the numbers fileErrorNumber gives EISDIR and ENOTDIR. Zero entries show that
    // no temporary file was made.
    EXPECT_EQ(writeFileAtomically(dir.path(), "x"), 75);
    EXPECT_EQ(writeFileAtomically(dir.file("no/such/file"), "x"), 76);
    EXPECT_EQ(entriesIn(dir.path()), 0);
}

TEST(AtomicFile, LeavesAReadOnlyFileAlone)
{
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
    TempDir dir;
    writeFileBytes(dir.file("read-only"), "old");
    chmod(dir.file("read-only").c_str(), 0444);
    // 70 is the number for EACCES and EPERM. A file its owner cannot write is refused, even though
    // the folder would allow a new file to be put in its place.
    EXPECT_EQ(writeFileAtomically(dir.file("read-only"), "new"), 70);
    EXPECT_EQ(readFileBytes(dir.file("read-only")), "old");
}

}  // namespace
