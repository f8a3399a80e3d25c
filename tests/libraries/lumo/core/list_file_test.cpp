/*
 * Checks how the editor reads its command and help lists. lineItems splits a line at commas and
 * skips blanks and tabs before each item. A double-quoted item keeps its commas, text after its
 * closing quote up to the next comma is dropped, and an unclosed quote runs to the line's end.
 * readCommandList and readHelpList collect every line's items in file order. A file that cannot be
 * opened yields one item of ten blanks plus a host message.
 */
#include "lumo/core/editor_core.h"
#include "lumo/core/list_file.h"

#include "platform/byte_file.h"
#include "platform/virtual_host.h"
#include "tests/libraries/lumo/core/scripted_dialogs.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace {

using Items = std::vector<std::string>;

// One table row: a raw line and the exact items lineItems must return for it.
struct LineCase {
    std::string line;
    Items items;
};

class EditorListLine : public testing::TestWithParam<LineCase> {};

TEST_P(EditorListLine, SplitsIntoItems)
{
    EXPECT_EQ(lineItems(GetParam().line), GetParam().items);
}

// An empty line gives one empty item, not none, and "a,,b" keeps the empty item between its
// commas.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorListLine,
    testing::Values(LineCase{"*P Graphic appearance", {"*P Graphic appearance"}},
                    LineCase{"Scroll, then wait", {"Scroll", "then wait"}},
                    LineCase{"\"*D Delay, seconds\"", {"*D Delay, seconds"}},
                    LineCase{"  \"quoted\" ignored, \t next", {"quoted", "next"}},
                    LineCase{"   leading blanks", {"leading blanks"}},
                    LineCase{"a,,b", {"a", "", "b"}},
                    LineCase{"", {""}},
                    LineCase{"\"open quote, to the end", {"open quote, to the end"}}));

TEST(EditorLists, ReadsEveryLineItemByItem)
{
    TempDir dir;
    VirtualHost host;
    // CRLF ends are stripped and the last line has none. The empty third line adds one empty item,
    // so four lines give five items.
    writeFileBytes(dir.file("functions.txt"), "*P Graphic\r\nScroll, \"*S, scan\"\r\n\r\n*D Delay");
    EXPECT_EQ(readCommandList(dir.file("functions.txt"), host),
              (Items{"*P Graphic", "Scroll", "*S, scan", "", "*D Delay"}));
    EXPECT_TRUE(host.messages.empty());
}

TEST(EditorLists, MissingFilesGiveOneBlankItemAndTheirMessage)
{
    TempDir dir;
    VirtualHost host;
    // The command list's message says help1 and carries the path and the system's error text. An
    // empty help path gets the bare help2 message.
    EXPECT_EQ(readCommandList(dir.file("none.txt"), host), Items{"          "});
    EXPECT_EQ(readHelpList("", host), Items{"          "});
    EXPECT_EQ(host.messages, (Items{"Could not find a help1 file: " + dir.file("none.txt") + ": No such file or directory",
                                    "Could not find a help2 file"}));
}

TEST(EditorLists, HugeLinesAreCutAndTheFileNamed)
{
    TempDir dir;
    VirtualHost host;
    ScriptedDialogs dialogs;
    EditorCore core(host, dialogs);
    const std::string huge(100000, 'x');
    // The 100000-character lines exceed kMaxLineLength, so each file reports its own count of cut
    // lines. help.txt has two, the last without a line end.
    writeFileBytes(dir.file("config.ini"), "[Path]\r\nHelpPath=" + dir.file("funct.txt") + "\r\nHelp1Path=" +
                                               dir.file("help.txt") + "\r\n[Junk]\r\nx=" + huge + "\r\n");
    writeFileBytes(dir.file("funct.txt"), "*P Graphic\r\n" + huge + "\r\n*D Delay\r\n");
    writeFileBytes(dir.file("help.txt"), huge + "\n" + huge);
    // config.ini is read first, then the command list from HelpPath and the help list from
    // Help1Path, which fixes the order of the messages.
    startEditor(core, dir.path());
    EXPECT_EQ(host.messages, (Items{cutLinesMessage(dir.file("config.ini"), 1), cutLinesMessage(dir.file("funct.txt"), 1),
                                    cutLinesMessage(dir.file("help.txt"), 2)}));
    EXPECT_EQ(core.commandList, (Items{"*P Graphic", huge.substr(0, kMaxLineLength), "*D Delay"}));
}

TEST(EditorLists, StartUpWithoutAnyFileShowsThreeMessagesInTurn)
{
    TempDir dir;
    VirtualHost host;
    ScriptedDialogs dialogs;
    EditorCore core(host, dialogs);
    startEditor(core, dir.path());
    const std::string missing = ": No such file or directory";
    // Without config.ini the default list paths stay, and all three failures are reported in turn.
    EXPECT_EQ(host.messages, (Items{"Could not find a config.ini file: " + dir.file("config.ini") + missing,
                                    "Could not find a help1 file: " + core.settings.functionListPath + missing,
                                    "Could not find a help2 file: " + core.settings.helpPath + missing}));
    EXPECT_EQ(core.commandList, Items{"          "});
    EXPECT_EQ(core.helpList, Items{"          "});
}

TEST(EditorLists, ReloadReadsTheCommandListOnlyForAPathOfMoreThanFourCharacters)
{
    TempDir dir;
    VirtualHost host;
    ScriptedDialogs dialogs;
    EditorCore core(host, dialogs);
    writeFileBytes(dir.file("help.txt"), "Help line\r\n");
    // A four-character path is not read at all: the command list is left empty, not given the
    // blank item, and no message is shown. The help list is still read.
    core.settings.functionListPath = "a.tx";
    core.settings.helpPath = dir.file("help.txt");
    core.commandList = {"old"};
    reloadLists(core);
    EXPECT_EQ(core.commandList, Items{});
    EXPECT_EQ(core.helpList, Items{"Help line"});
    EXPECT_TRUE(host.messages.empty());

    // A longer path is read, so a missing file now gives the blank item and the help1 message.
    core.settings.functionListPath = dir.file("gone.txt");
    reloadLists(core);
    EXPECT_EQ(core.commandList, Items{"          "});
    EXPECT_EQ(host.messages, Items{"Could not find a help1 file: " + dir.file("gone.txt") + ": No such file or directory"});
}

}  // namespace
