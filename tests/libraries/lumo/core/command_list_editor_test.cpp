/*
 * Drives the command list editor on the command field of slot 0. Items chosen from the list are
 * written at the cursor of the page editor's current command. Value dialogs are answered through
 * valueOk and valueCancel, and list keys move the cursor or end the editing. Each test checks the
 * current command, the cursor, the editor state, beeps and messages, and compares the text page
 * file byte for byte. This shows when the file is written (on Enter, or at once by valueOk) and
 * when it stays untouched.
 */
#include "lumo/core/command_list_editor.h"

#include "platform/virtual_host.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace {

const std::string blank16(16, ' ');

// blank16 with code from position (from 1).
std::string field(int position, const std::string& code)
{
    std::string command = blank16;
    command.replace(static_cast<size_t>(position - 1), code.size(), code);
    return command;
}

// Two pages of a monochrome display in a text page file; the command field of
// page 1 edited through the command list in help mode.
class CommandList : public testing::Test {
protected:
    // Writes a two-page file, sets up the canvas for two slots in help mode and opens the list;
    // both asserts guard the starting state of every test.
    void open(int16_t rows, bool colour = false)
    {
        settings = defaultEditorSettings(dir.path());
        settings.chars = 16;
        settings.rows = rows;
        settings.colour = colour ? 1 : 0;
        settings.maxPages = 10;
        // The text part of one page: 16 characters per row, doubled when there are two colour
        // planes; page() appends the 16-character command to it.
        textLength = static_cast<size_t>(16 * rows * (colour ? 2 : 1));
        writeFileBytes(settings.textPath, page(blank16) + page("PAGE TWO        "));
        canvas.resetLayout(2);
        canvas.flags.helpMode = true;
        ASSERT_TRUE(canvas.startEditing(CanvasHit{0, CanvasField::commandField}));
        ASSERT_TRUE(list.openList());
    }

    std::string page(const std::string& command) const { return std::string(textLength, ' ') + command; }

    std::string file() const { return readFileBytes(settings.textPath); }

    void moveRight(int times)
    {
        for (int i = 0; i < times; ++i) list.keyPress(ListKey::right);
    }

    // Members are built in declaration order, so dir, host and settings exist before canvas and
    // list are constructed from them. The test that points textPath at a folder after open relies
    // on the editors seeing that later change.
    TempDir dir;
    VirtualHost host;
    EditorSettings settings;
    size_t textLength = 0;
    PageEditor canvas{settings, host};
    CommandListEditor list{canvas, settings, host};
};

TEST_F(CommandList, OpensOnlyOnACommandFieldInHelpMode)
{
    open(2);
    EXPECT_TRUE(list.functionListActive());
    list.keyPress(ListKey::escape);
    EXPECT_FALSE(list.functionListActive());

    // Outside help mode openList refuses and choose changes nothing; escape then ends this editing
    // before the text-area case.
    canvas.flags.helpMode = false;
    ASSERT_TRUE(canvas.startEditing(CanvasHit{0, CanvasField::commandField}));
    EXPECT_FALSE(list.openList());
    EXPECT_EQ(list.choose("*X").kind, ItemKind::nothing);
    EXPECT_EQ(canvas.edit.currentCommand, blank16);
    canvas.keyPress(escapeCode);

    canvas.flags.helpMode = true;
    ASSERT_TRUE(canvas.startEditing(CanvasHit{0, CanvasField::textArea}));
    EXPECT_FALSE(list.openList());
}

