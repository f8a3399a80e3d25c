/*
 * Checks how a demo folder is found and copied into a new working folder. demoFolderPlaces lists
 * candidate places derived from the program's folder, and findDemoFolder takes the first that
 * holds a Config.ini. newFolderSuggestion picks a free name next to existing ones.
 * makeFolderFromDemo copies the demo and returns an empty string on success, or a sentence naming
 * the failure. A failed copy removes the folder it made, but a folder that was already there is
 * kept and left empty.
 */
#include "platform/demo_folder.h"
#include "platform/start_folder.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A demo folder of three files, one of them in a subfolder and one read-only.
std::string makeDemo(const std::string& place)
{
    // The NUL and 0xFF bytes and a read-only file let the copy checks show a byte-for-byte and
    // writable result.
    fs::create_directories(place + "/pages");
    writeFileBytes(place + "/Config.ini", "[Ports]\r\nCOM1=sim://\r\n");
    writeFileBytes(place + "/testo.txf", std::string("\x01\x00\xff page", 9));
    writeFileBytes(place + "/pages/time.sch", "sch");
    chmod((place + "/testo.txf").c_str(), 0444);
    return place;
}

// Every file below folder with its bytes, by relative path.
std::map<std::string, std::string> filesBelow(const std::string& folder)
{
    // Keyed by path relative to folder, so two trees compare with ==. Folders and other kinds of
    // entry are left out.
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).string()] = readFileBytes(entry.path().string());
    return files;
}

}  // namespace

TEST(DemoFolder, PlacesAreInstalledThenCheckoutThenBuild)
{
    // From /usr/bin, the parent /usr gives /usr/share/varo/demo, the grandparent (the root) gives
    // /examples/demo, and the parent again gives /usr/demo. The second case follows the same rule
    // from /home/u/varo/build/lumo.
    EXPECT_EQ(demoFolderPlaces("/usr/bin"),
              (std::vector<std::string>{"/usr/share/varo/demo", "/examples/demo", "/usr/demo"}));
    EXPECT_EQ(demoFolderPlaces("/home/u/varo/build/lumo"),
              (std::vector<std::string>{"/home/u/varo/build/share/varo/demo", "/home/u/varo/examples/demo",
                                        "/home/u/varo/build/demo"}));
}

TEST(DemoFolder, FindTakesTheFirstPlaceThatHoldsConfig)
{
    TempDir top;
    const std::string program = top.file("build/varo");
    fs::create_directories(program);
    // With no place holding a Config.ini, the result is an empty string.
    EXPECT_EQ(findDemoFolder(program), "");
    const std::string built = makeDemo(top.file("build/demo"));
    EXPECT_EQ(findDemoFolder(program), built);
    fs::create_directories(top.file("examples/demo"));  // no Config.ini: passed over
    EXPECT_EQ(findDemoFolder(program), built);
    const std::string checkout = makeDemo(top.file("examples/demo"));
    // Each place earlier in the list takes over once it holds a Config.ini: checkout over build,
    // then installed over both.
    EXPECT_EQ(findDemoFolder(program), checkout);
    const std::string installed = makeDemo(top.file("build/share/varo/demo"));
    EXPECT_EQ(findDemoFolder(program), installed);
}

TEST(DemoFolder, TheCheckoutsDemoIsFoundFromTheBuildFolder)
{
    // Tests run from build/tests, as the programs from build/varo and build/lumo.
    const std::string checkoutDemo = (fs::path(TEST_FIXTURES) / "../../examples/demo").lexically_normal().string();
    const std::string fromBuild = (fs::path(TEST_FIXTURES) / "../../build/varo").lexically_normal().string();
    EXPECT_EQ(findDemoFolder(fromBuild), checkoutDemo);
}

TEST(DemoFolder, NewFolderSuggestionTakesTheFirstFreeName)
{
    TempDir place;
    // The names go "sign", "sign 2", "sign 3". A file by that name counts as taken, just as a
    // folder does.
    EXPECT_EQ(newFolderSuggestion(place.path()), place.file("sign"));
    fs::create_directory(place.file("sign"));
    EXPECT_EQ(newFolderSuggestion(place.path()), place.file("sign 2"));
    writeFileBytes(place.file("sign 2"), "");
    EXPECT_EQ(newFolderSuggestion(place.path()), place.file("sign 3"));
}

TEST(DemoFolder, MakeCopiesEveryFileByteForByteAndWritable)
{
    TempDir top;
    const std::string demo = makeDemo(top.file("demo"));
    // One target whose parent does not exist yet, and one existing empty folder. Both must end up
    // with the demo's files.
    for (const std::string& made : {top.file("new/sign"), top.file("empty")}) {
        if (made == top.file("empty")) fs::create_directory(made);
        ASSERT_EQ(makeFolderFromDemo(demo, made), "") << made;
        EXPECT_EQ(filesBelow(made), filesBelow(demo)) << made;
        EXPECT_TRUE(holdsConfig(made));
        const fs::perms copied = fs::status(made + "/testo.txf").permissions();
        // testo.txf was 0444 in the demo, yet its copy lets the owner write.
        EXPECT_NE(copied & fs::perms::owner_write, fs::perms::none);
    }
}

TEST(DemoFolder, MakeRefusesAFolderInUseAndADemoWithoutConfig)
{
    TempDir top;
    const std::string demo = makeDemo(top.file("demo"));
    const std::string used = top.file("used");
    fs::create_directory(used);
    writeFileBytes(used + "/Config.ini", "mine");
    EXPECT_EQ(makeFolderFromDemo(demo, used),
              "Cannot make the folder " + used + ": it exists and is not an empty folder");
    EXPECT_EQ(readFileBytes(used + "/Config.ini"), "mine");
    writeFileBytes(top.file("file"), "");
    EXPECT_EQ(makeFolderFromDemo(demo, top.file("file")),
              "Cannot make the folder " + top.file("file") + ": it exists and is not an empty folder");
    // A file where the new folder's parent should be is named.
    EXPECT_EQ(makeFolderFromDemo(demo, top.file("file/new")), "Cannot make the folder " + top.file("file/new") +
                                                                  ": Not a directory (" + top.file("file") +
                                                                  " is not a folder)");

    const std::string bare = top.file("bare");
    fs::create_directory(bare);
    EXPECT_EQ(makeFolderFromDemo(bare, top.file("new")),
              "Cannot make the folder " + top.file("new") + ": the demo folder " + bare + " holds no Config.ini");
    // A refused copy makes no folder.
    EXPECT_FALSE(fs::exists(top.file("new")));
}

TEST(DemoFolder, ACopyThatFailsHalfWayIsTakenAway)
{
    TempDir top;
    const std::string demo = makeDemo(top.file("demo"));
    // A pipe is not copied (reading it could wait for ever); the demo's files before it were.
    ASSERT_EQ(mkfifo((demo + "/pages/pipe").c_str(), 0644), 0);
    const std::string made = top.file("new");
    EXPECT_EQ(makeFolderFromDemo(demo, made),
              "Cannot make the folder " + made + ": " + demo + "/pages/pipe is neither a file nor a folder");
    // The half-made folder is removed.
    EXPECT_FALSE(fs::exists(made));

    const std::string empty = top.file("empty");
    fs::create_directory(empty);
    // A folder that existed before the call is kept, but emptied again.
    EXPECT_NE(makeFolderFromDemo(demo, empty), "");
    EXPECT_TRUE(fs::exists(empty));
    EXPECT_TRUE(fs::is_empty(empty));
}
