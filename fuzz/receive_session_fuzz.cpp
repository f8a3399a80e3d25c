// A whole receive session of each family with a display that sends anything at
// all: the input is what the display says, byte for byte and over time,
// whatever the program sends. The session must end, on the virtual clock,
// without a fault, and name no more failures than it counts.

#include "fuzz/fuzz_support.h"
#include "varo/legacy/legacy_page_transfer.h"
#include "varo/link/page_transfer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    FuzzLine fuzz;
    Settings& s = fuzz.core.settings;
    bool legacy = data[0] & 1;
    s.receiveTimeoutMs = 50;
    s.communicationSystem = 1 + ((data[0] >> 1) & 1);
    s.currentBaudRate = 5;
    s.updateTime = 1;
    s.scheduleFlag = 1;
    s.multiplex = (data[0] >> 2) & 1;
    s.pixelRows = 16;
    s.startTextPage = 1;
    s.endTextPage = 2;
    s.startGraphicPage = 1;
    s.endGraphicPage = 2;
    s.textPath = inputAsFile(nullptr, 0, "testo.txf");
    s.graphicPath = inputAsFile(nullptr, 0, "grafiche.rdr");
    s.schedulePath = inputAsFile(data, size, "time.sch");
    fuzz.answerOverTime(data + 2, size - 2, (data[1] % 16 + 1) * 1000);
    if (legacy)
        transferPagesLegacy(fuzz.core, 7, Direction::Receive, 50, 192, 3, 2);
    else
        transferPagesFirstFamily(fuzz.core, 7, Direction::Receive, 48, 256, 4);
    if (fuzz.core.session.failedBlocks.size() > static_cast<size_t>(fuzz.core.session.errorCount)) std::abort();
    return 0;
}
