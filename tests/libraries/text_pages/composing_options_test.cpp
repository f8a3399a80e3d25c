/*
 * Checks describeFromOptions, which fills a PageDescription from the composing options and returns
 * an empty string on success, or a message naming the option at fault.
 */
#include "text_pages/composing_options.h"

#include <gtest/gtest.h>

namespace {

// The options of text-pages set and varoctl show as a description, or what is wrong with them.
TEST(ComposingOptions, MakeTheDescriptionOrNameTheOption)
{
    ComposingOptions plain;
    plain.rows = {"Closed", "today"};
    PageDescription description;
    ASSERT_EQ(describeFromOptions(plain, description), "");
    EXPECT_EQ(description.rows, plain.rows);
    EXPECT_FALSE(description.colour);
    EXPECT_TRUE(description.alignments.empty());
    EXPECT_FALSE(description.flow);

    ComposingOptions all = plain;
    all.colour = "green";
    all.align = "centre, right";
    all.effects = {"delay-time=5", "flashing-effect"};
    all.commandField = "";
    all.flow = true;
    // The same description is reused across calls, so these checks hold only if the second call
    // overwrote it; "centre, right" shows that a blank after the comma is accepted.
    ASSERT_EQ(describeFromOptions(all, description), "");
    EXPECT_EQ(description.colour, CellColour::green);
    EXPECT_EQ(description.alignments, (std::vector<RowAlignment>{RowAlignment::centre, RowAlignment::right}));
    EXPECT_EQ(description.effects, all.effects);
    EXPECT_TRUE(description.flow);

    struct Case {
        std::optional<std::string> colour, align;
        std::string problem;
    };
    // A trailing comma leaves an empty alignment, which is reported in quotes like any unknown
    // name.
    for (const Case& c : {Case{"blue", std::nullopt, "--colour takes red, green or yellow"},
                          Case{std::nullopt, "middle", "--align: alignment 'middle': there are left, centre and right"},
                          Case{std::nullopt, "left,", "--align: alignment '': there are left, centre and right"}}) {
        ComposingOptions wrong = plain;
        wrong.colour = c.colour;
        wrong.align = c.align;
        EXPECT_EQ(describeFromOptions(wrong, description), c.problem);
    }
}

}  // namespace
