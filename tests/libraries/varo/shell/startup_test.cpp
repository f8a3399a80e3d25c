/*
 * Drives startUp, saveConfig, shutDown and gatherWindowFields of the varo shell in a scratch
 * folder through ShellRig, whose serial opener records each device name and hands out a memory
 * line. Each test writes a Config.ini or none, starts up, and checks the Settings record, the
 * window fields, the serial line's state and the host's recorded messages and questions. The save
 * tests read the file back with readIni or byte for byte. Shut-down changes the working folder, so
 * the fixture puts the test's own folder back.
 */
#include "tests/libraries/varo/shell/shell_rig.h"
#include "varo/core/setting_codes.h"
#include "varo/shell/config_file.h"

#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Start-up in a scratch folder; shut-down makes the start folder the working
// folder, so the test's own is restored afterwards.
class StartUp : public testing::Test, protected ShellRig {
protected:
    // getcwd with a null buffer and size 0 allocates the path; TearDown frees it after changing
    // back.
    void SetUp() override { previousDir_ = getcwd(nullptr, 0); }
    void TearDown() override
    {
        // The chdir result is held only to avoid an unused-result warning; a failure here does not
        // fail the test.
        [[maybe_unused]] int rc = chdir(previousDir_);
        free(previousDir_);
    }

    // No Config.ini is written, because ShellRig::start skips an empty config. Tests that need a
    // file write it themselves first.
    void start() { ShellRig::start(""); }

    // Reference into the rig's windows, so the checks read the main window's fields directly.
    MainWindowFields& fields = windows.main;

private:
    char* previousDir_ = nullptr;
};

