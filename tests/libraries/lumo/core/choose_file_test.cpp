/*
 * Checks how file dialogs are requested and answered. Each file kind maps to a fixed filter and
 * default extension, and the chosen name is trimmed and dropped when it is too short. The scripted
 * dialogs hand out their queued answers one per call and record every request, so the tests can
 * check both what was asked and what came back.
 */
#include "lumo/core/choose_file.h"

#include "tests/libraries/lumo/core/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorChooseFile, EachKindHasItsFilterAndDefaultExtension)
{
    const OpenFileRequest text = chooseFileRequest(FileKind::text);
    EXPECT_EQ(text.filter, "Text File(*.img)|*.img|Text File(*.txf)|*.txf|All Files(*.*)|*.*");
    EXPECT_EQ(text.defaultExtension, "*.img");
    EXPECT_EQ(text.fileName, " ");
    const OpenFileRequest schedule = chooseFileRequest(FileKind::schedule);
    EXPECT_EQ(schedule.filter, "Sched. File(*.sch)|*.sch|All Files(*.*)|*.*");
    EXPECT_EQ(schedule.defaultExtension, "*.sch");
    EXPECT_EQ(chooseFileRequest(FileKind::graphic).filter, "Graphic File(*.img)|*.img|All Files(*.*)|*.*");
}

// " a.sc" trims to four characters and is refused just like an empty answer; "/p/a.sch" is
// returned for a text request, so the extension is not checked against the kind.
TEST(EditorChooseFile, ReturnsTheTrimmedChoiceOrNothing)
{
    ScriptedDialogs dialogs;
    dialogs.fileAnswers = {"  /p/shop.sch ", " a.sc", "", "/p/a.sch"};
    EXPECT_EQ(chooseFile(FileKind::schedule, dialogs), "/p/shop.sch");
    EXPECT_EQ(chooseFile(FileKind::schedule, dialogs), "");  // "a.sc": shorter than 5 characters
    EXPECT_EQ(chooseFile(FileKind::text, dialogs), "");
    EXPECT_EQ(chooseFile(FileKind::text, dialogs), "/p/a.sch");
    ASSERT_EQ(dialogs.requests.size(), 4u);
    EXPECT_EQ(dialogs.requests[2].filter, "Text File(*.img)|*.img|Text File(*.txf)|*.txf|All Files(*.*)|*.*");
}

TEST(EditorChooseFile, ListFilesComeFromATxtDialog)
{
    ScriptedDialogs dialogs;
    // When the bare pattern "*.txt" comes back it counts as no choice, as do "a.tx" and an empty
    // answer.
    dialogs.fileAnswers = {"/p/functions.txt", "*.txt", "a.tx", ""};
    EXPECT_EQ(chooseListFile(dialogs), "/p/functions.txt");
    EXPECT_EQ(chooseListFile(dialogs), "");
    EXPECT_EQ(chooseListFile(dialogs), "");
    EXPECT_EQ(chooseListFile(dialogs), "");
    const OpenFileRequest& request = dialogs.requests.front();
    EXPECT_EQ(request.filter, "*.txt");
    EXPECT_EQ(request.defaultExtension, "*.txt");
    EXPECT_EQ(request.fileName, "*.txt");
}

}  // namespace
