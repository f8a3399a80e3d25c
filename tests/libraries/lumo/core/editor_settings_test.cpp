/*
 * Checks reading and writing of the configuration file. readEditorConfig takes the display size,
 * settings, paths and info lines, falls back to defaults for missing or unusable values, and
 * reports a missing file through the host. writeEditorConfig rewrites an existing file, replacing
 * keys in place and appending the missing ones. pageGeometry, recordLength, displayCaption and
 * infoBoxText derive their values from the settings that were read.
 */
#include "lumo/core/editor_settings.h"

#include "platform/ini_file.h"
#include "platform/virtual_host.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace {

// A config.ini text together with every numeric setting expected after reading it.
struct ConfigCase {
    const char* name;
    std::string config;  // content of config.ini
    int16_t pixelWidth, pixelHeight, chars, rows;
    int16_t colour, language, maxPages, maxGraphics;
};

class EditorSettingsRead : public testing::TestWithParam<ConfigCase> {};

TEST_P(EditorSettingsRead, TakesTheKeysOrDefaults)
{
    const ConfigCase& c = GetParam();
    TempDir dir;
    VirtualHost host;
    writeFileBytes(dir.file("config.ini"), c.config);
    const EditorSettings settings = readEditorConfig(dir.path(), host);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(settings.pixelWidth, c.pixelWidth);
    EXPECT_EQ(settings.pixelHeight, c.pixelHeight);
    EXPECT_EQ(settings.chars, c.chars);
    EXPECT_EQ(settings.rows, c.rows);
    EXPECT_EQ(settings.colour, c.colour);
    EXPECT_EQ(settings.language, c.language);
    EXPECT_EQ(settings.maxPages, c.maxPages);
    EXPECT_EQ(settings.maxGraphics, c.maxGraphics);
}