TEST_F(StartUp, FromAFile)
{
    // Every expected value below comes from this fixture. The graphic and schedule paths come out
    // joined to the start folder, while the text path stays as given.
    writeFileBytes(dir.file("Config.ini"), fixtureBytes("shop_config.ini"));
    start();
    EXPECT_TRUE(host.messages.empty());

    EXPECT_EQ(s.configPath, dir.file("Config.ini"));
    EXPECT_EQ(s.colourName, "COLOR");
    EXPECT_EQ(s.telephoneNumber, "0123");
    EXPECT_EQ(s.textPath, "/signs/shop.txf");
    EXPECT_EQ(s.graphicPath, dir.file("grafiche.rdr"));
    EXPECT_EQ(s.schedulePath, dir.file("time.sch"));
    EXPECT_EQ(s.displayType, 2);
    EXPECT_EQ(s.multiplex, 0);  // the entry's system replaces the key's
    EXPECT_EQ(s.charactersPerRow, 16);
    EXPECT_EQ(s.textRows, 4);
    EXPECT_EQ(s.pixelRows, 32);
    EXPECT_EQ(s.textBlocks, 2);
    EXPECT_EQ(s.graphicBlocks, 2);
    EXPECT_EQ(s.scheduleFlag, 1);
    EXPECT_EQ(s.textPageLength, 80);
    EXPECT_EQ(s.graphicPageLength, 384);
    EXPECT_EQ(s.initialBaudRate, 3);
    EXPECT_EQ(s.port, 1);
    EXPECT_EQ(s.receiveTimeoutMs, 1000);
    EXPECT_EQ(s.stepPauseMs, 20);

    // The port: COM2 through its [Ports] device, opened at the initial speed,
    // then put into the direct line mode.
    EXPECT_EQ(openedDevices, std::vector<std::string>{"mem"});
    // The line opens at initial speed code 3, which gives 2400, while the caption below shows
    // 9600, so the caption's speed is not taken from that code.
    EXPECT_EQ(line->baud, 2400);
    EXPECT_EQ(core.panel.trimmedRow(1), "     COM2 reset");
    EXPECT_FALSE(line->dtr);
    EXPECT_FALSE(line->rts);
    EXPECT_FALSE(line->hardwareFlow);

    EXPECT_EQ(fields.remoteNumber, "7");
    EXPECT_EQ(fields.firstTextPage, "1");
    EXPECT_EQ(fields.lastTextPage, "12");
    EXPECT_EQ(fields.firstGraphicPage, "2");
    EXPECT_EQ(fields.lastGraphicPage, "3");
    EXPECT_EQ(fields.onTime, "07:05");
    EXPECT_EQ(fields.offTime, "22:30");
    EXPECT_EQ(fields.brightOnTime, "08:00");
    EXPECT_EQ(fields.brightOffTime, "19:45");
    EXPECT_EQ(fields.brightHighLevel, "9");
    EXPECT_EQ(fields.brightLowLevel, "2");
    EXPECT_EQ(fields.portStatusCaption, "COM2:9600,N,8,1");
    EXPECT_EQ(fields.displaySystemCaption, "Multiplex Sistem");
    EXPECT_EQ(fields.textFileCaption, " /signs/shop.txf");
    EXPECT_EQ(fields.timeSettingsCaption, "YES");
    EXPECT_EQ(fields.timeFormatCaption, "24 H");
    EXPECT_EQ(fields.commSystemCaption, "Computer");
    EXPECT_EQ(fields.diallingSystemCaption, "Tone");
    EXPECT_EQ(fields.displayModelCaption, "Mono 4R16C  ");
    EXPECT_EQ(fields.languageCaption, "Italian");
    EXPECT_FALSE(fields.brightLevelsEnabled);
    EXPECT_FALSE(fields.modemControlsVisible);
    EXPECT_FALSE(fields.modemButtonsEnabled);
    EXPECT_TRUE(fields.graphicFileButtonEnabled);
    // The function list holds these six fixed entries, with the first one selected and the list
    // hidden.
    EXPECT_EQ(fields.functionList,
              (std::vector<std::string>{"****[ESCAPE]****", "Clear all text pages on the display",
                                        "Clear selected block of pages", "Enable scheduling functions",
                                        "Disable scheduling functions", "Set display brightness"}));
    EXPECT_EQ(fields.functionListIndex, 0);
    EXPECT_FALSE(fields.functionListVisible);

    const DisplayParameterFields& displayParameters = windows.displayParameters;
    // Two display entries were read from the fixture's table of displays.
    EXPECT_EQ(displayParameters.displayEntries.size(), 2u);
    EXPECT_EQ(displayParameters.modelNameCaption, "Mono 4R16C  ");
    EXPECT_EQ(displayParameters.textPageLength, "80");
    EXPECT_EQ(displayParameters.graphicPageLength, "384");
    EXPECT_EQ(displayParameters.charactersPerRow, "16");
    EXPECT_EQ(displayParameters.rowCount, "4");
}

