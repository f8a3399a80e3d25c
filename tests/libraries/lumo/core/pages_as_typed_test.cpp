// Pages composed from descriptions are the records lumo writes when the same
// page is typed on its canvas and its effects chosen from the command list.

#include "lumo/core/command_list_editor.h"
#include "lumo/core/page_editor.h"
#include "platform/virtual_host.h"
#include "tests/test_support.h"
#include "text_pages/page_description.h"

#include <gtest/gtest.h>

namespace {

// An effect chosen from the command list: the item, then the values typed.
struct Chosen {
    // The command list item to choose, such as "*D", passed to choose() as it stands.
    std::string item;
    // The values typed into the item's fields; values() builds them and fills every untyped field
    // with "1".
    ValueFields fields;
};

// Each row is typed from its first cell. Codes 1, 2 and 3 in a typed row choose red, green and yellow as lumo's R, G
// and Y buttons do; every other code is a key.
struct Typing {
    // One string per page row, typed byte by byte; bytes 1 to 3 change the colour instead of
    // typing.
    std::vector<std::string> rows;
    // Both modes are copied into the canvas flags before any key is pressed, so each applies to
    // every row typed.
    bool centreMode = false;
    bool greekMode = false;
    // Chosen in order through the command list after the text; when empty the list is never
    // opened.
    std::vector<Chosen> effects;
};

// Pairs a description with the typing that must give the same page 1 record on the same geometry
// and language; name becomes the test name.
struct TypedCase {
    const char* name;
    PageGeometry geometry;
    int16_t language;
    Typing typing;
    PageDescription description;
};

const PageGeometry mono16x2{16, 2, false, 4};
const PageGeometry mono20x2{20, 2, false, 4};
const PageGeometry mono16x4{16, 4, false, 4};
const PageGeometry mono20x8{20, 8, false, 4};
const PageGeometry colour16x2{16, 2, true, 4};

// The record of page 1 after the typing in lumo.
std::string typedRecord(const PageGeometry& geometry, int16_t language, const Typing& typing)
{
    // Each call gets its own folder and host, so the record read back holds only this typing and
    // the host's messages only its own.
    TempDir dir;
    VirtualHost host;
    EditorSettings settings = defaultEditorSettings(dir.path());
    settings.chars = geometry.chars;
    settings.rows = geometry.rows;
    settings.colour = geometry.colour ? 1 : 0;
    settings.maxPages = geometry.maxPages;
    settings.language = language;
    PageEditor canvas(settings, host);
    canvas.resetLayout(1);
    canvas.flags.centreMode = typing.centreMode;
    canvas.flags.greekMode = typing.greekMode;
    // Editing must start on the text area before any key is pressed; EXPECT rather than ASSERT
    // lets the typing go on while the test still fails.
    EXPECT_TRUE(canvas.startEditing(CanvasHit{0, CanvasField::textArea}));
    for (size_t row = 0; row < typing.rows.size(); ++row) {
        // Cells count from 1 and each row holds chars cells, so row 1 of a 16-character page
        // starts at 1 * 16 + 1 = 17.
        canvas.edit.cursor = static_cast<int16_t>(row * static_cast<size_t>(geometry.chars) + 1);
        // Taking each byte as unsigned char keeps bytes above 127, such as 0xE9 in MonoLatin1, as
        // key codes 128 to 255 rather than negative values.
        for (unsigned char key : typing.rows[row]) {
            // A colour byte only sets currentColour and takes no cell: in ColourRight, 13 spaces,
            // green, ab, yellow and c fill exactly 16 cells.
            if (key >= 1 && key <= 3)
                canvas.flags.currentColour = key;
            else
                canvas.keyPress(key);
        }
    }
    // Enter is pressed once after the last row, with or without effects; with no effects it is the
    // last key, so the record read back is what the typing leaves.
    canvas.keyPress(enterCode);
    if (!typing.effects.empty()) {
        CommandListEditor list(canvas, settings, host);
        // helpMode is set before the command field is edited, and openList must succeed before any
        // item is chosen.
        canvas.flags.helpMode = true;
        EXPECT_TRUE(canvas.startEditing(CanvasHit{0, CanvasField::commandField}));
        EXPECT_TRUE(list.openList());
        for (const Chosen& chosen : typing.effects) {
            list.choose(chosen.item);
            // Each item's values must be accepted as written; the item name is streamed with a
            // failure so a bad value names its item.
            EXPECT_EQ(list.valueOk(chosen.fields), ValueVerdict::written) << chosen.item;
        }
        // One enter after all items, not one per item.
        list.keyPress(ListKey::enter);
    }
    // Any message the host showed while typing or choosing fails the case, even if the bytes
    // match.
    EXPECT_TRUE(host.messages.empty());
    return readFileBytes(settings.textPath);
}

// alignments may be shorter than texts: MonoCentre gives one alignment for its two rows.
PageDescription rows(std::vector<std::string> texts, std::vector<RowAlignment> alignments = {})
{
    PageDescription description;
    description.rows = std::move(texts);
    description.alignments = std::move(alignments);
    return description;
}

// Only effects are set, so the description has no rows, as chosen() types none.
PageDescription effects(std::vector<std::string> requests)
{
    PageDescription description;
    description.effects = std::move(requests);
    return description;
}

// Both modes off and no effects, so only the rows and a final enter are typed.
Typing typed(std::vector<std::string> texts)
{
    return Typing{std::move(texts), false, false, {}};
}

Typing chosen(std::vector<Chosen> effects)
{
    return Typing{{}, false, false, std::move(effects)};
}

// Untyped fields keep "1": values({"255"}) gives 255, 1, 1, 1, 1. Requests may leave those
// trailing 1s out, as "scanning-small-text=4,0" does for 4, 0, 1.
ValueFields values(std::vector<std::string> typed)
{
    ValueFields fields{"1", "1", "1", "1", "1"};
    for (size_t i = 0; i < typed.size(); ++i) fields[i] = typed[i];
    return fields;
}

class PagesAsTyped : public testing::TestWithParam<TypedCase> {};

// The description is composed for the same geometry and language that typedRecord gives lumo, and
// it must compose without a problem into exactly one record before the bytes are compared.
TEST_P(PagesAsTyped, AreTheRecordsLumoWrites)
{
    const TypedCase& c = GetParam();
    const Composition composition = composePages(c.description, TextDisplay{c.geometry, c.language});
    ASSERT_EQ(composition.problem, "");
    ASSERT_EQ(composition.records.size(), 1u);
    EXPECT_EQ(composition.records[0], typedRecord(c.geometry, c.language, c.typing));
}

// Test names come from TypedCase::name, so names must be unique within a suite and use only
// letters, digits and underscores as gtest requires; Animation appears twice, but in different
// suites.
std::string caseName(const testing::TestParamInfo<TypedCase>& info)
{
    return info.param.name;
}

// In the Text suite, "{{" in a description stands for one typed "{" while "}" is typed as it
// stands (MonoLeft); byte 1, red, adds no markup, since ColourRows types it before R and its
// description starts with plain R. MonoLatin1 ends its literal before 5 so \xA3 and 5 stay two
// bytes.
const RowAlignment centre = RowAlignment::centre;
// MonoRight types 13 spaces before abc and 10 before "Ab, c." to fill all 16 cells, while its
// description gives only the text with right alignment.
const RowAlignment right = RowAlignment::right;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Text, PagesAsTyped, testing::Values(
    TypedCase{"MonoLeft", mono16x2, 2, typed({"Hello", "  world {x} }"}), rows({"Hello", "  world {{x} }"})},
    TypedCase{"MonoCentre", mono20x2, 2, Typing{{"Closed", "today  only"}, true, false, {}},
              rows({"Closed", "today  only"}, {centre})},
    TypedCase{"MonoRight", mono16x2, 2, typed({"             abc", "          Ab, c."}), rows({"abc", "Ab, c."}, {right})},
    TypedCase{"MonoLatin1", mono16x2, 2, typed({"caf\xE9 \xA3" "5"}), rows({"caf\u00e9 \u00a35"})},
    TypedCase{"ColourRows", colour16x2, 2, typed({"\1R \2G \3Y", "\2Go"}),
              rows({"R {green}G {yellow}Y", "{green}Go"})},
    TypedCase{"ColourCentre", colour16x2, 2, Typing{{"\1ab\2 cd", "\3x"}, true, false, {}},
              rows({"ab{green} cd", "{yellow}x"}, {centre})},
    TypedCase{"ColourRight", colour16x2, 2, typed({"             \2" "ab\3" "c"}),
              rows({"{green}ab{yellow}c"}, {right})},
    TypedCase{"Greek", mono16x2, 7, Typing{{"ABCDE"}, false, true, {}}, rows({"\u0391\u0392\u0393\u0394\u0395"})}),
    caseName);

