/*
 * Tests the start folder helpers on a scratch tree in a TempDir. folderOfArgument turns a
 * command-line argument into an absolute folder, and holdsConfig looks for a Config.ini file in
 * any letter case. offerStartFolder decides whether to ask and which remembered folder to offer.
 * workInFolder changes the process's working folder or returns why it cannot, and folderToRemember
 * picks what to store. The workInFolder test changes the working folder of the whole test process,
 * so KeptWorkingFolder puts the earlier one back when the test ends.
 */
#include "platform/start_folder.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A scratch tree: sign/ with Config.ini, lower/ with config.ini, empty/.
struct Folders {
    // Runs after every member is initialised, so dir exists and the three paths are already built
    // from it.
    Folders()
    {
        mkdir(sign.c_str(), 0755);
        mkdir(lower.c_str(), 0755);
        mkdir(empty.c_str(), 0755);
        writeFileBytes(sign + "/Config.ini", "[Ports]\r\nCOM1=sim://\r\n");
        // Left empty, since holdsConfig only needs the file to be there.
        writeFileBytes(lower + "/config.ini", "");
    }
    TempDir dir;
    std::string sign = dir.file("sign");
    std::string lower = dir.file("lower");
    std::string empty = dir.file("empty");
};

// The working folder, restored when the object goes.
struct KeptWorkingFolder {
    ~KeptWorkingFolder()
    {
        // A destructor cannot report a failed chdir, so the result is dropped.
        [[maybe_unused]] int rc = chdir(previous);
        std::free(previous);
    }
    // getcwd with a null buffer allocates the path on Linux, hence the free in the destructor.
    char* previous = getcwd(nullptr, 0);
};

std::string workingFolder()
{
    char* path = getcwd(nullptr, 0);
    std::string folder = path;
    std::free(path);
    return folder;
}

}  // namespace

TEST(FolderOfArgument, NamesAFolderAbsoluteOrTheFolderOfAFile)
{
    Folders folders;
    // Relative arguments are resolved against top, not against the process's working folder.
    const std::string top = folders.dir.path();
    const struct {
        std::string argument;
        std::string folder;
        std::string error;
    } cases[] = {
        {folders.sign, folders.sign, ""},
        {"sign", folders.sign, ""},
        {"sign/", folders.sign, ""},
        {"./empty/../sign/.", folders.sign, ""},
        {"sign/Config.ini", folders.sign, ""},  // a desktop entry hands over a file
        {folders.sign + "/Config.ini", folders.sign, ""},
        {"missing", "", "missing: no such folder"},
        {"sign/Config.ini/x", "", "sign/Config.ini/x: no such folder"},
        {"", "", "no folder given"},
    };
    // Trailing slashes and dot segments are normalised, and a file yields its folder. A path
    // through a file, or a missing name, gives an error that quotes the argument as given.
    for (const auto& c : cases) {
        const FolderArgument found = folderOfArgument(c.argument, top);
        EXPECT_EQ(found.folder, c.folder) << c.argument;
        EXPECT_EQ(found.error, c.error) << c.argument;
    }
}

TEST(StartFolder, HoldsConfigInAnyLetterCaseAndOnlyAsAFile)
{
    Folders folders;
    EXPECT_TRUE(holdsConfig(folders.sign));
    EXPECT_TRUE(holdsConfig(folders.lower));
    EXPECT_FALSE(holdsConfig(folders.empty));
    EXPECT_FALSE(holdsConfig(folders.dir.file("missing")));
    // A folder named Config.ini does not count.
    mkdir((folders.empty + "/Config.ini").c_str(), 0755);
    EXPECT_FALSE(holdsConfig(folders.empty));
}

TEST(StartFolder, AsksOnlyWithoutConfigAndOffersALastFolderThatIsStillAnother)
{
    Folders folders;
    const struct {
        std::string folder;
        std::string remembered;
        bool ask;
        std::string lastFolder;
    } cases[] = {
        {folders.sign, "", false, ""},
        {folders.sign, folders.lower, false, ""},  // as always: a sign's folder, no question
        {folders.lower, folders.sign, false, ""},
        {folders.empty, "", true, ""},
        {folders.empty, folders.sign, true, folders.sign},
        {folders.empty, folders.dir.file("gone"), true, ""},
        {folders.empty, folders.sign + "/Config.ini", true, ""},  // a file is no folder
        {folders.empty, folders.empty, true, ""},
        {folders.empty, folders.empty + "/.", true, ""},  // the same folder, spelt otherwise
    };
    for (const auto& c : cases) {
        // Only a folder without Config.ini asks. The remembered folder is offered only when it
        // still exists, is a folder, and is not the same folder however it is spelt.
        const StartOffer offer = offerStartFolder(c.folder, c.remembered);
        EXPECT_EQ(offer.ask, c.ask) << c.folder << " / " << c.remembered;
        EXPECT_EQ(offer.lastFolder, c.lastFolder) << c.folder << " / " << c.remembered;
    }
}

TEST(StartFolder, WorkInFolderChangesTheWorkingFolderOrSaysWhy)
{
    Folders folders;
    const KeptWorkingFolder kept;
    EXPECT_EQ(workInFolder(folders.sign), "");
    EXPECT_EQ(workingFolder(), folders.sign);
    const std::string missing = folders.dir.file("missing");
    // A failed change leaves the working folder as it was, and the message ends with the system's
    // error text.
    EXPECT_EQ(workInFolder(missing), "Cannot work in " + missing + ": No such file or directory");
    EXPECT_EQ(workingFolder(), folders.sign);
    // Below a folder that is not there, or below a file: that one is named.
    const std::string deeper = missing + "/sign";
    EXPECT_EQ(workInFolder(deeper), "Cannot work in " + deeper + ": No such file or directory (the folder " +
                                        missing + " does not exist)");
    writeFileBytes(folders.dir.file("plain"), "");
    const std::string belowFile = folders.dir.file("plain/sign");
    EXPECT_EQ(workInFolder(belowFile), "Cannot work in " + belowFile + ": Not a directory (" +
                                           folders.dir.file("plain") + " is not a folder)");
    EXPECT_EQ(workingFolder(), folders.sign);
}

TEST(StartFolder, RemembersAFolderWithConfigOrOnePickedButNotOneOnlyGoneOnIn)
{
    Folders folders;
    // With Config.ini the folder is remembered whether it was picked or not. Without it, the
    // folder is remembered only when picked; otherwise the result is the empty string.
    EXPECT_EQ(folderToRemember(folders.sign, false), folders.sign);
    EXPECT_EQ(folderToRemember(folders.sign, true), folders.sign);
    EXPECT_EQ(folderToRemember(folders.empty, true), folders.empty);
    EXPECT_EQ(folderToRemember(folders.empty, false), "");
}
