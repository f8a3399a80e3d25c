/*
 * Tests composePages, which turns a PageDescription of rows, colour, alignment, flow and
 * command-field effects into fixed-length records for a TextDisplay. Also tests describeRecord,
 * which reads a record back into a description. A refused description yields a problem text and no
 * records, and the parameterised suite pins each refusal message word for word. The flow tests
 * trace how long text breaks into rows and pages. The describing tests check that describing a
 * composed record and composing the result again gives the same record.
 */
#include "text_pages/page_description.h"

#include "text_pages/effect_names.h"

#include <gtest/gtest.h>

namespace {

// The first two geometry fields are the columns and rows of text, which the refusals count against
// as 16 and 2. The third is set only for the colour display. The last member picks the character
// set: 7 gives the set the messages call Greek.
const TextDisplay mono16x2{{16, 2, false, 10}, 2};
const TextDisplay mono8x2{{8, 2, false, 10}, 2};
const TextDisplay mono16x4{{16, 4, false, 10}, 2};
const TextDisplay colour16x2{{16, 2, true, 10}, 2};
const TextDisplay greek16x2{{16, 2, false, 10}, 7};

// Pads expected records: a mono record is the rows side by side, followed by the 16 characters of
// the command field.
std::string blanks(size_t count)
{
    return std::string(count, ' ');
}

// Each builder fills one field of an otherwise default description, so a refusal can be traced to
// that field alone.
PageDescription rows(std::vector<std::string> texts)
{
    PageDescription description;
    description.rows = std::move(texts);
    return description;
}

PageDescription withEffects(std::vector<std::string> requests)
{
    PageDescription description;
    description.effects = std::move(requests);
    return description;
}

PageDescription withCommand(std::string command)
{
    PageDescription description;
    description.commandField = std::move(command);
    return description;
}

PageDescription coloured(CellColour colour, std::vector<std::string> texts)
{
    PageDescription description = rows(std::move(texts));
    description.colour = colour;
    return description;
}

// name becomes the gtest test name through caseName, so it must be unique and made only of
// letters, digits and underscores.
struct RefusalCase {
    const char* name;
    TextDisplay display;
    PageDescription description;
    std::string problem;
};

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameWhatIsWrong)
{
    // Every case expects a refusal to leave records empty, so no partial output comes with a
    // problem.
    const Composition composition = composePages(GetParam().description, GetParam().display);
    EXPECT_EQ(composition.problem, GetParam().problem);
    EXPECT_TRUE(composition.records.empty());
}