// Two-row effects: the request names vary in case, separators and words ("Flashing Effect",
// "DATE", "I", "scanning text s"), yet each must give the record of the item chosen.
INSTANTIATE_TEST_SUITE_P(TwoRowEffects, PagesAsTyped, testing::Values(
    TypedCase{"DelayAndFlashing", mono16x2, 2, chosen({{"*D", values({"255"})}, {"*F", values({"0"})}}),
              effects({"delay-time=255", "Flashing Effect=0"})},
    TypedCase{"Animation", mono16x2, 2, chosen({{"*p0", values({"1", "999", "9", "9"})}}),
              effects({"animation=1,999,9,9"})},
    TypedCase{"AnimationBackground", mono16x2, 2, chosen({{"*p1", values({"1", "2", "999", "1", "300"})}}),
              effects({"animation-background=1,2,999,1,300"})},
    TypedCase{"GraphicDateTime", mono16x2, 2,
              chosen({{"*P", values({"999"})}, {"*H", values({"0"})}, {"*I", values({"9"})}}),
              effects({"graphic-appearance=999", "DATE=0", "I=9"})},
    TypedCase{"SmallTimeAndScanning", mono16x2, 2,
              chosen({{"*T", values({"25", "3"})}, {"*B", values({"9", "1"})}, {"*S", values({"2", "0", "5"})}}),
              effects({"time-in-small=25,3", "scanning-text-b=9,1", "scanning text s=2,0,5"})},
    TypedCase{"Rotations", mono16x2, 2, chosen({{"*L", values({"3", "2"})}, {"*R", values({"0", "0"})}}),
              effects({"rotation-on-the-left=3,2", "rotation-on-the-right=0,0"})}),
    caseName);

