#include "varo/app/session_plan.h"

#include "varo/core/setting_codes.h"
#include "varo/link/time_settings.h"

namespace {

using Item = FailedBlock::Item;

void addSection(std::vector<PlannedSection>& plan, const PlannedSection& section)
{
    if (section.first > 0 && section.last >= section.first && section.blocksEach > 0) plan.push_back(section);
}

// The schedule of 40 records travels with the time settings, for the legacy
// family only to displays that keep one.
void addScheduleRecords(std::vector<PlannedSection>& plan, const Settings& s)
{
    if (isFirstFamily(s.displayType) || s.scheduleFlag == kKeepsSchedule)
        addSection(plan, {Item::ScheduleRecord, 1, kScheduleRecordCount, 1});
}

}  // namespace

std::vector<PlannedSection> transferPlan(const Settings& s, Direction direction)
{
    std::vector<PlannedSection> plan;
    if (direction != Direction::Transmit && direction != Direction::Receive) return plan;
    const bool first = isFirstFamily(s.displayType);
    addSection(plan, {Item::TextPage, s.startTextPage, s.endTextPage, first ? 1 : s.textBlocks});
    addSection(plan, {Item::GraphicPage, s.startGraphicPage, s.endGraphicPage, s.graphicBlocks});
    if (s.updateTime == kUpdateTime) {
        addSection(plan, {Item::TimeSettings});
        addScheduleRecords(plan, s);
    }
    return plan;
}

std::vector<PlannedSection> commandPlan(const Settings& s, char letter)
{
    std::vector<PlannedSection> plan;
    if (isFirstFamily(s.displayType)) return plan;
    if (letter == 'B') addSection(plan, {Item::BrightnessLevels});
    // "Enable scheduling functions" sends the 40 entries of a display that keeps no schedule of its own.
    if (letter == 'C') addSection(plan, {Item::ScheduleRecord, 1, kScheduleRecordCount, 1});
    return plan;
}

int plannedBlocks(const std::vector<PlannedSection>& plan)
{
    int blocks = 0;
    for (const PlannedSection& section : plan) blocks += section.blocks();
    return blocks;
}
