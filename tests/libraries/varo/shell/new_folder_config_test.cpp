#include "varo/shell/new_folder_config.h"

#include "varo/shell/dry_start_up.h"

#include <gtest/gtest.h>

namespace {

const IniFile& demoConfig()
{
    static const IniFile demo = IniFile::read(std::string(TEST_FIXTURES) + "/../../examples/demo/Config.ini");
    return demo;
}

// A model of the demo's catalogue: its entry, its size as lumo sets it and its
// colour; start-up then gives the model's geometry, and the rest is the demo's.
TEST(NewFolderConfig, TheDemoSettingsWithTheModelAsTheDisplay)
{
    const std::vector<DisplayModel> models = displayModels(demoConfig());
    struct Case {
        std::string model;
        const char *dispNum, *x, *y, *colour;
        int16_t chars, textRows;  // of the settings record: a colour model's both planes
        const char* colourName;
    };
    for (const Case& c : {Case{"Mono 2R20C", "2", "120", "16", "0", 20, 2, "MONO"},
                          Case{"Color 2R16C", "13", "96", "32", "1", 16, 4, "COLOR"},
                          Case{"Mono 4R21C", "15", "128", "32", "0", 21, 4, "MONO"},
                          Case{"Mono 3R13C", "18", "80", "24", "0", 13, 3, "MONO"}}) {
        const IniFile config = newFolderConfig(demoConfig(), *findDisplayModel(models, c.model));
        EXPECT_EQ(config.value("VaroSettings", "DispNum"), c.dispNum) << c.model;
        EXPECT_EQ(config.value("DisplaySize", "X"), c.x) << c.model;
        EXPECT_EQ(config.value("DisplaySize", "Y"), c.y) << c.model;
        EXPECT_EQ(config.value("DisplaySettings", "Colour"), c.colour) << c.model;
        EXPECT_EQ(config.value("DisplaySettings", "EndTextPage"), "5") << c.model;
        EXPECT_EQ(config.value("Ports", "COM1"), "sim://") << c.model;
        EXPECT_EQ(config.value("VaroSettings", "Disp19"), demoConfig().value("VaroSettings", "Disp19")) << c.model;

        const DryStartUp started(TEST_FIXTURES, config, RunOverrides{});
        const Settings& s = started.core.settings;
        EXPECT_EQ(s.displayType, std::stoi(c.dispNum)) << c.model;
        EXPECT_EQ(s.charactersPerRow, c.chars) << c.model;
        EXPECT_EQ(s.textRows, c.textRows) << c.model;
        EXPECT_EQ(s.colourName, c.colourName) << c.model;
    }
}

// A folder without Config.ini starts as a new folder from the demo would, never
// with zeros: the demo's display and line, COM1 the first serial adapter or,
// with none, the simulated display, and a note that says which.
TEST(NewFolderConfig, AFolderWithoutConfigStartsWithTheDemoSettings)
{
    struct Case {
        std::vector<std::string> adapters;
        const char* com1;
        const char* note;
    };
    for (const Case& c :
         {Case{{}, "sim://", "No Config.ini here: the demo's settings; COM1 is the simulated display"},
          Case{{"/dev/serial/by-id/usb-FTDI_A-if00-port0", "/dev/serial/by-id/usb-FTDI_B-if00-port0"},
               "/dev/serial/by-id/usb-FTDI_A-if00-port0",
               "No Config.ini here: the demo's settings; COM1 is /dev/serial/by-id/usb-FTDI_A-if00-port0"}}) {
        std::string note;
        const IniFile config = configOfFolderWithout(demoConfig(), c.adapters, note);
        EXPECT_EQ(note, c.note);
        EXPECT_EQ(config.value("Ports", "COM1"), c.com1);
        EXPECT_EQ(config.value("CommPort", "Port"), "0");

        const DryStartUp started(TEST_FIXTURES, config, RunOverrides{});
        const Settings& s = started.core.settings;
        EXPECT_EQ(s.displayType, 2) << c.com1;
        EXPECT_EQ(s.charactersPerRow, 20) << c.com1;
        EXPECT_EQ(s.displayNumber, std::stoi(demoConfig().value("DisplaySettings", "DisplayNum"))) << c.com1;
        EXPECT_EQ(s.communicationSystem, std::stoi(demoConfig().value("Modem", "CommSystem"))) << c.com1;
        EXPECT_EQ(s.port, 0) << c.com1;
    }
}

}  // namespace
