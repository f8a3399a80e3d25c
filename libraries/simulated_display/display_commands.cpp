// The display's side of a command session: after the command frame (update flag
// 0, "E", the eight page-range bytes, 3) comes one letter.

#include "simulated_display/simulated_display.h"

namespace {

constexpr int kBrightnessLength = 2;  // smaller level, larger level; then their sum

// What a letter asks in each family; a letter the family does not know asks nothing.
SimulatedAction actionOf(uint8_t letter, bool legacy)
{
    switch (letter) {
    case 'P': return SimulatedAction::clearAllTextPages;
    case 'D': return SimulatedAction::clearPageBlock;
    case 'K': return legacy ? SimulatedAction::none : SimulatedAction::disableScheduling;
    case 'R': return legacy ? SimulatedAction::disableScheduling : SimulatedAction::none;
    case 'C': return legacy ? SimulatedAction::enableScheduling : SimulatedAction::none;
    case 'B': return legacy ? SimulatedAction::setBrightness : SimulatedAction::none;
    default: return SimulatedAction::none;
    }
}

}  // namespace

// "P", "D", "K" and "R" take effect at once and are not answered. "C" is followed
// by the 40 schedule entries (entry 40 first), "B" by one block of the two
// brightness levels; both are answered block by block like a page session.
void SimulatedDisplay::takeCommandLetter(uint8_t letter)
{
    lastCommand_ = SimulatedCommand{letter, actionOf(letter, session_.legacy), session_.startText,
                                    session_.endText, session_.startGraphic, session_.endGraphic};
    std::vector<Block> plan;
    switch (lastCommand_.action) {
    case SimulatedAction::none:
        break;
    case SimulatedAction::clearAllTextPages:
        textPages_.clear();
        break;
    case SimulatedAction::clearPageBlock:
        for (int page = session_.startText; page <= session_.endText; ++page) textPages_.erase(page);
        break;
    case SimulatedAction::enableScheduling:
        schedulingEnabled = true;
        for (int entry = kScheduleRecords; entry >= 1; --entry)
            plan.push_back({BlockKind::legacyScheduleEntry, entry, 0, kLegacyScheduleEntryLength});
        break;
    case SimulatedAction::disableScheduling:
        schedulingEnabled = false;
        break;
    case SimulatedAction::setBrightness:
        plan.push_back({BlockKind::brightness, 0, 0, kBrightnessLength});
        break;
    }
    beginBlocks(plan);
}