TEST_F(StartUp, FromNoFileThenShutDownWritesEveryKeyInOrder)
{
    start();
    EXPECT_TRUE(host.messages.empty());
    // With no file, the device falls back to /dev/ttyS0 and the display size to 96 x 32. Text
    // geometry stays 0 because there is no display entry.
    EXPECT_EQ(openedDevices, std::vector<std::string>{"/dev/ttyS0"});
    EXPECT_EQ(s.pixelsAcross, 96);
    EXPECT_EQ(s.pixelsDown, 32);
    EXPECT_EQ(s.displayType, 0);
    EXPECT_EQ(s.textRows, 0);  // no display entry Disp00
    EXPECT_EQ(s.charactersPerRow, 0);
    EXPECT_EQ(s.textPageLength, 0);
    EXPECT_EQ(s.colourName, "MONO");
    EXPECT_TRUE(fields.modemControlsVisible);  // communicationSystem 0 is treated as a modem line
    EXPECT_TRUE(line->dtr);
    EXPECT_TRUE(line->hardwareFlow);
    EXPECT_EQ(fields.commSystemCaption, "");

    // Shut-down closes the line and writes a new file with every key in this section order and
    // CRLF line ends. Default paths are joined to the start folder, and InitBaudRate is written as
    // 3 although nothing was read.
    shutDown(core, fields);
    EXPECT_FALSE(line->open);
    const std::string d = dir.path();
    EXPECT_EQ(readFileBytes(dir.file("Config.ini")),
              "[VaroSettings]\r\nDispNum=0\r\n"
              "[DisplaySettings]\r\nColour=0\r\nMultiplex=0\r\nStartTextPage=0\r\nEndTextPage=0\r\n"
              "StartGraphPage=0\r\nEndGraphPage=0\r\nDisplayNum=0\r\nHourOn=0\r\nMinOn=0\r\nHourOff=0\r\n"
              "MinOff=0\r\nBrightHourOn=0\r\nBrightMinOn=0\r\nBrightHourOff=0\r\nBrightMinOff=0\r\n"
              "Language=0\r\nClock=0\r\nDisable24=0\r\nUpdateTime=0\r\nMaxBrightLevel=0\r\nMinBrightLevel=0\r\n"
              "[Modem]\r\nTelNum=\r\nCommSystem=0\r\nTonePulse=0\r\n"
              "[Path]\r\nGraphPath=" + d + "/grafiche.rdr\r\nTextPath=" + d + "/testo.txf\r\nSchedPath=" + d +
              "/time.sch\r\n"
              "[DisplaySize]\r\nX=96\r\nY=32\r\n"
              "[CommPort]\r\nInitBaudRate=3\r\nPort=0\r\nCurrBaudRate=0\r\nDataBit=0\r\nParity=0\r\nStopBit=0\r\n");
}

// Every key of the table is read into its field and written back from it,
// and saveConfig writes no other key.
TEST_F(StartUp, EveryKeyReadIsWrittenBackAndNoOther)
{
    // One value per key of configKeys(). values.at throws if the table gains a key not listed
    // here, and that fails the test.
    const std::map<std::string, std::string> values{
        {"DispNum", "2"}, {"Colour", "1"}, {"TelNum", "5551234"}, {"GraphPath", "g.rdr"}, {"TextPath", "t.txf"},
        {"SchedPath", "s.sch"}, {"X", "120"}, {"Y", "16"}, {"InitBaudRate", "4"}, {"Multiplex", "1"},
        {"CommSystem", "2"}, {"TonePulse", "2"}, {"Port", "1"}, {"CurrBaudRate", "6"}, {"DataBit", "7"},
        {"Parity", "2"}, {"StopBit", "1"}, {"StartTextPage", "11"}, {"EndTextPage", "12"},
        {"StartGraphPage", "13"}, {"EndGraphPage", "14"}, {"DisplayNum", "15"}, {"HourOn", "6"}, {"MinOn", "7"},
        {"HourOff", "21"}, {"MinOff", "22"}, {"BrightHourOn", "8"}, {"BrightMinOn", "9"}, {"BrightHourOff", "19"},
        {"BrightMinOff", "18"}, {"Language", "3"}, {"Clock", "2"}, {"Disable24", "5"}, {"UpdateTime", "2"},
        {"MaxBrightLevel", "17"}, {"MinBrightLevel", "16"}, {"Sdelay", "23"}, {"Idelay", "900"}};
    // The single display entry Disp02 matches DispNum 2, so start-up finds its display.
    std::map<std::string, std::string> sections{
        {"VaroSettings", "Disp02=Mono 2R20C        2     20      1      2      2      1\r\n"}};
    for (const ConfigKey& key : configKeys()) sections[key.section] += key.key + ("=" + values.at(key.key)) + "\r\n";
    std::string config;
    // std::map writes the sections in name order rather than the table's order.
    for (const auto& [section, lines] : sections) config += "[" + section + "]\r\n" + lines;
    writeFileBytes(dir.file("Config.ini"), config);
    start();
    EXPECT_TRUE(host.messages.empty());

    const std::string saved = dir.file("saved.ini");
    // Saving to a second file means the checks see only what saveConfig wrote, never the input.
    s.configPath = saved;
    saveConfig(core);
    for (const ConfigKey& key : configKeys()) {
        SCOPED_TRACE(key.key);
        const std::string& value = values.at(key.key);
        if (key.kind == ConfigKey::Kind::Number) {
            // Fields are reached through the key's member pointer. Colour's "1" reads as the name
            // "COLOR".
            EXPECT_EQ(s.*key.number, std::stoi(value));
        } else {
            EXPECT_EQ(s.*key.text, key.kind == ConfigKey::Kind::Colour ? "COLOR" : value);
        }
        // Keys not marked as written must be absent from the saved file, which readIni reports as
        // an empty value.
        EXPECT_EQ(readIni(key.section, key.key, saved), key.written ? value : "");
    }
    const std::string savedBytes = readFileBytes(saved);
    // The count of '=' in the saved bytes must equal the number of written keys, so no key outside
    // the table was saved. This relies on no value containing '='.
    EXPECT_EQ(static_cast<size_t>(std::count(savedBytes.begin(), savedBytes.end(), '=')), static_cast<size_t>(std::count_if(configKeys().begin(), configKeys().end(),
                                                          [](const ConfigKey& key) { return key.written; })));
}

