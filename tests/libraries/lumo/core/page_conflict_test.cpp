// A page written by another program while it is edited here: never written
// over without the user's answer.

#include "lumo/core/editor_core.h"

#include "platform/virtual_host.h"
#include "tests/libraries/lumo/core/scripted_dialogs.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const std::string blank16(16, ' ');

// One 32-byte record of a 16-by-1 page: the text padded to 16 with blanks, then a blank 16-byte
// command field. The text must be at most 16 characters.
std::string page(const std::string& text)
{
    return text + std::string(16 - text.size(), ' ') + blank16;
}

// Another program writes the file; its modification time moves on, as it would
// a clock tick later.
void writeUnder(const std::string& path, const std::string& bytes)
{
    writeFileBytes(path, bytes);
    // Both access and modification times are set to one fixed instant, so the file's time differs
    // from the one the editor read it with.
    const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

struct ConflictCase {
    const char* name;
    int otherPage;  // the page the other program writes: 2 is the one edited here
    std::vector<ConflictAnswer> answers;
    std::string file;  // after Enter
    CanvasState state;
    // The first 16 bytes shown on slots 0 and 1, which hold pages 1 and 2.
    std::string shownOnSlotOne;
    std::string shownOnSlotTwo;
    // How many conflict questions the dialogs must have been asked.
    size_t questions;
};

class PageConflict : public testing::TestWithParam<ConflictCase> {};

TEST_P(PageConflict, IsAskedBeforeWriting)
{
    const ConflictCase& c = GetParam();
    TempDir dir;
    VirtualHost host;
    ScriptedDialogs dialogs;
    EditorCore core(host, dialogs);
    core.settings = defaultEditorSettings(dir.path());
    core.settings.chars = 16;
    core.settings.rows = 1;
    core.settings.maxPages = 10;
    writeFileBytes(core.settings.textPath, page("ONE") + page("TWO") + page("THREE"));
    // Three slots show pages 1 to 3; slot 1, page 2, is the one edited.
    core.canvas.resetLayout(3);
    dialogs.conflictAnswers.assign(c.answers.begin(), c.answers.end());

    ASSERT_TRUE(core.canvas.startEditing(CanvasHit{1, CanvasField::textArea}));
    for (char typedCharacter : std::string("MINE")) core.canvas.keyPress(typedCharacter);
    std::string other = page("ONE") + page("TWO") + page("THREE");
    // Page n's record starts at byte (n - 1) * 32, so otherPage 2 replaces the page being edited
    // and 3 one that is not.
    other.replace(static_cast<size_t>(c.otherPage - 1) * 32, 32, page("THEIRS"));
    other.replace(0, 32, page("UN"));  // and page 1, which is not edited
    writeUnder(core.settings.textPath, other);
    core.canvas.keyPress(enterCode);

    // Every expected file starts with page UN, so a write of the edited page keeps the other
    // program's change to page 1.
    EXPECT_EQ(readFileBytes(core.settings.textPath), c.file);
    EXPECT_EQ(core.canvas.state(), c.state);
    EXPECT_EQ(core.canvas.shownText(0), c.shownOnSlotOne);
    EXPECT_EQ(core.canvas.shownText(1), c.shownOnSlotTwo);
    ASSERT_EQ(dialogs.conflicts.size(), c.questions);
    // The question names page 2 and the file that changed.
    if (c.questions) {
        EXPECT_EQ(dialogs.conflicts[0], std::make_pair(2, core.settings.textPath));
    }
    EXPECT_TRUE(host.messages.empty());
}

const std::string un = page("UN").substr(0, 16);

// A change to page 3 alone asks nothing and writes MINE beside THEIRS. keepMine writes MINE over
// THEIRS. takeTheirs leaves their page in the file and on the slot. cancel leaves the file as they
// wrote it while editing goes on with MINE shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageConflict,
    testing::Values(
        ConflictCase{"OtherPageKeptAndShown", 3, {}, page("UN") + page("MINE") + page("THEIRS"),
                     CanvasState::idle, un, page("MINE").substr(0, 16), 0},
        ConflictCase{"KeepMineWritesThePage", 2, {ConflictAnswer::keepMine}, page("UN") + page("MINE") + page("THREE"),
                     CanvasState::idle, un, page("MINE").substr(0, 16), 1},
        ConflictCase{"TakeTheirsDropsTheEdit", 2, {ConflictAnswer::takeTheirs},
                     page("UN") + page("THEIRS") + page("THREE"), CanvasState::idle, un, page("THEIRS").substr(0, 16), 1},
        ConflictCase{"CancelGoesOnEditing", 2, {ConflictAnswer::cancel},
                     page("UN") + page("THEIRS") + page("THREE"), CanvasState::editing, un, page("MINE").substr(0, 16),
                     1}),
    [](const testing::TestParamInfo<ConflictCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(PageConflict, ThePagesOwnWritesAreNoConflict)
{
    TempDir dir;
    VirtualHost host;
    ScriptedDialogs dialogs;
    EditorCore core(host, dialogs);
    core.settings = defaultEditorSettings(dir.path());
    core.settings.chars = 16;
    core.settings.rows = 1;
    core.canvas.resetLayout(2);
    // The same page is entered twice; the second Enter must not take the first Enter's own write
    // for another program's change.
    for (const char* text : {"FIRST", "SECOND"}) {
        ASSERT_TRUE(core.canvas.startEditing(CanvasHit{0, CanvasField::textArea}));
        for (const char* character = text; *character; ++character) core.canvas.keyPress(*character);
        core.canvas.keyPress(enterCode);
    }
    EXPECT_EQ(readFileBytes(core.settings.textPath), page("SECOND"));
    EXPECT_TRUE(dialogs.conflicts.empty());
}

}  // namespace
