#include "varo/app/simulated_port.h"

#include "varo/core/setting_codes.h"

SimulatedGeometry simulatedGeometry(const Settings& s)
{
    SimulatedGeometry geometry{};
    geometry.textPageLength = s.Char * s.Rows + s.CommandFieldLength;
    geometry.graphicCells = isFirstFamily(s.DispNum) ? s.PixelRows * s.Char : s.gralun;
    geometry.graphicBlocks = s.GraBlk;
    geometry.textBlocks = s.TxtBLK;
    geometry.graphicLength = s.gralun;
    geometry.scheduleFlag = s.Sched;
    return geometry;
}