std::string caseName(const testing::TestParamInfo<RefusalCase>& info)
{
    return info.param.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pages, Refusals, testing::Values(
    RefusalCase{"RowTooLong", mono16x2, rows({"ok", "seventeen letters"}),
                "row 2 has 17 characters, 1 over the 16 of a row (--flow breaks it)"},
    RefusalCase{"TooManyRows", mono16x2, rows({"a", "b", "c", "d"}),
                "4 rows for a display of 2 rows: 2 over (--flow continues them on the next pages)"},
    RefusalCase{"CharacterNotInTheSet", mono16x2, rows({"ok", "a\u0436"}),
                "row 2, column 2: '\u0436' (U+0436) is not in the display's character set"},
    RefusalCase{"GreekOnALatinDisplay", mono16x2, rows({"\u03b1"}),
                "row 1, column 1: '\u03b1' (U+03B1) is not in the display's character set"},
    RefusalCase{"LatinAccentOnAGreekDisplay", greek16x2, rows({"\u00e9"}),
                "row 1, column 1: '\u00e9' (U+00E9) is not in the display's character set (Greek)"},
    RefusalCase{"ColourMarkupOnMono", mono16x2, rows({"a{green}b"}),
                "row 1, column 2: {green}: a monochrome display shows no colour"},
    RefusalCase{"ColourOnMono", mono16x2, coloured(CellColour::green, {"a"}), "a monochrome display shows no colour"},
    RefusalCase{"UnknownMarkup", colour16x2, rows({"{blue}a"}),
                "row 1, column 1: unknown markup {blue}; there are {red}, {green}, {yellow}, {xHH}, and {{ for a brace"},
    RefusalCase{"OpenBrace", colour16x2, rows({"a{"}), "row 1, column 2: a \"{\" without its \"}\" (\"{{\" is a brace)"},
    RefusalCase{"CommandFieldTooLong", mono16x2, withCommand("D5D5D5D5D5D5D5D5D"),
                "the command field has 17 characters, 1 over its 16"},
    RefusalCase{"UnknownEffect", mono16x2, withEffects({"sparkle=3"}),
                "no effect 'sparkle' on this display; it has delay-time, graphic-appearance, animation, "
                "animation-background, date, time, time-in-small, scanning-text-b, scanning-text-s, "
                "rotation-on-the-left, rotation-on-the-right, flashing-effect"},
    RefusalCase{"EffectOfAnotherVariant", mono16x2, withEffects({"negativo=1,2"}),
                "no effect 'negativo' on this display; it has delay-time, graphic-appearance, animation, "
                "animation-background, date, time, time-in-small, scanning-text-b, scanning-text-s, "
                "rotation-on-the-left, rotation-on-the-right, flashing-effect"},
    RefusalCase{"ValueOutOfRange", mono16x4, withEffects({"flashing-effect=4,2,5"}),
                "flashing-effect: value 2 (N. of lines) takes 1 to 1"},
    RefusalCase{"GraphicZero", mono16x2, withEffects({"graphic-appearance=0"}),
                "graphic-appearance: value 1 (Graphic #) takes 1 to 999"},
    RefusalCase{"NegativeValue", mono16x2, withEffects({"delay-time=-1"}),
                "delay-time: value 1 (Seconds) takes 0 or more"},
    RefusalCase{"NoNumber", mono16x2, withEffects({"delay-time=soon"}),
                "delay-time: value 1 (Seconds) 'soon' is not a number"},
    RefusalCase{"TooManyValues", mono16x2, withEffects({"date=1,2"}), "date takes 1 value, not 2"},
    RefusalCase{"EffectsOverflow", mono16x2, withEffects({"B", "D", "D", "D", "D", "D", "D", "date"}),
                "the effects take 17 characters; the command field holds 16"},
    RefusalCase{"EffectsFillTheField", mono16x4, withEffects({"animation-background=1,2,3", "D"}),
                "the command field is full: delay-time finds no room behind the effects before it"},
    RefusalCase{"EffectThatMustComeFirst", mono16x2, withEffects({"D", "animation-background"}),
                "animation-background goes at position 1 of the command field at the latest, behind the effects "
                "before it"},
    RefusalCase{"NoEffectsOnColour", colour16x2, withEffects({"D"}),
                "this display (2 rows, colour) has no effects by name; its command field is given as it stands"}),
    caseName);
// clang-format on

TEST(Effects, CarryTheTitlesOfTheValueDialog)
{
    std::vector<std::string> names;
    // The list depends on the geometry. This 20 by 8 mono display gets 19 effects, among them
    // negativo and longer names such as time-in-small-char, while mono16x2 offers only the 12 its
    // refusal message lists.
    for (const Effect& effect : displayEffects(PageGeometry{20, 8, false, 1})) names.push_back(effect.name);
    EXPECT_EQ(names, (std::vector<std::string>{"delay-time", "graphic-appearance", "animation",
                                               "animation-background", "date", "time", "time-in-small-char",
                                               "scanning-text", "scanning-small-text", "rotation-on-the-left",
                                               "rotation-on-the-right", "flashing-effect", "date-and-time",
                                               "big-characters", "temperature-small-char-k0c",
                                               "temperature-small-char-k0f", "temperature-large-char-k1c",
                                               "temperature-large-char-k1f", "negativo"}));
}