// A folder that had no Config.ini: its first save writes the settings it
// started with (the display table, the ports) along with the window's values,
// so that the next start opens as this one did.
TEST_F(StartUp, FirstSaveOfAFolderWithoutConfigWritesTheSettingsItStartedWith)
{
    IniFile started;
    started.set("VaroSettings", "Disp02", "Mono 2R20C        2     20      0      1      2      1");
    started.set("Ports", "COM1", "sim://");
    start();
    // Set after start-up. saveConfig returns an empty string on success and writes these lines
    // together with the window's values, such as DisplayNum 7.
    s.configOfNewFolder = started;
    s.displayNumber = 7;
    ASSERT_EQ(saveConfig(core), "");
    EXPECT_EQ(readIni("VaroSettings", "Disp02", s.configPath), "Mono 2R20C        2     20      0      1      2      1");
    EXPECT_EQ(readIni("Ports", "COM1", s.configPath), "sim://");
    EXPECT_EQ(readIni("DisplaySettings", "DisplayNum", s.configPath), "7");
}

TEST_F(StartUp, ShutDownThatCannotSaveNamesTheFileAndAsksBeforeClosing)
{
    start();  // no Config.ini: every setting takes its default
    ASSERT_EQ(mkdir(dir.file("Config.ini").c_str(), 0755), 0);  // the save fails, for root too
    // Each failing shutDown asks one question, so the first call uses No and the second uses Yes.
    host.yesNoAnswers = {false, true};
    EXPECT_FALSE(shutDown(core, fields));
    // The question names the file, gives the system's reason, and then asks whether to close.
    const std::string question = "The settings could not be saved in " + dir.file("Config.ini") +
                                 ": Is a directory.\n\nClose anyway? The changes to the settings are lost.";
    EXPECT_EQ(host.questions, std::vector<std::string>{question});
    EXPECT_EQ(host.messageTitles, std::vector<std::string>{"VARO   V7.1"});
    EXPECT_TRUE(line->open);  // No: the program goes on

    EXPECT_TRUE(shutDown(core, fields));  // Yes: it closes without the settings
    EXPECT_EQ(host.questions.size(), 2u);
    EXPECT_FALSE(line->open);
}

TEST_F(StartUp, AReadOnlyConfigIniIsNamedWithItsReason)
{
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
    writeFileBytes(dir.file("Config.ini"), "[DisplaySettings]\r\nDisplayNum=3\r\n");
    start();
    // Made read-only only after start-up, so reading succeeds and just the save fails. Yes then
    // closes and leaves the file's bytes unchanged.
    chmod(dir.file("Config.ini").c_str(), 0444);
    fields.remoteNumber = "12";
    host.yesNoAnswers = {true};
    EXPECT_TRUE(shutDown(core, fields));
    EXPECT_EQ(host.questions, std::vector<std::string>{unsavedSettingsQuestion(dir.file("Config.ini"),
                                                                                "Permission denied")});
    EXPECT_EQ(readFileBytes(dir.file("Config.ini")), "[DisplaySettings]\r\nDisplayNum=3\r\n");
}

