// The blocks of a legacy page session.

#include "simulated_display/simulated_display.h"

#include <algorithm>

namespace {

constexpr int kDisplayReceives = 19;

}  // namespace

// In the order they travel: each text page as textBlocks blocks of
// textPageLength \ textBlocks bytes (the last textPageLength mod textBlocks
// bytes of a page never travel), each graphic page as graphicBlocks blocks of
// graphicLength \ graphicBlocks raw bytes, then with the update flag the 35-byte
// time record and, when the display keeps a schedule, the 40 entries of 14 bytes
// (entry 40 first when the program sends them).
std::vector<SimulatedDisplay::Block> SimulatedDisplay::planLegacyBlocks() const
{
    std::vector<Block> plan;
    if (session_.startText > 0 && geometry_.textBlocks > 0) {
        int length = std::max(geometry_.textPageLength / geometry_.textBlocks, 0);
        for (int page = session_.startText; page <= session_.endText; ++page)
            for (int part = 0; part < geometry_.textBlocks; ++part)
                plan.push_back({BlockKind::textPage, page, part * length, length});
    }
    if (session_.startGraphic > 0 && geometry_.graphicBlocks > 0) {
        int length = std::max(geometry_.graphicLength / geometry_.graphicBlocks, 0);
        for (int page = session_.startGraphic; page <= session_.endGraphic; ++page)
            for (int part = 0; part < geometry_.graphicBlocks; ++part)
                plan.push_back({BlockKind::legacyGraphicPage, page, part * length, length});
    }
    if (session_.updateFlag != 1) return plan;
    plan.push_back({BlockKind::legacyTimeRecord, 0, 0, kLegacyTimeRecordLength});
    if (geometry_.scheduleFlag != 1) return plan;
    for (int i = 1; i <= kScheduleRecords; ++i) {
        int entry = session_.direction == kDisplayReceives ? kScheduleRecords + 1 - i : i;
        plan.push_back({BlockKind::legacyScheduleEntry, entry, 0, kLegacyScheduleEntryLength});
    }
    return plan;
}
