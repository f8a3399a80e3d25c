// The far end of the transmit and command sessions of both families, and of
// the modem's dialogue, as anything at all: the input is what the display or
// the modem says, byte for byte and over time, whatever the program sends.
// Every operation must end on the virtual clock without a fault, name no more
// failures than it counts, and leave no session running.

#include "fuzz/fuzz_support.h"
#include "varo/commands/command_session.h"
#include "varo/legacy/legacy_page_transfer.h"
#include "varo/link/page_transfer.h"
#include "varo/shell/modem.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    FuzzLine fuzz;
    VaroCore& core = fuzz.core;
    Settings& s = core.settings;
    const uint8_t choice = data[0];
    s.receiveTimeoutMs = 50;
    s.stepPauseMs = choice & 0x80 ? 5 : 0;
    s.communicationSystem = 1 + ((choice >> 3) & 1);
    s.currentBaudRate = 5;
    s.initialBaudRate = 5;
    s.updateTime = 1 + ((choice >> 4) & 1);
    s.scheduleFlag = 1;
    s.multiplex = (choice >> 5) & 1;
    s.pixelRows = 16;
    s.language = 2;
    s.clockFormat = 1;
    s.startTextPage = 1;
    s.endTextPage = 2;
    s.startGraphicPage = 1;
    s.endGraphicPage = 1;
    s.textPath = inputAsFile(data, size, "testo.txf");
    s.graphicPath = inputAsFile(data, size, "grafiche.rdr");
    s.schedulePath = inputAsFile(data, size, "time.sch");
    fuzz.answerOverTime(data + 2, size - 2, (data[1] % 16 + 1) * 1000);
    MainWindowFields fields;
    fields.brightHighLevel = "3";
    fields.brightLowLevel = "9";
    static const char letters[] = "PDCKRB";
    switch (choice & 7) {
    case 0: transferPagesFirstFamily(core, 7, Direction::Transmit, 48, 256, 4); break;
    case 1: transferPagesLegacy(core, 7, Direction::Transmit, 50, 192, 3, 2); break;
    case 2: sendCommand(core, 7, letters[(choice >> 4) % 6]); break;
    case 3: sendCommandLegacy(core, 7, letters[(choice >> 4) % 6], fields); break;
    case 4: dialButton(core, "0123"); break;
    case 5: disableModemButton(core); break;
    default:
        s.communicationSystem = 2;
        if (dialButton(core, "0123") == SessionOutcome::Completed)
            transferPagesFirstFamily(core, 7, Direction::Transmit, 48, 256, 4);
        disableModemButton(core);
        break;
    }
    if (core.session.sessionRunning) std::abort();
    if (core.session.failedBlocks.size() > static_cast<size_t>(core.session.errorCount)) std::abort();
    return 0;
}
