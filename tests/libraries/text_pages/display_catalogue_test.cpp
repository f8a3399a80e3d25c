/*
 * Checks that the display models read from the demo Config.ini can be found either by their type
 * code or by their model name.
 */
#include "text_pages/display_catalogue.h"

#include <gtest/gtest.h>

namespace {

// The demo folder's display table is the catalogue a new folder gets.
TEST(DisplayCatalogue, FindsTheDemoModelsByNameAndTypeCode)
{
    // The demo file is reached relative to TEST_FIXTURES, so the count of 19 depends on that
    // file's table.
    const IniFile demo = IniFile::read(std::string(TEST_FIXTURES) + "/../../examples/demo/Config.ini");
    const std::vector<DisplayModel> models = displayModels(demo);
    ASSERT_EQ(models.size(), 19u);
    struct Case {
        std::string asked;
        int typeCode;
        int16_t chars, rows;
        bool colour;
    };
    // The cases expect names to match whatever their case and with a hyphen for the blank, as in
    // "mono-8r24c", while a bare number is taken as a type code.
    for (const Case& c : {Case{"2", 2, 20, 2, false}, Case{"Mono 2R20C", 2, 20, 2, false},
                          Case{"mono-8r24c", 12, 24, 8, false}, Case{"14", 14, 16, 4, true},
                          Case{"COLOR 2R16C", 13, 16, 2, true}, Case{"19", 19, 16, 2, false}}) {
        const std::optional<DisplayModel> model = findDisplayModel(models, c.asked);
        ASSERT_TRUE(model) << c.asked;
        EXPECT_EQ(model->typeCode, c.typeCode) << c.asked;
        EXPECT_EQ(model->chars, c.chars) << c.asked;
        EXPECT_EQ(model->rows, c.rows) << c.asked;
        EXPECT_EQ(model->colour, c.colour) << c.asked;
    }
    // A type code missing from the table and an unknown name both give an empty optional.
    EXPECT_FALSE(findDisplayModel(models, "20"));
    EXPECT_FALSE(findDisplayModel(models, "Mono 9R9C"));
}

}  // namespace
