/*
 * Tests transferPlan, which lists the sections a transfer moves and the blocks each takes, and
 * commandPlan, which does the same for one command letter. plannedBlocks sums the blocks of a
 * plan. settingsFor fixes two blocks per text page and four per graphic page, so the counts below
 * follow from the page ranges.
 */
#include "varo/app/session_plan.h"

#include "varo/core/setting_codes.h"

#include <gtest/gtest.h>

namespace {

using Item = FailedBlock::Item;

Settings settingsFor(int16_t displayType, int16_t startText, int16_t endText, int16_t startGraph, int16_t endGraph,
                     int16_t updateTime, int16_t scheduleFlag = kKeepsSchedule)
{
    Settings s;
    s.displayType = displayType;
    s.startTextPage = startText;
    s.endTextPage = endText;
    s.startGraphicPage = startGraph;
    s.endGraphicPage = endGraph;
    s.updateTime = updateTime;
    s.textBlocks = 2;
    s.graphicBlocks = 4;
    s.scheduleFlag = scheduleFlag;
    return s;
}

TEST(SessionPlan, BlocksOfEachSectionInTheOrderTheyTravel)
{
    // Pages 1 to 5 make 5 text blocks for type 1 but 5 × 2 = 10 for type 6, and graphic pages 2 to
    // 3 make 2 × 4 = 8. A graphic range starting at 0 plans no graphic section, and a text range
    // ending below its start plans nothing at all.
    struct Case {
        const char* name;
        Settings settings;
        std::vector<std::pair<Item, int>> sections;  // item, blocks
    } cases[] = {
        {"types 1 to 5: a text page is one block",
         settingsFor(1, 1, 5, 2, 3, kUpdateTime),
         {{Item::TextPage, 5}, {Item::GraphicPage, 8}, {Item::TimeSettings, 1}, {Item::ScheduleRecord, 40}}},
        {"legacy: TxtBLK blocks a text page",
         settingsFor(6, 1, 5, 2, 3, kUpdateTime),
         {{Item::TextPage, 10}, {Item::GraphicPage, 8}, {Item::TimeSettings, 1}, {Item::ScheduleRecord, 40}}},
        {"legacy without a schedule",
         settingsFor(6, 1, 1, 0, 0, kUpdateTime, 0),
         {{Item::TextPage, 2}, {Item::TimeSettings, 1}}},
        {"no time settings, no graphic pages", settingsFor(2, 3, 3, 0, 9, kKeepTime), {{Item::TextPage, 1}}},
        {"a range that ends below its start moves nothing", settingsFor(2, 5, 3, 0, 0, kKeepTime), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both directions must give the same sections and counts.
        for (Direction direction : {Direction::Transmit, Direction::Receive}) {
            std::vector<PlannedSection> plan = transferPlan(c.settings, direction);
            ASSERT_EQ(plan.size(), c.sections.size());
            int total = 0;
            for (size_t i = 0; i < plan.size(); ++i) {
                EXPECT_EQ(plan[i].item, c.sections[i].first);
                EXPECT_EQ(plan[i].blocks(), c.sections[i].second);
                total += c.sections[i].second;
            }
            // plannedBlocks must equal the sum of blocks() over the sections.
            EXPECT_EQ(plannedBlocks(plan), total);
        }
    }
    // A value outside the two directions plans nothing, even with text pages in range.
    EXPECT_TRUE(
        transferPlan(settingsFor(1, 1, 5, 0, 0, kKeepTime), static_cast<Direction>(2)).empty());  // neither direction
}

TEST(SessionPlan, CommandsThatCarryBlocks)
{
    // For this legacy display 'B' plans one block and 'C' 40. 'P', and 'K' on a type 1 display,
    // plan none.
    Settings legacy = settingsFor(6, 1, 5, 0, 0, kKeepTime, 0);
    EXPECT_EQ(plannedBlocks(commandPlan(legacy, 'B')), 1);
    EXPECT_EQ(plannedBlocks(commandPlan(legacy, 'C')), 40);
    EXPECT_EQ(plannedBlocks(commandPlan(legacy, 'P')), 0);
    EXPECT_EQ(plannedBlocks(commandPlan(settingsFor(1, 1, 5, 0, 0, kKeepTime), 'K')), 0);
}

}  // namespace