// Four-row effects: values left out of a request are the ones values() filled with 1, as
// "delay-time" with no value for *D with 1, and "animation-background=1,2,9999" for 1, 2, 9999, 1,
// 1.
INSTANTIATE_TEST_SUITE_P(FourRowEffects, PagesAsTyped, testing::Values(
    TypedCase{"Scanning", mono16x4, 2, chosen({{"*B", values({"2", "9", "1"})}, {"*S", values({"4", "0", "1"})}}),
              effects({"scanning-text=2,9,1", "scanning-small-text=4,0"})},
    TypedCase{"FlashingAndNegative", mono16x4, 2,
              chosen({{"*F", values({"3", "2", "5"})}, {"*N", values({"1", "4"})}}),
              effects({"flashing-effect=3,2,5", "negativo=1,4"})},
    TypedCase{"DateAndTimeAndBig", mono16x4, 2,
              chosen({{"*H1U", values({"5"})}, {"*H1I", values({"0"})}, {"*J", values({"3"})}}),
              effects({"date-and-time-h1u=5", "H1I=0", "big-characters=3"})},
    TypedCase{"Temperatures", mono16x4, 2,
              chosen({{"*K0C", values({"56"})}, {"*K1F", values({"16"})}, {"*D", values({"1"})}}),
              effects({"temperature-small-char-k0c=56", "temperature-large-char-k1f=16", "delay-time"})},
    TypedCase{"SmallTimeAndGraphic", mono16x4, 2, chosen({{"*T", values({"57", "1"})}, {"*P", values({"9999"})}}),
              effects({"time-in-small=57,1", "graphic-appearance=9999"})},
    TypedCase{"Animations", mono16x4, 2, chosen({{"*p1", values({"1", "2", "9999", "1", "1"})}}),
              effects({"animation-background=1,2,9999"})}),
    caseName);

// Eight-row effects: trailing 1s are left out again ("scanning-text=4" for 4, 1, 1), while a
// trailing 0 stays, as in "time-in-small-char=8,12,0".
INSTANTIATE_TEST_SUITE_P(EightRowEffects, PagesAsTyped, testing::Values(
    TypedCase{"BigAndScanning", mono20x8, 2,
              chosen({{"*J", values({"8"})}, {"*B", values({"4", "1", "1"})}, {"*S", values({"8", "1", "1"})}}),
              effects({"big-characters=8", "scanning-text=4", "scanning-small-text=8"})},
    TypedCase{"TemperatureAndTime", mono20x8, 2,
              chosen({{"*K0C", values({"8", "12"})}, {"*T", values({"8", "12", "0"})}}),
              effects({"temperature-small-char-k0c=8,12", "time-in-small-char=8,12,0"})},
    TypedCase{"DateAndTimeAndRotation", mono20x8, 2,
              chosen({{"*H1I", values({"3"})}, {"*L", values({"8", "1"})}, {"*K1C", values({"8"})}}),
              effects({"date-and-time=3", "rotation-on-the-left=8,1", "temperature-large-char-k1c=8"})},
    TypedCase{"Animation", mono20x8, 2, chosen({{"*p0", values({"1", "9999", "1", "1"})}}),
              effects({"animation=1,9999"})}),
    caseName);
// clang-format on

}  // namespace
