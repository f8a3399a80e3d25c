/*
 * Tests the range check of Config.ini. Each key read out of range yields a SettingOutOfRange whose
 * message names the file, section, key, the value as written and the allowed range; for some keys
 * it also names the main-window control to point at. Each test writes its text to a scratch folder
 * and reads it back through IniFile.
 */
#include "varo/shell/config_ranges.h"

#include "varo/core/control_names.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace {

// Two display table entries, so DispNum must lie in 1 to 2.
const std::string kTable =
    "[VaroSettings]\r\nDisp01=Mono 2R16C        2     16      0      1      4      1\r\n"
    "Disp02=Mono 2R20C        2     20      0      1      4      1\r\n";

std::vector<SettingOutOfRange> outsideOf(const std::string& text)
{
    TempDir dir;
    writeFileBytes(dir.file("Config.ini"), text);
    return settingsOutOfRange(IniFile::read(dir.file("Config.ini")));
}

}  // namespace

// Values beyond 64 or 32 bits are reported exactly as written, not wrapped. Only DisplayNum and
// MinOff name a control.
TEST(ConfigRanges, EachValueOutOfRangeIsNamedWithKeyValueAndRange)
{
    struct Case {
        const char* file;
        const char* message;
        const char* control;
    } cases[] = {
        {"DispNum=99999999999999999999",
         "Config.ini: [VaroSettings] DispNum=99999999999999999999 is out of range: 1 to 2, the entries of the display "
         "table.",
         ""},
        {"DispNum=3", "Config.ini: [VaroSettings] DispNum=3 is out of range: 1 to 2, the entries of the display table.",
         ""},
        {"DispNum=0", "Config.ini: [VaroSettings] DispNum=0 is out of range: 1 to 2, the entries of the display table.",
         ""},
        {"[DisplaySize]\r\nY=100000", "Config.ini: [DisplaySize] Y=100000 is out of range: 8 to 128.", ""},
        {"[DisplaySize]\r\nX=-2147483649", "Config.ini: [DisplaySize] X=-2147483649 is out of range: 6 to 192.", ""},
        {"[DisplaySize]\r\nX=0", "Config.ini: [DisplaySize] X=0 is out of range: 6 to 192.", ""},
        {"[DisplaySize]\r\nX=193", "Config.ini: [DisplaySize] X=193 is out of range: 6 to 192.", ""},
        {"[CommPort]\r\nIdelay=99999999999", "Config.ini: [CommPort] Idelay=99999999999 is out of range: 1 to 30000.",
         ""},
        {"[CommPort]\r\nIdelay=0", "Config.ini: [CommPort] Idelay=0 is out of range: 1 to 30000.", ""},
        {"[CommPort]\r\nSdelay=-1", "Config.ini: [CommPort] Sdelay=-1 is out of range: 0 to 10000.", ""},
        {"[CommPort]\r\nPort=4", "Config.ini: [CommPort] Port=4 is out of range: 0 to 3.", ""},
        {"[CommPort]\r\nCurrBaudRate=8", "Config.ini: [CommPort] CurrBaudRate=8 is out of range: 0 to 7.", ""},
        {"[DisplaySettings]\r\nDisplayNum=40000",
         "Config.ini: [DisplaySettings] DisplayNum=40000 is out of range: -32768 to 32767.", maincontrol::remoteNumber},
        {"[DisplaySettings]\r\nMinOff=-32769",
         "Config.ini: [DisplaySettings] MinOff=-32769 is out of range: -32768 to 32767.", maincontrol::offTime},
        {"[DisplaySettings]\r\nColour=70000",
         "Config.ini: [DisplaySettings] Colour=70000 is out of range: -32768 to 32767.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A key of another section follows a good DispNum.
        const std::string file = kTable + (c.file[0] == '[' ? "DispNum=1\r\n" : "") + c.file + "\r\n";
        const std::vector<SettingOutOfRange> outside = outsideOf(file);
        ASSERT_EQ(outside.size(), 1u);
        EXPECT_EQ(outside[0].message(), c.message);
        EXPECT_EQ(outside[0].control, c.control);
    }
}

TEST(ConfigRanges, ValuesInRangeAndMissingKeysPass)
{
    // Every bound is inclusive, and an empty value such as X= passes like a missing key.
    for (const char* file : {"DispNum=2\r\n[DisplaySize]\r\nX=6\r\nY=128\r\n[CommPort]\r\nIdelay=30000\r\nSdelay=0\r\n"
                             "Port=3\r\nCurrBaudRate=7\r\n",
                             "DispNum=1\r\n[DisplaySize]\r\nX=192\r\nY=8\r\nX2=0\r\n[CommPort]\r\nIdelay=1\r\n",
                             "DispNum=1\r\n[DisplaySize]\r\nX=\r\n[DisplaySettings]\r\nDisplayNum=-32768\r\n"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(outsideOf(kTable + file).empty());
    }
    // An empty file has no keys, so nothing can be out of range.
    EXPECT_TRUE(outsideOf("").empty());
}

TEST(ConfigRanges, DispNumAnswersToAnEntryBeyondTheRunOfTheTable)
{
    // DispNum=123 passes because Disp123 exists, though no entries run from Disp01 up to it. With
    // no entries at all, the range text says the table holds none.
    const std::string beyond =
        "[VaroSettings]\r\nDispNum=123\r\nDisp123=Color 2R20C       4     20      2      1      3      0\r\n";
    EXPECT_TRUE(outsideOf(beyond).empty());
    EXPECT_EQ(outsideOf("[VaroSettings]\r\nDispNum=4\r\n").at(0).range,
              "an entry of the display table, which holds none");
}

TEST(ConfigRanges, EveryValueOutOfRangeIsNamedInTheOrderOfTheKeyTable)
{
    // Findings follow the key table, not the file: X, then Y, then Idelay, even though [CommPort]
    // and Y come first in the text.
    const std::vector<SettingOutOfRange> outside =
        outsideOf(kTable + "DispNum=1\r\n[CommPort]\r\nIdelay=0\r\n[DisplaySize]\r\nY=0\r\nX=0\r\n");
    ASSERT_EQ(outside.size(), 3u);
    EXPECT_EQ(outside[0].key, "X");
    EXPECT_EQ(outside[1].key, "Y");
    EXPECT_EQ(outside[2].key, "Idelay");
}
