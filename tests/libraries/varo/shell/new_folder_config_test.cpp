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

}  // namespace