TEST_F(StartUp, ShutDownKeepsForeignLinesAndWritesBackWhatWasRead)
{
    // A lower-case config.ini is found and becomes configPath. Saving rewrites it in place,
    // keeping its comment line, the [Ports] section and the display table, and updating only the
    // keys' values.
    writeFileBytes(dir.file("config.ini"), fixtureBytes("shop_config.ini"));
    start();
    EXPECT_EQ(s.configPath, dir.file("config.ini"));
    fields.remoteNumber = "12";
    fields.onTime = "7:5";
    shutDown(core, fields);
    std::string after = readFileBytes(dir.file("config.ini"));
    EXPECT_EQ(after.substr(0, 36), "; Settings of the shop window sign\r\n");
    EXPECT_NE(after.find("Colour=1\r\n"), std::string::npos);        // -1 reads as colour, written as 1
    EXPECT_NE(after.find("InitBaudRate=3\r\n"), std::string::npos);  // 9 was replaced by 3
    EXPECT_NE(after.find("TelNum=0123\r\n"), std::string::npos);
    EXPECT_NE(after.find("DisplayNum=12\r\n"), std::string::npos);
    EXPECT_NE(after.find("HourOn=7\r\nMinOn=0\r\n"), std::string::npos);  // ":5" is no number
    EXPECT_NE(after.find("Sdelay=20\r\nIdelay=1000\r\n[Ports]\r\nCOM2=mem\r\n"), std::string::npos);
    EXPECT_NE(after.find("Disp01=Mono 2R20C        2     20"), std::string::npos);
}

// A huge line costs neither time nor memory: start-up reads the file once,
// keeps 64 KiB of the line and says so; the keys after it are read.
TEST_F(StartUp, AHugeLineIsCutAndReported)
{
    // A 5,000,000-character value in a junk section. Start-up reports a single cut line and still
    // reads DisplayNum after it.
    writeFileBytes(dir.file("Config.ini"), "[Junk]\r\nx=" + std::string(5'000'000, 'a') +
                                               "\r\n[DisplaySettings]\r\nDisplayNum=42\r\n");
    start();
    EXPECT_EQ(host.messages, (std::vector<std::string>{dir.file("Config.ini") +
                                                       ": 1 line longer than 65536 characters was cut to that length"}));
    EXPECT_EQ(s.displayNumber, 42);
}

TEST_F(StartUp, ValuesTooLargeAreReportedAndKeepThePreviousValue)
{
    writeFileBytes(dir.file("Config.ini"),
                   "[DisplaySettings]\r\nDisplayNum=40000\r\nLanguage=12\r\nStartTextPage=-32768\r\n"
                   "[DisplaySize]\r\nX=99999\r\nY=16\r\n[CommPort]\r\nPort=70000\r\n");
    // DisplayNum 40000, Language 12 and X 99999 each give "Error 6 occurred", and Port 70000 gives
    // "Error 9 occurred". Each rejected key keeps its earlier value, while StartTextPage accepts
    // -32768.
    start();
    EXPECT_EQ(host.messages, (std::vector<std::string>{"Error 6 occurred", "Error 6 occurred", "Error 6 occurred",
                                                       "Error 9 occurred"}));
    EXPECT_EQ(host.messageTitles, std::vector<std::string>(4, "VARO   V7.1"));
    EXPECT_EQ(s.displayNumber, 0);
    EXPECT_EQ(s.startTextPage, -32768);
    EXPECT_EQ(s.pixelsAcross, 96);  // pixelsAcross stayed 0, so both take their defaults
    EXPECT_EQ(s.pixelsDown, 32);
    EXPECT_EQ(s.port, 0);
    // The rejected language leaves the language caption empty.
    EXPECT_EQ(fields.languageCaption, "");
}