// X=120 gives 20 characters of 6 pixels and Y=16 gives 2 rows of 8. X=0, X=5 (less than one
// character) and Y=200 (25 rows) throw out the size, leaving the default 96 x 32 (16 x 4). X=90
// gives 15 characters while the width stays 90. Section names match whatever their case.
// TextPag=12.5 reads as 12, and GraphPag=0 and TextPag=40000 fall back to 400.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorSettingsRead,
    testing::Values(
        ConfigCase{"TwentyByTwo", "[DisplaySize]\r\nX=120\r\nY=16\r\n", 120, 16, 20, 2, 0, 0, 400, 400},
        ConfigCase{"XZeroGivesTheDefaultSize", "[DisplaySize]\r\nX=0\r\nY=64\r\n", 96, 32, 16, 4, 0, 0, 400, 400},
        ConfigCase{"NoCharacterInTheWidth", "[DisplaySize]\r\nX=5\r\nY=16\r\n", 96, 32, 16, 4, 0, 0, 400, 400},
        ConfigCase{"MoreRowsThanAPageHolds", "[DisplaySize]\r\nX=96\r\nY=200\r\n", 96, 32, 16, 4, 0, 0, 400, 400},
        ConfigCase{"WidthNotAMultipleOfSix", "[DisplaySize]\r\nX=90\r\nY=8\r\n", 90, 8, 15, 1, 0, 0, 400, 400},
        ConfigCase{"ColourGreekAndPageCounts",
                   "[displaysettings]\r\nColour=-1\r\nLanguage=7\r\nTextPag=12.5\r\nGraphPag=0\r\n"
                   "[DisplaySize]\r\nX=96\r\nY=16\r\n",
                   96, 16, 16, 2, -1, 7, 12, 400},
        ConfigCase{"NumberTooLargeCountsAsMissing", "[DisplaySettings]\r\nTextPag=40000\r\n", 96, 32, 16, 4, 0, 0,
                   400, 400}),
    [](const testing::TestParamInfo<ConfigCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(EditorSettings, PathsTakeTheirDefaultsWhenEmpty)
{
    TempDir dir;
    VirtualHost host;
    // Config.ini with a capital C is found. HelpPath fills functionListPath, and an empty
    // GraphPath and a missing SchedPath take their defaults in the configuration folder.
    writeFileBytes(dir.file("Config.ini"),
                   "[Path]\r\nTextPath=/pages/shop.img\r\nGraphPath=\r\nHelpPath=/lists/functions.txt\r\n");
    const EditorSettings settings = readEditorConfig(dir.path(), host);
    EXPECT_EQ(settings.configFolder, dir.path());
    EXPECT_EQ(settings.textPath, "/pages/shop.img");
    EXPECT_EQ(settings.graphicPath, dir.file("grafiche.img"));
    EXPECT_EQ(settings.schedulePath, dir.file("time.sch"));
    EXPECT_EQ(settings.functionListPath, "/lists/functions.txt");
    EXPECT_EQ(settings.helpPath, "");
}

TEST(EditorSettings, MissingFileGivesTheDefaultsAndExitWritesNothing)
{
    TempDir dir;
    VirtualHost host;
    const EditorSettings settings = readEditorConfig(dir.path(), host);
    // With no file, one message gives the path and the system's error text, and all settings take
    // their defaults.
    EXPECT_EQ(host.messages, std::vector<std::string>{"Could not find a config.ini file: " + dir.file("config.ini") +
                                                      ": No such file or directory"});
    EXPECT_EQ(settings.chars, 16);
    EXPECT_EQ(settings.rows, 4);
    EXPECT_EQ(settings.pixelWidth, 96);
    EXPECT_EQ(settings.pixelHeight, 32);
    EXPECT_EQ(settings.colour, 0);
    EXPECT_EQ(settings.language, 2);
    EXPECT_EQ(settings.maxPages, 400);
    EXPECT_EQ(settings.maxGraphics, 400);
    EXPECT_EQ(settings.textPath, dir.file("testo.img"));
    EXPECT_EQ(settings.graphicPath, dir.file("grafiche.img"));
    EXPECT_EQ(settings.schedulePath, dir.file("time.sch"));
    // These two paths default to a single space, not an empty string.
    EXPECT_EQ(settings.functionListPath, " ");
    EXPECT_EQ(settings.helpPath, " ");

    // Exit creates no file when neither spelling of the name exists.
    writeEditorConfig(settings);
    EXPECT_FALSE(fileExists(dir.file("config.ini")));
    EXPECT_FALSE(fileExists(dir.file("Config.ini")));
}

TEST(EditorSettings, ExitWritesTheKeysInTheirOrder)
{
    TempDir dir;
    // Writing into an empty Config.ini appends each section's keys in a fixed order. HelpPath
    // carries functionListPath, and X and Y come from the pixel size. The language set to 7
    // appears nowhere in the expected text.
    writeFileBytes(dir.file("Config.ini"), "");
    EditorSettings settings = defaultEditorSettings(dir.path());
    settings.colour = 1;
    settings.pixelWidth = 120;
    settings.pixelHeight = 16;
    settings.textPath = "/p/t.img";
    settings.graphicPath = "/p/g.img";
    settings.schedulePath = "/p/s.sch";
    settings.functionListPath = "/p/f.txt";
    settings.maxPages = 12;
    settings.maxGraphics = 7;
    settings.language = 7;
    writeEditorConfig(settings);
    EXPECT_EQ(readFileBytes(dir.file("Config.ini")),
              "[DisplaySettings]\r\nColour=1\r\nTextPag=12\r\nGraphPag=7\r\n"
              "[Path]\r\nGraphPath=/p/g.img\r\nTextPath=/p/t.img\r\nSchedPath=/p/s.sch\r\n"
              "HelpPath=/p/f.txt\r\nHelp1Path= \r\n"
              "[DisplaySize]\r\nX=120\r\nY=16\r\n");
}

TEST(EditorSettings, ExitReplacesKeysInPlace)
{
    TempDir dir;
    writeFileBytes(dir.file("config.ini"),
                   "[DisplaySize]\r\nX=0\r\nY=64\r\n[DisplaySettings]\r\nLanguage=3\r\nColour=1\r\n");
    VirtualHost host;
    EditorSettings settings = readEditorConfig(dir.path(), host);
    settings.colour = 0;
    writeEditorConfig(settings);
    // Existing keys keep their place and are rewritten: X=0 and Y=64 become the defaults 96 and 32
    // that were read, and Language=3 stays. Missing keys are appended. The path keys are empty
    // here, unlike the single space a missing file gives.
    EXPECT_EQ(readFileBytes(dir.file("config.ini")),
              "[DisplaySize]\r\nX=96\r\nY=32\r\n[DisplaySettings]\r\nLanguage=3\r\nColour=0\r\n"
              "TextPag=400\r\nGraphPag=400\r\n[Path]\r\nGraphPath=" +
                  dir.file("grafiche.img") + "\r\nTextPath=" + dir.file("testo.img") +
                  "\r\nSchedPath=" + dir.file("time.sch") + "\r\nHelpPath=\r\nHelp1Path=\r\n");
}

TEST(EditorSettings, CaptionGeometryAndInfoBox)
{
    TempDir dir;
    writeFileBytes(dir.file("config.ini"),
                   "[Intestazione]\r\nLinea1=Shop signs\r\nLinea2= Version 2 \r\nLinea4=\"Call us\"\r\n"
                   "[DisplaySize]\r\nX=120\r\nY=16\r\n[DisplaySettings]\r\nColour=1\r\nTextPag=9\r\n");
    VirtualHost host;
    const EditorSettings settings = readEditorConfig(dir.path(), host);
    EXPECT_EQ(displayCaption(settings), "Display 2R-20C");
    const PageGeometry geometry = pageGeometry(settings);
    EXPECT_EQ(geometry.chars, 20);
    EXPECT_EQ(geometry.rows, 2);
    EXPECT_TRUE(geometry.colour);
    EXPECT_EQ(geometry.maxPages, 9);
    // 96 = 20 characters x 2 rows x 2 colour planes (80) plus the 16-character command field, the
    // same layout the command list fixture builds.
    EXPECT_EQ(recordLength(geometry), 96);
    // Linea1 to Linea4 are joined with CRLF, each trimmed and stripped of quotes, and the missing
    // Linea3 gives an empty line; with no configuration all four lines are empty.
    EXPECT_EQ(infoBoxText(settings), "Shop signs\r\nVersion 2\r\n\r\nCall us\r\n");

    TempDir empty;
    EXPECT_EQ(infoBoxText(defaultEditorSettings(empty.path())), "\r\n\r\n\r\n\r\n");
}

}  // namespace