TEST_F(CommandList, DirectCodesCharactersAndSpaceAreWrittenByEnter)
{
    open(2);
    const std::string before = file();
    // Each item that writes places its code at the cursor and moves the cursor past it: K0 fills
    // 1-2, X fills 3, and the cursor ends at 4. A description line writes nothing.
    EXPECT_EQ(list.choose("*K0 Direct").kind, ItemKind::directCode);
    EXPECT_EQ(list.choose("*X").kind, ItemKind::character);
    EXPECT_EQ(list.choose("Descriptions do nothing").kind, ItemKind::nothing);
    EXPECT_EQ(canvas.edit.currentCommand, field(1, "K0X"));
    EXPECT_EQ(canvas.edit.cursor, 4);
    list.keyPress(ListKey::left);
    list.keyPress(ListKey::left);
    // Two lefts bring the cursor to 2, where space overwrites the 0 of K0 and moves on to 3.
    list.keyPress(ListKey::space);
    EXPECT_EQ(canvas.edit.currentCommand, field(1, "K X"));
    EXPECT_EQ(canvas.edit.cursor, 3);

    // A direct code starts at 15 at the latest; the cursor then returns to 1.
    moveRight(20);
    // moveRight stops at 16. C1 cannot start there without running past the field, so it is
    // written from 15 and the cursor returns to 1, where left stays put. Nothing has reached the
    // file yet.
    EXPECT_EQ(canvas.edit.cursor, 16);
    list.choose("*C1");
    EXPECT_EQ(canvas.edit.currentCommand, field(1, "K X").substr(0, 14) + "C1");
    EXPECT_EQ(canvas.edit.cursor, 1);
    list.keyPress(ListKey::left);
    EXPECT_EQ(canvas.edit.cursor, 1);
    EXPECT_EQ(file(), before);
    EXPECT_EQ(host.beeps, 0);

    // Enter writes page 1 with the edited command, ends the editing and closes the list.
    list.keyPress(ListKey::enter);
    EXPECT_EQ(canvas.state(), CanvasState::idle);
    EXPECT_FALSE(list.functionListActive());
    EXPECT_EQ(file(), page(field(1, "K X").substr(0, 14) + "C1") + page("PAGE TWO        "));
}

TEST_F(CommandList, SpaceAtTheLastPositionReturnsToTheFirst)
{
    open(2);
    // X at 1 leaves the cursor at 2, and 15 rights reach 16. A character written at the last
    // position sends the cursor back to 1, where space blanks the X and moves on to 2.
    list.choose("*X");
    moveRight(15);
    list.choose("*Y");
    EXPECT_EQ(canvas.edit.cursor, 1);
    list.keyPress(ListKey::space);
    EXPECT_EQ(canvas.edit.currentCommand, blank16.substr(0, 15) + "Y");
    EXPECT_EQ(canvas.edit.cursor, 2);
}

TEST_F(CommandList, EscapeLosesTheDirectCodes)
{
    open(4);
    list.choose("*Q1");
    list.keyPress(ListKey::escape);
    EXPECT_EQ(canvas.state(), CanvasState::idle);
    EXPECT_EQ(canvas.shownCommand(0), blank16);
    EXPECT_EQ(file(), page(blank16) + page("PAGE TWO        "));
}