TEST(Flow, BreaksBetweenWordsAndContinuesOnTheNextPages)
{
    // With 8 columns, row 1 breaks after "Closed" because "Closed today" needs 12, and "today"
    // fills row 2. "for inventory" fills a second page, where the word too long for a row is cut
    // at the row edge as "for inve" and "ntory". Row 2 of the description starts a third page, and
    // its right alignment applies to both pieces it breaks into: " Back at" and "       9".
    PageDescription description = rows({"Closed today for inventory", "Back at 9"});
    description.flow = true;
    description.alignments = {RowAlignment::left, RowAlignment::right};
    description.commandField = "D5";
    const Composition composition = composePages(description, mono8x2);
    ASSERT_EQ(composition.problem, "");
    // The command field is padded to its 16 characters and repeated on every page the flow makes.
    const std::string command = "D5" + blanks(14);
    EXPECT_EQ(composition.records, (std::vector<std::string>{"Closed  today   " + command,
                                                             "for inventory   " + command,
                                                             " Back at       9" + command}));
}

TEST(Flow, KeepsAWordWholeOnTheNextRowAndDropsTheBlanksAtTheBreak)
{
    // "ab  cdefgh" needs 10 columns, so the break falls after "ab" and its two blanks are dropped
    // rather than starting row 2. "cdefgh ij" needs 9, so "ij" opens a second page whose second
    // row stays blank.
    PageDescription description = rows({"ab  cdefgh ij"});
    description.flow = true;
    const Composition composition = composePages(description, mono8x2);
    ASSERT_EQ(composition.problem, "");
    EXPECT_EQ(composition.records, (std::vector<std::string>{"ab      cdefgh  " + blanks(16),
                                                             "ij      " + blanks(8) + blanks(16)}));
}

TEST(Describing, GivesBackWhatComposesTheSameRecord)
{
    // The pairs mix escapes ({{ and {xHH}), colour markup, Greek and a no-break space, and an
    // effect at the limits of its values, so the round trip covers the forms describeRecord must
    // write back.
    const std::pair<TextDisplay, PageDescription> pages[] = {
        {mono16x4, rows({"  {{x} \u00e9", "", "{x05}{x7F}"})},
        {colour16x2, rows({"R {green}G {yellow}Y{red}r", " {green}g"})},
        {greek16x2, rows({"\u0391\u03b2 \u00a0;"})},
        {mono16x4, withEffects({"animation-background=1,2,999,300,1"})},
    };
    // Records are compared rather than descriptions, so a description written back in another but
    // equivalent form still passes.
    for (const auto& [display, description] : pages) {
        const Composition composed = composePages(description, display);
        ASSERT_EQ(composed.problem, "");
        PageDescription described;
        ASSERT_EQ(describeRecord(composed.records[0], display, described), "");
        const Composition again = composePages(described, display);
        ASSERT_EQ(again.problem, "");
        EXPECT_EQ(again.records, composed.records);
    }
    PageDescription described;
    // A colour record is two 32-character planes, red then green, followed by the command field. A
    // character in both planes at the same cell reads as yellow, so 'b' against 'c' at column 2
    // cannot be described.
    EXPECT_EQ(describeRecord(std::string("ab") + blanks(30) + "ac" + blanks(30) + blanks(16), colour16x2, described),
              "row 1, column 2: the red and the green plane hold two characters, which no colour shows");
}

TEST(Describing, ReadsColoursRowsAndTheCommandField)
{
    // 'a' is only in the first plane and 'b' is at column 2 in both, so 'a' needs no markup and
    // 'b' gets {yellow}. The brace in the command field comes back doubled, since "{{" is how a
    // brace is written.
    const std::string record = "ab" + blanks(14) + blanks(16) + " b" + blanks(14) + blanks(16) + "D5{" + blanks(13);
    PageDescription described;
    ASSERT_EQ(describeRecord(record, colour16x2, described), "");
    EXPECT_EQ(described.rows, (std::vector<std::string>{"a{yellow}b"}));
    EXPECT_EQ(described.commandField, "D5{{");
    // An all-blank 80-character record counts as blank; the record above, with text in its planes,
    // does not.
    EXPECT_TRUE(isBlankRecord(blanks(80)));
    EXPECT_FALSE(isBlankRecord(record));
}

}  // namespace