TEST_F(StartUp, EdgeValuesOfTheSettings)
{
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const Settings&, const VaroWindows&)> check;
    } cases[] = {
        {"InitBaudRate 1", "[CommPort]\r\nInitBaudRate=1\r\n",
         [](const Settings& st, const VaroWindows&) { EXPECT_EQ(st.initialBaudRate, 3); }},
        {"InitBaudRate 7", "[CommPort]\r\nInitBaudRate=7\r\n",
         [](const Settings& st, const VaroWindows&) { EXPECT_EQ(st.initialBaudRate, 7); }},
        {"X 0", "[DisplaySize]\r\nX=0\r\nY=16\r\n",
         [](const Settings& st, const VaroWindows&) { EXPECT_EQ(st.pixelsDown, 32); }},
        {"Mono 2R20C on 120 x 16",
         "[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 2R20C        2     20      0      1      1      1\r\n"
         "[DisplaySize]\r\nX=120\r\nY=16\r\n",
         [](const Settings& st, const VaroWindows&) {
             EXPECT_EQ(st.charactersPerRow, 20);
             EXPECT_EQ(st.textRows, 2);
             // 120 x 16 gives 2 pixel rows of 8. The page lengths match rows × characters + 16 = 2
             // × 20 + 16 = 56 and X × Y / 8 = 120 × 16 / 8 = 240. The fixture agrees: 4 × 16 + 16
             // = 80 and 96 × 32 / 8 = 384.
             EXPECT_EQ(st.pixelRows, 16);
             EXPECT_EQ(st.textPageLength, 56);
             EXPECT_EQ(st.graphicPageLength, 240);
         }},
        {"Rows 4 on a display 16 high",
         "[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 4R16C        4     16      0      2      2      1\r\n"
         "[DisplaySize]\r\nX=96\r\nY=16\r\n",
         [](const Settings& st, const VaroWindows&) { EXPECT_EQ(st.textRows, 2); }},
        {"Multiplex 5 in the entry",
         "[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 4R16C        4     16      5      2      2      1\r\n",
         [](const Settings& st, const VaroWindows& w) {
             // The entry's system value 5 ends up as multiplex 0 and shows the multiplex caption,
             // with the brightness levels left disabled.
             EXPECT_EQ(st.multiplex, 0);
             EXPECT_EQ(w.main.displaySystemCaption, "Multiplex Sistem");
             EXPECT_FALSE(w.main.brightLevelsEnabled);
         }},
        {"DIRECT_OLD enables the brightness levels",
         "[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 4R16CD       4     16      1      2      2      1\r\n",
         [](const Settings& st, const VaroWindows& w) {
             // This entry's system value 1 is kept, shows "DD System" and enables the brightness
             // levels.
             EXPECT_EQ(st.multiplex, 1);
             EXPECT_EQ(w.main.displaySystemCaption, "DD System");
             EXPECT_TRUE(w.main.brightLevelsEnabled);
         }},
        {"DispNum 123 reads Disp123",
         "[VaroSettings]\r\nDispNum=123\r\nDisp123=Color 2R20C       4     20      2      1      3      0\r\n",
         [](const Settings& st, const VaroWindows& w) {
             EXPECT_EQ(st.graphicBlocks, 3);
             // The model caption is the entry's first 12 characters, here "Color 2R20C ". The key
             // name takes the number as written: Disp123.
             EXPECT_EQ(w.main.displayModelCaption, "Color 2R20C ");
         }},
        {"Disable24 6",
         "[DisplaySettings]\r\nDisable24=6\r\nStartGraphPage=4\r\nEndGraphPage=9\r\n",
         [](const Settings& st, const VaroWindows& w) {
             // Disable24 6 zeroes both graphic pages, even though 4 and 9 were read, and disables
             // the graphic file button.
             EXPECT_EQ(st.startGraphicPage, 0);
             EXPECT_EQ(st.endGraphicPage, 0);
             EXPECT_EQ(w.main.firstGraphicPage, "0");
             EXPECT_EQ(w.main.lastGraphicPage, "0");
             EXPECT_FALSE(w.main.graphicFileButtonEnabled);
         }},
        {"modem line",
         "[Modem]\r\nCommSystem=2\r\nTelNum=555 0101\r\n[CommPort]\r\nInitBaudRate=4\r\nCurrBaudRate=7\r\n",
         [](const Settings&, const VaroWindows& w) {
             EXPECT_EQ(w.main.telephoneNumber, "555 0101");
             EXPECT_EQ(w.main.portStatusCaption, "COM1:4800,N,5,1");
             // CommSystem 2 shows the telephone number and enables the modem buttons.
             EXPECT_TRUE(w.main.modemButtonsEnabled);
         }},
    };
    // Each case gets a new core, windows and folder on the rig's library and host, and the case's
    // port is closed with SioDone before the next case opens it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        writeFileBytes(folder.file("Config.ini"), c.file);
        VaroCore fresh(sio, host);
        VaroWindows freshWindows;
        startUp(fresh, freshWindows, folder.path());
        c.check(fresh.settings, freshWindows);
        sio.SioDone(fresh.settings.port);
    }
}