TEST_F(CommandList, OkWritesThePageAtOnceAndTheEditingGoesOn)
{
    open(2);
    // The cursor is at 9, but the ten-character animation code is placed at 7 so that it ends at
    // 16. The values 5 and 12 appear as the three-digit groups 005 and 012.
    moveRight(8);
    const ItemAction action = list.choose("*p0 Animation");
    EXPECT_EQ(action.kind, ItemKind::valueDialog);
    EXPECT_EQ(action.title, "ANIMATION");
    // valueOk writes the page to the file at once, yet the editing and the list stay open, with
    // the cursor back at 1.
    EXPECT_EQ(list.valueOk({"5", "12", "3", "2", "1"}), ValueVerdict::written);
    const std::string animation = field(7, "p0005012" "3" "2");
    EXPECT_EQ(file(), page(animation) + page("PAGE TWO        "));
    EXPECT_EQ(canvas.state(), CanvasState::editing);
    EXPECT_TRUE(list.functionListActive());
    EXPECT_EQ(canvas.edit.cursor, 1);
    EXPECT_EQ(canvas.view.slotCommand[0], animation);

    list.choose("*D");
    EXPECT_EQ(list.valueOk({"4", "1", "1", "1", "1"}), ValueVerdict::written);
    // D4 at position 1 overwrites two of the blanks ahead of the animation. Escape afterwards
    // drops only the X, which was never written.
    const std::string delayed = "D4" + animation.substr(2);
    EXPECT_EQ(file(), page(delayed) + page("PAGE TWO        "));
    list.choose("*X");
    list.keyPress(ListKey::escape);
    EXPECT_EQ(canvas.shownCommand(0), delayed);
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(CommandList, RefusedValuesBeepAndChangeNothing)
{
    open(4);
    list.choose("*F");
    // On 4 rows F with a first value of 4 is refused with one beep and leaves everything as it
    // was; 3 is accepted and written as F325.
    EXPECT_EQ(list.valueOk({"4", "2", "5", "1", "1"}), ValueVerdict::refused);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(canvas.edit.currentCommand, blank16);
    EXPECT_EQ(canvas.edit.cursor, 1);
    EXPECT_EQ(file(), page(blank16) + page("PAGE TWO        "));
    EXPECT_EQ(list.valueOk({"3", "2", "5", "1", "1"}), ValueVerdict::written);
    EXPECT_EQ(file(), page(field(1, "F325")) + page("PAGE TWO        "));
}

TEST_F(CommandList, APageThatCannotBeWrittenKeepsTheListOpen)
{
    open(4);
    const std::string path = settings.textPath;
    // While the file path is a folder, valueOk still reports written and puts D5 in the current
    // command. Enter then fails, leaving the list open and the editing on, and by then the host
    // holds two messages. Once the path is restored, Enter writes the page.
    settings.textPath = dir.path();  // a folder: the writes fail
    list.choose("*D");
    EXPECT_EQ(list.valueOk({"5", "1", "1", "1", "1"}), ValueVerdict::written);
    EXPECT_EQ(canvas.edit.currentCommand, field(1, "D5"));
    list.keyPress(ListKey::enter);
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_TRUE(list.functionListActive());
    EXPECT_EQ(canvas.state(), CanvasState::editing);
    EXPECT_EQ(canvas.shownCommand(0), field(1, "D5"));

    settings.textPath = path;
    list.keyPress(ListKey::enter);
    EXPECT_FALSE(list.functionListActive());
    EXPECT_EQ(canvas.state(), CanvasState::idle);
    EXPECT_EQ(file(), page(field(1, "D5")) + page("PAGE TWO        "));
}

TEST_F(CommandList, ACodeTheVariantDoesNotEncodeWritesNothing)
{
    open(8);
    list.choose("*Q1");
    EXPECT_EQ(list.choose("*H1U").title, "DATE and TIME");
    // On 8 rows the date and time dialog gives noCode: the editing goes on, Q1 and the cursor at 3
    // are kept, and the file is unchanged.
    EXPECT_EQ(list.valueOk({"5", "1", "1", "1", "1"}), ValueVerdict::noCode);
    EXPECT_EQ(canvas.state(), CanvasState::editing);
    EXPECT_EQ(canvas.edit.currentCommand, field(1, "Q1"));
    EXPECT_EQ(canvas.edit.cursor, 3);
    EXPECT_EQ(file(), page(blank16) + page("PAGE TWO        "));
}

TEST_F(CommandList, CancelEndsTheEditingWithoutWriting)
{
    open(2);
    list.choose("*C1");
    // valueCancel ends the editing and the list, discarding the C1 that was never written.
    list.choose("*P");
    list.valueCancel();
    EXPECT_EQ(canvas.state(), CanvasState::idle);
    EXPECT_FALSE(list.functionListActive());
    EXPECT_EQ(canvas.shownCommand(0), blank16);
    EXPECT_EQ(file(), page(blank16) + page("PAGE TWO        "));
}

TEST_F(CommandList, ColourDisplaysAddNothing)
{
    open(2, true);
    // On a colour display even the items that write on a monochrome one, such as *P and *X, do
    // nothing.
    EXPECT_EQ(list.choose("*P").kind, ItemKind::nothing);
    EXPECT_EQ(list.choose("*X").kind, ItemKind::nothing);
    EXPECT_EQ(canvas.edit.currentCommand, blank16);
    list.keyPress(ListKey::enter);
    EXPECT_EQ(file(), page(blank16) + page("PAGE TWO        "));
}

}  // namespace
