/*
 * Checks how a typed text file name becomes a path in a folder: surrounding spaces are trimmed,
 * relative names are joined to the folder, and a name without an extension gets .img unless a file
 * of that exact name exists. Names that are only an extension, are blank or name a folder are
 * refused with a message. askTextFileName is then checked to keep asking, with the refused name as
 * the next default, until a name is accepted or the answer is empty or cancelled.
 */
#include "lumo/core/text_file_name.h"

#include "platform/virtual_host.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(TextFileName, NamesAreCompletedAndCheckedSoThatNoFileHidesItsPages)
{
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("sub").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(dir.file("box.img").c_str(), 0755), 0);
    writeFileBytes(dir.file("pages"), "old pages without an extension");
    const std::string d = dir.path();
    // Each case gives a path or a refusal, never both; the refusal quotes the trimmed name when it
    // names no file, and the completed path when that is a folder, as box becomes box.img.
    const struct Case {
        std::string typed;
        std::string path;  // empty: refused with refusal
        std::string refusal;
    } cases[] = {
        {"shop", d + "/shop.img", ""},
        {" shop ", d + "/shop.img", ""},
        {"shop.txf", d + "/shop.txf", ""},
        {"sub/shop", d + "/sub/shop.img", ""},
        {"/data/signs/shop", "/data/signs/shop.img", ""},
        {"pages", d + "/pages", ""},  // an existing file keeps its name
        {"a", d + "/a.img", ""},
        {".img", "", "\".img\" names no file: type a name such as pages.img"},
        {"  ", "", "\"\" names no file: type a name such as pages.img"},
        {"sub/.img", "", "\"sub/.img\" names no file: type a name such as pages.img"},
        {"sub", "", d + "/sub is a folder: type the name of a file, such as pages.img"},
        {"sub/", "", d + "/sub/ is a folder: type the name of a file, such as pages.img"},
        {"box", "", d + "/box.img is a folder: type the name of a file, such as pages.img"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TextFileName name = textFileName(c.typed, d);
        EXPECT_EQ(name.path, c.path);
        EXPECT_EQ(name.refusal, c.refusal);
    }
}

TEST(TextFileName, TheInputBoxAsksAgainWithTheRefusedName)
{
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("sub").c_str(), 0755), 0);
    VirtualHost host;
    // Two refused answers give two messages and two more asks; the third, shop, is completed to
    // shop.img in the folder.
    host.inputAnswers = {std::string(".img"), std::string("sub"), std::string("shop")};
    EXPECT_EQ(askTextFileName(host, dir.path()), dir.file("shop.img"));
    EXPECT_EQ(host.inputDefaults, (std::vector<std::string>{".img", ".img", "sub"}));
    EXPECT_EQ(host.inputTitles, std::vector<std::string>(3, "File name"));
    EXPECT_EQ(host.inputPrompts, std::vector<std::string>(3, " "));
    EXPECT_EQ(host.messages.size(), 2u);

    // An empty answer and a cancelled box both return no name.
    host.inputAnswers = {std::string("")};
    EXPECT_FALSE(askTextFileName(host, dir.path()));
    host.inputAnswers = {std::nullopt};
    EXPECT_FALSE(askTextFileName(host, dir.path()));
}

}  // namespace
