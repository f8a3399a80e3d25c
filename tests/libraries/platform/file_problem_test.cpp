/*
 * Checks how file errors become messages. fileErrorReason turns a file error number into the
 * system's wording. fileProblem and systemFileProblem put the path in front and add a note when
 * the parent folder is missing, is not a folder or is read-only. writeProblem tries to create the
 * file to learn whether it could be written.
 */
#include "platform/file_problem.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(FileProblem, EveryFileErrorNumberHasTheSystemsWords)
{
    // Several numbers share one wording: 53 and 76 both read as a missing file, and a number
    // absent from the table, such as 99, falls back to the input/output wording.
    const std::pair<int, std::string> cases[] = {
        {52, "File name too long"},
        {53, "No such file or directory"},
        {57, "Input/output error"},
        {58, "File exists"},
        {61, "No space left on device"},
        {63, "Invalid argument"},
        {67, "Too many open files"},
        {68, "No such device"},
        {70, "Permission denied"},
        {74, "Invalid cross-device link"},
        {76, "No such file or directory"},
        {99, "Input/output error"},  // a number of no reason of its own
    };
    for (const auto& [number, reason] : cases) EXPECT_EQ(fileErrorReason("/nowhere/p.txf", number), reason) << number;
}

TEST(FileProblem, NamesTheFileAndSaysWhenItIsADirectory)
{
    TempDir dir;
    EXPECT_EQ(fileProblem(dir.file("p.txf"), 70), dir.file("p.txf") + ": Permission denied");
    // Number 75 on the folder's own path gives the directory wording.
    EXPECT_EQ(fileProblem(dir.path(), 75), dir.path() + ": Is a directory");
}

TEST(FileProblem, NamesTheFolderWhenItIsTheCause)
{
    TempDir dir;
    // A plain file named plain makes any path through it fail as not a folder.
    writeFileBytes(dir.file("plain"), "");
    const struct {
        std::string path;
        int systemError;
        std::string problem;
    } cases[] = {
        {dir.file("gone/p.txf"), ENOENT, dir.file("gone/p.txf") + ": No such file or directory (the folder " +
                                             dir.file("gone") + " does not exist)"},
        {dir.file("plain/p.txf"), ENOTDIR, dir.file("plain/p.txf") + ": Not a directory (" + dir.file("plain") +
                                               " is not a folder)"},
        {dir.file("p.txf"), ENOENT, dir.file("p.txf") + ": No such file or directory"},  // the folder is there
        {dir.file("plain"), EACCES, dir.file("plain") + ": Permission denied"},  // the folder can be written
        {"no-such-name.txf", EACCES, "no-such-name.txf: Permission denied"},
        {"gone/p.txf", ENOENT, "gone/p.txf: No such file or directory (the folder gone does not exist)"},
    };
    // The folder note is added only when the parent is missing or is not a folder. Relative paths
    // get the same notes, with the folder named as it was given.
    for (const auto& c : cases) EXPECT_EQ(systemFileProblem(c.path, c.systemError), c.problem) << c.path;
    // fileProblem with 76 gives the same message as systemFileProblem with ENOENT, and
    // systemFileReason is that message without the path in front.
    EXPECT_EQ(fileProblem(dir.file("gone/p.txf"), 76), cases[0].problem);
    EXPECT_EQ(systemFileReason(dir.file("gone/p.txf"), ENOENT),
              "No such file or directory (the folder " + dir.file("gone") + " does not exist)");
}

TEST(FileProblem, WriteProblemTriesTheFileAndLeavesNoTrace)
{
    TempDir dir;
    // An empty string means the file could be created, and the next line checks that it was
    // removed again.
    EXPECT_EQ(writeProblem(dir.file("print.pdf")), "");
    EXPECT_NE(access(dir.file("print.pdf").c_str(), F_OK), 0);
    EXPECT_EQ(writeProblem(dir.path()), dir.path() + ": Is a directory");
    EXPECT_EQ(writeProblem(dir.file("gone/print.pdf")),
              dir.file("gone/print.pdf") + ": No such file or directory (the folder " + dir.file("gone") +
                  " does not exist)");
}

// Run as an unprivileged user (root writes into any folder).
TEST(FileProblem, NamesAReadOnlyFolderButNotForAReadOnlyFile)
{
    TempDir dir;
    writeFileBytes(dir.file("locked.txf"), "");
    ASSERT_EQ(chmod(dir.file("locked.txf").c_str(), 0444), 0);
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    const std::string readOnly = " (the folder " + dir.path() + " is read-only)";
    EXPECT_EQ(fileProblem(dir.file("p.txf"), 70), dir.file("p.txf") + ": Permission denied" + readOnly);
    EXPECT_EQ(writeProblem(dir.file("print.pdf")), dir.file("print.pdf") + ": Permission denied" + readOnly);
    // Only a name that does not exist yet blames the folder, while the existing read-only file
    // gets the plain wording.
    EXPECT_EQ(fileProblem(dir.file("locked.txf"), 70), dir.file("locked.txf") + ": Permission denied");
    EXPECT_EQ(fileProblem(dir.file("new.txf"), 76), dir.file("new.txf") + ": No such file or directory" + readOnly);
    chmod(dir.path().c_str(), 0755);
}

}  // namespace
