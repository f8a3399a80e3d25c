/*
 * Turns failed blocks into readable names and joins neighbouring failures of one kind into ranges.
 * failedBlockNames does the grouping. failedBlockList and failedBlockLine both build on it, and
 * failedBlockLine cuts the joined names to a width.
 */
#include "varo/core/failed_blocks.h"

namespace {

const char* itemName(FailedBlock::Item item, bool plural)
{
    // Time settings and brightness levels have no plural form, since each is named as one item.
    switch (item) {
    case FailedBlock::Item::TextPage: return plural ? "text pages" : "text page";
    case FailedBlock::Item::GraphicPage: return plural ? "graphic pages" : "graphic page";
    case FailedBlock::Item::TimeSettings: return "time settings";
    case FailedBlock::Item::ScheduleRecord: return plural ? "schedule records" : "schedule record";
    case FailedBlock::Item::BrightnessLevels: return "brightness levels";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

// The step from one failed block to the next within a run: +1 or -1 in the
// number of whole items, or in the block of one page; 0 when next starts a new run.
int stepOf(const FailedBlock& previous, const FailedBlock& next)
{
    // A different item, or an item of one block (number 0), always starts a new run.
    if (next.item != previous.item || next.number == 0) return 0;
    int step = 0;
    // Whole items step by number (text page 3 then 4 gives +1). Blocks step only within one page
    // (page 2 block 1 then block 2 gives +1). A whole item next to a block gives 0.
    if (next.block == 0 && previous.block == 0) step = next.number - previous.number;
    if (next.block != 0 && previous.block != 0 && next.number == previous.number) step = next.block - previous.block;
    return step == 1 || step == -1 ? step : 0;
}

}  // namespace

std::vector<std::string> failedBlockNames(const std::vector<FailedBlock>& failed)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < failed.size();) {
        size_t last = i;
        // The first pair fixes the direction, so text pages 3, 4, 3 give "text pages 3 to 4" and
        // then "text page 3", while 5, 4, 3 give "text pages 5 to 3".
        int step = i + 1 < failed.size() ? stepOf(failed[i], failed[i + 1]) : 0;
        while (step != 0 && last + 1 < failed.size() && stepOf(failed[last], failed[last + 1]) == step) ++last;
        const FailedBlock& first = failed[i];
        const FailedBlock& end = failed[last];
        bool blocks = first.block != 0;
        // A run of blocks keeps the page in the singular: "graphic page 2 blocks 1 to 3".
        std::string name = itemName(first.item, last > i && !blocks);
        if (first.number != 0) name += " " + std::to_string(first.number);
        if (last > i && !blocks) name += " to " + std::to_string(end.number);
        if (blocks) name += (last > i ? " blocks " : " block ") + std::to_string(first.block);
        if (last > i && blocks) name += " to " + std::to_string(end.block);
        names.push_back(name);
        i = last + 1;
    }
    return names;
}

std::string failedBlockList(const std::vector<FailedBlock>& failed)
{
    std::string list;
    for (const std::string& name : failedBlockNames(failed)) list += (list.empty() ? "" : ", ") + name;
    return list;
}

std::string failedBlockLine(const std::string& lead, const std::vector<FailedBlock>& failed, size_t width)
{
    const std::string more = ", ...";
    std::vector<std::string> names = failedBlockNames(failed);
    std::string line = lead;
    for (size_t i = 0; i < names.size(); ++i) {
        std::string next = (i == 0 ? "" : ", ") + names[i];
        bool lastName = i + 1 == names.size();
        // Every name but the last must leave room for ", ...". For example, with lead "Failed: "
        // (8), width 20 and names "text page 3" (11) and "time settings", 8 + 11 + 5 = 24 exceeds
        // 20, so the result is "Failed: ...".
        if (line.size() + next.size() + (lastName ? 0 : more.size()) > width)
            return i == 0 ? lead + "..." : line + more;
        line += next;
    }
    return line;
}
