#include "platform/file_problem.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(FileProblem, EveryFileErrorNumberHasTheSystemsWords)
{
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
    EXPECT_EQ(fileProblem(dir.path(), 75), dir.path() + ": Is a directory");
}

}  // namespace
