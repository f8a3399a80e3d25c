/*
 * Tests failedBlockList, which names the failed blocks of a session in one line, and
 * failedBlockLine, which puts that list behind a prefix within a width. Consecutive numbers of one
 * item, or of blocks of one page, join into a run written "N to M". A gap, another item or another
 * page ends the run.
 */
#include "varo/core/failed_blocks.h"

#include <gtest/gtest.h>

namespace {

using Item = FailedBlock::Item;

struct NamesCase {
    const char* name;
    std::vector<FailedBlock> failed;
    const char* list;
};

class FailedBlockNames : public testing::TestWithParam<NamesCase> {};

TEST_P(FailedBlockNames, NameEveryFailureAndJoinRuns)
{
    // Runs join descending numbers too, keeping the order given, as "schedule records 40 to 39"
    // shows.
    EXPECT_EQ(failedBlockList(GetParam().failed), GetParam().list);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedBlockNames,
    testing::Values(
        NamesCase{"none", {}, ""},
        NamesCase{"onePage", {{Item::TextPage, 3}}, "text page 3"},
        NamesCase{"oneBlock", {{Item::GraphicPage, 2, 1}}, "graphic page 2 block 1"},
        NamesCase{"runOfPages", {{Item::TextPage, 3}, {Item::TextPage, 4}, {Item::TextPage, 5}}, "text pages 3 to 5"},
        NamesCase{"gapEndsARun", {{Item::TextPage, 3}, {Item::TextPage, 5}}, "text page 3, text page 5"},
        NamesCase{"runOfBlocks",
                  {{Item::GraphicPage, 2, 2}, {Item::GraphicPage, 2, 3}, {Item::GraphicPage, 3, 1}},
                  "graphic page 2 blocks 2 to 3, graphic page 3 block 1"},
        NamesCase{"recordsSentLastFirst",
                  {{Item::TimeSettings}, {Item::ScheduleRecord, 40}, {Item::ScheduleRecord, 39}},
                  "time settings, schedule records 40 to 39"},
        NamesCase{"kindsApart", {{Item::TextPage, 1}, {Item::GraphicPage, 2}, {Item::BrightnessLevels}},
                  "text page 1, graphic page 2, brightness levels"}),
    [](const testing::TestParamInfo<NamesCase>& c) { return c.param.name; });

TEST(FailedBlockLine, EndsInDotsWhenNotAllFit)
{
    std::vector<FailedBlock> failed{{Item::TextPage, 3}, {Item::GraphicPage, 2, 1}, {Item::TimeSettings}};
    // The full line is 58 characters. At 50 the time settings give way to ", ..." for 48
    // characters, at 30 only the first item stays (24), and at 12 just the prefix and dots remain
    // (11).
    EXPECT_EQ(failedBlockLine("Failed: ", failed, 80), "Failed: text page 3, graphic page 2 block 1, time settings");
    EXPECT_EQ(failedBlockLine("Failed: ", failed, 50), "Failed: text page 3, graphic page 2 block 1, ...");
    EXPECT_EQ(failedBlockLine("Failed: ", failed, 30), "Failed: text page 3, ...");
    EXPECT_EQ(failedBlockLine("Failed: ", failed, 12), "Failed: ...");
}

}  // namespace
