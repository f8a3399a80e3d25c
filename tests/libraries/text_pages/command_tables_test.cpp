/*
 * Checks itemAction, which reads a menu item for a page geometry and chooses an action. It may
 * open a value dialog with a code, title, field labels and an optional reminder, insert a code
 * directly, insert one character, or do nothing. The item's code follows a leading '*', and text
 * after the blanks is ignored. Three builders fill the expected ItemAction, one parameterised test
 * compares it field by field, and the suites show how the answer shifts with rows and width.
 */
#include "text_pages/command_tables.h"


#include <gtest/gtest.h>

namespace {

// NoVariant expects no action from mono16x1 and colour16x4 for any item.
const PageGeometry mono16x2{16, 2, false, 100};
const PageGeometry mono16x4{16, 4, false, 100};
const PageGeometry mono20x8{20, 8, false, 100};
const PageGeometry colour16x4{16, 4, true, 100};
const PageGeometry mono16x1{16, 1, false, 100};

// The two reminders differ only by a trailing blank: the B dialogs and two-row S take the first,
// while four- and eight-row S take the second.
const std::string scanning = "Remember the ->  ; ";
const std::string smallScanning = "Remember the ->  ;  ";
// Shared by the H, I, H1U and H1I dialogs.
const std::vector<std::string> delay{"Delay in sec"};
const std::vector<std::string> animationLabels{"Start Graphic", "End Graphic", "Speed of seq.", "N. of repetition"};
// The p0 labels with a background graphic put first.
const std::vector<std::string> backgroundLabels{"Background Graph.", "Start Graphic", "End Graphic", "Speed of seq.",
                                                "N. of repetition"};

struct ItemCase {
    const char* name;
    PageGeometry geometry;
    std::string item;
    ItemAction action;
};

// Expected value dialog; the reminder stays empty unless given.
ItemCase dialog(const char* name, PageGeometry geometry, std::string item, std::string code, std::string title,
                std::vector<std::string> labels, std::string reminder = "")
{
    return {name, geometry, std::move(item),
            ItemAction{ItemKind::valueDialog, std::move(code), std::move(title), std::move(labels),
                       std::move(reminder)}};
}

// Expected insertion of a code or one character, with no title, labels or reminder.
ItemCase insert(const char* name, PageGeometry geometry, std::string item, ItemKind kind, std::string code)
{
    return {name, geometry, std::move(item), ItemAction{kind, std::move(code), "", {}, ""}};
}

// Compared against a default ItemAction, so a "nothing" result must leave every member at its
// default.
ItemCase nothing(const char* name, PageGeometry geometry, std::string item)
{
    return {name, geometry, std::move(item), ItemAction{}};
}

class CommandItems : public testing::TestWithParam<ItemCase> {};

TEST_P(CommandItems, DoWhatTheVariantSays)
{
    const ItemCase& c = GetParam();
    // On two rows, for instance, "*K0C" inserts only K0, and "*H1U" opens the plain DATE dialog
    // with code H.
    const ItemAction action = itemAction(c.geometry, c.item);
    EXPECT_EQ(action.kind, c.action.kind);
    EXPECT_EQ(action.code, c.action.code);
    EXPECT_EQ(action.title, c.action.title);
    EXPECT_EQ(action.labels, c.action.labels);
    EXPECT_EQ(action.reminder, c.action.reminder);
}

std::string caseName(const testing::TestParamInfo<ItemCase>& info)
{
    return info.param.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(TwoRows, CommandItems, testing::Values(
    dialog("P", mono16x2, "*P  Graphic", "P", "GRAPHIC APPEARANCE", {"Graphic #"}),
    dialog("H", mono16x2, "*H1U", "H", "DATE", delay),
    dialog("I", mono16x2, "*I", "I", "TIME", delay),
    dialog("T", mono16x2, "*T", "T", "TIME in SMALL", {"Start pos.(max 33)", "Delay "}),
    dialog("D", mono16x2, "*D", "D", "DELAY TIME", {"Seconds"}),
    dialog("B", mono16x2, "*B", "B", "SCANNING TEXT", {"Speed (0-9)", "N. repetition"}, scanning),
    dialog("S", mono16x2, "*S", "S", "SCANNING TEXT",
           {"Pos.(1 Top, 2 Bottom)", "Speed (0-9)", "N. repetition"}, scanning),
    dialog("L", mono16x2, "*L", "L", "ROTATION ON THE LEFT", {"N. of Rotation", "N. of lines from bottom"}),
    dialog("R", mono16x2, "*R", "R", "ROTATION ON THE RIGHT", {"N. of Rotation", "N. of lines from bottom"}),
    dialog("F", mono16x2, "*F", "F", "FLASHING EFFECT", {"Flash in Sec"}),
    dialog("p0", mono16x2, "*p0 Animation", "p0", "ANIMATION", animationLabels),
    dialog("p1", mono16x2, "*p1", "p1", "ANIMATION BACKGROUND", backgroundLabels),
    nothing("OtherAnimation", mono16x2, "*p2"),
    insert("C", mono16x2, "*C1 Direct", ItemKind::directCode, "C1"),
    insert("K", mono16x2, "*K0C", ItemKind::directCode, "K0"),
    insert("k", mono16x2, "*k1", ItemKind::directCode, "k1"),
    insert("UnlistedCharacter", mono16x2, "*N", ItemKind::character, "N"),
    nothing("Description", mono16x2, "P Graphic appearance"),
    nothing("StarAlone", mono16x2, "*")), caseName);

// With four rows B gains a position field and F gains a first line and count, while L and R ask
// for lines before rotations. H1U and H1I keep their own codes while a bare "*H1" does nothing,
// and "*C1" inserts the character C instead of the two-row direct code C1.
INSTANTIATE_TEST_SUITE_P(FourRows, CommandItems, testing::Values(
    dialog("B", mono16x4, "*B", "B", "SCANNING TEXT",
           {"Pos.(1 Top, 2 Bottom)", "Speed (0-9)", "N. repetition"}, scanning),
    dialog("D", mono16x4, "*D", "D", "DELAY TIME", {"Seconds"}),
    dialog("F", mono16x4, "*F", "F", "FLASHING EFFECT", {"First line", "N. of lines", "Flash in Sec"}),
    dialog("HDate", mono16x4, "*H   Date", "H", "DATE", delay),
    dialog("H1U", mono16x4, "*H1U Date and time", "H1U", "DATE and TIME", delay),
    dialog("H1I", mono16x4, "*H1I", "H1I", "DATE and TIME", delay),
    nothing("HTwoCharacters", mono16x4, "*H1"),
    dialog("I", mono16x4, "*I", "I", "TIME", delay),
    dialog("J", mono16x4, "*J", "J", "BIG CHARACTERS", {"Pos.(1 Top, 2 Bot., 3 Mid.)"}),
    dialog("K0C", mono16x4, "*K0C", "K0C", "TEMPERATURE (Small Char.)", {"Start pos.(max 57)"}),
    dialog("K1F", mono16x4, "*K1F", "K1F", "TEMPERATURE (Large Char.)", {"Start pos.(max 16)"}),
    nothing("OtherTemperature", mono16x4, "*K2C"),
    dialog("L", mono16x4, "*L", "L", "ROTATION ON THE LEFT", {"N. of lines from bottom", "N. of Rotation"}),
    dialog("R", mono16x4, "*R", "R", "ROTATION ON THE RIGHT", {"N. of lines from bottom", "N. of Rotation"}),
    dialog("N", mono16x4, "*N", "N", "NEGATIVO", {"First line", "N. of lines"}),
    dialog("P", mono16x4, "*P", "P", "GRAPHIC APPEARANCE", {"Graphic #"}),
    dialog("S", mono16x4, "*S", "S", "SCANNING SMALL TEXT",
           {"Pos.(1, 2, 3, 4)", "Speed (0-9)", "N. repetition"}, smallScanning),
    dialog("T", mono16x4, "*T", "T", "TIME in SMALL", {"Start pos.(max 56)", "Delay "}),
    dialog("p0", mono16x4, "*p0", "p0", "ANIMATION", animationLabels),
    dialog("p1", mono16x4, "*p1", "p1", "ANIMATION BACKGROUND", backgroundLabels),
    insert("Q", mono16x4, "*Q7", ItemKind::directCode, "Q7"),
    insert("CIsACharacterHere", mono16x4, "*C1", ItemKind::character, "C")), caseName);

// The horizontal maximum in the labels follows the width: 20 characters give 12, and the 6-wide
// NegativeMaximum case gives -2, shown in the label as it is.
INSTANTIATE_TEST_SUITE_P(EightRows, CommandItems, testing::Values(
    dialog("B", mono20x8, "*B", "B", "SCANNING TEXT", {"Pos.(1, 2, 3, 4)", "Speed (0-9)", "N. repetition"}, scanning),
    dialog("J", mono20x8, "*J", "J", "BIG CHARACTERS", {"Pos.(1, 2, 3, 4, 8)"}),
    dialog("K0F", mono20x8, "*K0F", "K0F", "TEMPERATURE (Small Char.)",
           {"Vert. pos.(1....8)", "Horiz. pos.(1.... 12)"}),
    dialog("K1C", mono20x8, "*K1C", "K1C", "TEMPERATURE (Large Char.)", {"Vert.(1....8)"}),
    dialog("S", mono20x8, "*S", "S", "SCANNING SMALL TEXT",
           {"Pos.(1....8)", "Speed (0-9)", "N. repetition"}, smallScanning),
    dialog("T", mono20x8, "*T", "T", "TIME in SMALL CHAR.", {"Vert. pos.(1....8)", "Horiz. pos.(1.... 12)", "Delay "}),
    dialog("H1U", mono20x8, "*H1U", "H1U", "DATE and TIME", delay),
    dialog("F", mono20x8, "*F", "F", "FLASHING EFFECT", {"First line", "N. of lines", "Flash in Sec"}),
    dialog("NegativeMaximum", PageGeometry{6, 8, false, 100}, "*T", "T", "TIME in SMALL CHAR.",
           {"Vert. pos.(1....8)", "Horiz. pos.(1....-2)", "Delay "}),
    insert("Q", mono20x8, "*Q1", ItemKind::directCode, "Q1")), caseName);

// Neither page shape acts on any item, even "*X", which needs no dialog.
INSTANTIATE_TEST_SUITE_P(NoVariant, CommandItems, testing::Values(
    nothing("ColourDisplay", colour16x4, "*P"),
    nothing("ColourCharacter", colour16x4, "*X"),
    nothing("OneRow", mono16x1, "*P")), caseName);
// clang-format on

}  // namespace