TEST_F(StartUp, GatheringEntryFields)
{
    writeFileBytes(dir.file("Config.ini"), fixtureBytes("shop_config.ini"));
    start();
    fields.remoteNumber = "99999";
    fields.firstTextPage = " 2.5";
    fields.lastTextPage = "abc";
    fields.offTime = "07:05";
    fields.telephoneNumber = "999";
    gatherWindowFields(core, fields);
    // Only the out-of-range 99999 is reported, and displayNumber keeps the fixture's 7. " 2.5"
    // reads as 2, "abc" as 0 without a message, and "07:05" splits into hour 7 and minute 5.
    EXPECT_EQ(host.messages, std::vector<std::string>{"Error 6 occurred"});
    EXPECT_EQ(s.displayNumber, 7);
    EXPECT_EQ(s.startTextPage, 2);
    EXPECT_EQ(s.endTextPage, 0);
    EXPECT_EQ(s.hourOff, 7);
    EXPECT_EQ(s.minuteOff, 5);
    EXPECT_EQ(s.telephoneNumber, "0123");  // a direct line keeps the telephone number
}

TEST_F(StartUp, OverridesForOneRunReachThePortTheRecordAndTheFieldsButNotTheFile)
{
    const std::string config = fixtureBytes("shop_config.ini");
    writeFileBytes(dir.file("Config.ini"), config);
    RunOverrides overrides;
    overrides.device = "/dev/serial/by-id/sign";
    overrides.speedCode = 6;
    overrides.remote = "12";
    overrides.graphicPages = PageRangeText{"1", "1"};
    overrides.noTime = true;
    // The overrides affect only this run. The device replaces COM2's [Ports] device, and the speed
    // code sets the current rate and the caption but not the opening speed. noTime sets updateTime
    // to kKeepTime. The remote number and graphic pages reach the settings through
    // gatherWindowFields, and the file on disk stays byte for byte.
    startUp(core, windows, dir.path(), overrides);
    EXPECT_EQ(openedDevices, std::vector<std::string>{"/dev/serial/by-id/sign"});  // COM2's, not the [Ports] one
    EXPECT_EQ(line->baud, 2400);  // the port opens at the initial speed
    EXPECT_EQ(s.currentBaudRate, 6);
    EXPECT_EQ(fields.portStatusCaption, "COM2:19200,N,8,1");
    EXPECT_EQ(s.updateTime, kKeepTime);
    gatherWindowFields(core, fields);
    EXPECT_EQ(s.displayNumber, 12);
    EXPECT_EQ(s.startTextPage, 1);  // not overridden
    EXPECT_EQ(s.endTextPage, 12);
    EXPECT_EQ(s.startGraphicPage, 1);
    EXPECT_EQ(s.endGraphicPage, 1);
    EXPECT_EQ(configBytes(), config);
}

}  // namespace
