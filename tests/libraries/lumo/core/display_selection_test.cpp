/*
 * Checks the display selection dialog: displaySelectFields turns settings into the dialog's text
 * fields, and acceptDisplaySelect parses the edited fields back. Accepted fields replace the
 * settings, derive the pixel size and fill empty or bare paths. Refused fields leave the settings
 * as they were and report a single message that names the field and its allowed range or form.
 * switchedDisplayType and displayCaption cover the type toggle and the window caption.
 */
#include "lumo/core/display_selection.h"

#include "platform/virtual_host.h"

#include <gtest/gtest.h>

namespace {

// Settings whose configuration folder is /shop with the text and function list paths overridden;
// the other paths keep the defaults built from the folder.
EditorSettings shopSettings()
{
    EditorSettings settings = defaultEditorSettings("/shop");
    settings.textPath = "/shop/pages.img";
    settings.functionListPath = "/shop/functions.txt";
    return settings;
}

DisplaySelectFields validFields()
{
    // A set the dialog accepts: 20 characters, 2 rows, 250 pages, 30 graphics, colour, and five
    // paths.
    return DisplaySelectFields{"20", "2", "250", "30", "COLOR", "/p/t.img", "/p/g.img", "/p/s.sch", "/p/f.txt",
                               "/p/h.txt"};
}

TEST(EditorDisplaySelect, OpensWithTheSettings)
{
    EditorSettings settings = shopSettings();
    DisplaySelectFields fields = displaySelectFields(settings);
    EXPECT_EQ(fields.chars, "16");
    EXPECT_EQ(fields.rows, "4");
    EXPECT_EQ(fields.maxPages, "400");
    EXPECT_EQ(fields.maxGraphics, "400");
    // The monochrome type is "MONO " with a trailing space, the same length as "COLOR". A colour
    // value of -1 also shows as COLOR, and switchedDisplayType toggles between the two strings.
    EXPECT_EQ(fields.displayType, "MONO ");
    EXPECT_EQ(fields.textPath, "/shop/pages.img");
    EXPECT_EQ(fields.graphicPath, "/shop/grafiche.img");
    EXPECT_EQ(fields.schedulePath, "/shop/time.sch");
    EXPECT_EQ(fields.functionListPath, "/shop/functions.txt");
    // A help path that was never set shows as a single space.
    EXPECT_EQ(fields.helpPath, " ");
    settings.colour = -1;
    EXPECT_EQ(displaySelectFields(settings).displayType, "COLOR");
    EXPECT_EQ(switchedDisplayType("COLOR"), "MONO ");
    EXPECT_EQ(switchedDisplayType("MONO "), "COLOR");
}

TEST(EditorDisplaySelect, OkTakesTheFields)
{
    VirtualHost host;
    EditorSettings settings = shopSettings();
    ASSERT_TRUE(acceptDisplaySelect(validFields(), settings, host));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(settings.colour, 1);
    EXPECT_EQ(settings.chars, 20);
    EXPECT_EQ(settings.rows, 2);
    EXPECT_EQ(settings.maxPages, 250);
    EXPECT_EQ(settings.maxGraphics, 30);
    // The pixel size is derived from the display: 20 characters x 6 = 120 wide, 2 rows x 8 = 16
    // high. The caption gives rows before characters.
    EXPECT_EQ(settings.pixelWidth, 120);
    EXPECT_EQ(settings.pixelHeight, 16);
    EXPECT_EQ(settings.textPath, "/p/t.img");
    EXPECT_EQ(settings.graphicPath, "/p/g.img");
    EXPECT_EQ(settings.schedulePath, "/p/s.sch");
    EXPECT_EQ(settings.functionListPath, "/p/f.txt");
    EXPECT_EQ(settings.helpPath, "/p/h.txt");
    EXPECT_EQ(displayCaption(settings), "Display 2R-20C");
}

TEST(EditorDisplaySelect, FifteenCharactersGiveAWidthOf96AndEmptyPathsTheirDefaults)
{
    VirtualHost host;
    EditorSettings settings = shopSettings();
    DisplaySelectFields fields = validFields();
    // " 15 " is accepted after trimming, and the expected width is 96.
    fields.chars = " 15 ";
    fields.displayType = "MONO ";
    // Empty text, graphic and schedule paths take their default names in the configuration folder,
    // while an empty function list path stays empty.
    fields.textPath = fields.graphicPath = fields.schedulePath = fields.functionListPath = "";
    ASSERT_TRUE(acceptDisplaySelect(fields, settings, host));
    EXPECT_EQ(settings.colour, 0);
    EXPECT_EQ(settings.chars, 15);
    EXPECT_EQ(settings.pixelWidth, 96);
    EXPECT_EQ(settings.textPath, "/shop/testo.img");
    EXPECT_EQ(settings.graphicPath, "/shop/grafiche.img");
    EXPECT_EQ(settings.schedulePath, "/shop/time.sch");
    EXPECT_EQ(settings.functionListPath, "");
}

struct RefusalCase {
    const char* name;
    DisplaySelectFields fields;
    std::string message;
};

// Copies the accepted set and replaces one field through the member pointer, so each refusal case
// differs from validFields in that field only.
DisplaySelectFields with(std::string DisplaySelectFields::*field, const std::string& text)
{
    DisplaySelectFields fields = validFields();
    fields.*field = text;
    return fields;
}

TEST(EditorDisplaySelect, ABareTextFileNameIsCompletedInTheConfigurationFolder)
{
    VirtualHost host;
    EditorSettings settings = shopSettings();
    // A name with no folder and no extension is placed in the configuration folder and given .img,
    // with no message.
    ASSERT_TRUE(acceptDisplaySelect(with(&DisplaySelectFields::textPath, "sub"), settings, host));
    EXPECT_EQ(settings.textPath, "/shop/sub.img");
    EXPECT_TRUE(host.messages.empty());
}

class EditorDisplaySelectRefusal : public testing::TestWithParam<RefusalCase> {};

// A refused set must give exactly one message, and chars, colour and textPath must keep their
// values.
TEST_P(EditorDisplaySelectRefusal, NamesTheFieldKeepsAll)
{
    VirtualHost host;
    const EditorSettings before = shopSettings();
    EditorSettings settings = before;
    EXPECT_FALSE(acceptDisplaySelect(GetParam().fields, settings, host));
    EXPECT_EQ(host.messages, std::vector<std::string>{GetParam().message});
    EXPECT_EQ(settings.chars, before.chars);
    EXPECT_EQ(settings.colour, before.colour);
    EXPECT_EQ(settings.textPath, before.textPath);
}

// Characters must be 1 to 32, rows 1 to 16, pages and graphics 1 to 9999. Empty, fractional,
// negative, trailing-text and oversized entries are refused. A text path that is only an extension
// or is a folder is refused too. Each case's name becomes its test suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorDisplaySelectRefusal,
    testing::Values(
        RefusalCase{"CharsZero", with(&DisplaySelectFields::chars, "0"), "CHAR must be a whole number from 1 to 32"},
        RefusalCase{"CharsTooMany", with(&DisplaySelectFields::chars, "33"),
                    "CHAR must be a whole number from 1 to 32"},
        RefusalCase{"CharsFraction", with(&DisplaySelectFields::chars, "12.5"),
                    "CHAR must be a whole number from 1 to 32"},
        RefusalCase{"RowsEmpty", with(&DisplaySelectFields::rows, ""), "ROW must be a whole number from 1 to 16"},
        RefusalCase{"RowsText", with(&DisplaySelectFields::rows, "4x"), "ROW must be a whole number from 1 to 16"},
        RefusalCase{"RowsNegative", with(&DisplaySelectFields::rows, "-2"), "ROW must be a whole number from 1 to 16"},
        RefusalCase{"PagesZero", with(&DisplaySelectFields::maxPages, "0"),
                    "MAX PAG. # must be a whole number from 1 to 9999"},
        RefusalCase{"PagesHuge", with(&DisplaySelectFields::maxPages, "99999999"),
                    "MAX PAG. # must be a whole number from 1 to 9999"},
        RefusalCase{"GraphicsTooMany", with(&DisplaySelectFields::maxGraphics, "10000"),
                    "MAX GRAP.# must be a whole number from 1 to 9999"},
        RefusalCase{"TextFileOnlyAnExtension", with(&DisplaySelectFields::textPath, ".img"),
                    "TEXT FILE: \".img\" names no file: type a name such as pages.img"},
        RefusalCase{"TextFileAFolder", with(&DisplaySelectFields::textPath, "/"),
                    "TEXT FILE: / is a folder: type the name of a file, such as pages.img"}),
    [](const testing::TestParamInfo<RefusalCase>& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
