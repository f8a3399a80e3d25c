/*
 * Derives the simulated display's sizes from the settings record, the same sizes the transfers
 * use.
 */
#include "varo/app/simulated_port.h"

#include "varo/core/setting_codes.h"

SimulatedGeometry simulatedGeometry(const Settings& s)
{
    SimulatedGeometry geometry{};
    geometry.textPageLength = s.charactersPerRow * s.textRows + s.commandFieldLength;
    // For the first family, graphic cells are pixel rows times characters per row.
    geometry.graphicCells = isFirstFamily(s.displayType) ? s.pixelRows * s.charactersPerRow : s.graphicPageLength;
    geometry.graphicBlocks = s.graphicBlocks;
    geometry.textBlocks = s.textBlocks;
    geometry.graphicLength = s.graphicPageLength;
    geometry.scheduleFlag = s.scheduleFlag;
    return geometry;
}
