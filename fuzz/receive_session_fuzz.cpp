// A whole receive session of each family with a display that sends anything at
// all: the input is what the display says, byte for byte, whatever the program
// sends. The session must end, on the virtual clock, without a fault.

#include "fuzz/fuzz_support.h"
#include "platform/serial/memory_line.h"
#include "platform/virtual_host.h"
#include "varo/legacy/legacy_page_transfer.h"
#include "varo/link/page_transfer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    auto line = std::make_shared<MemoryLine>();
    SerialLibrary sio([line](const std::string&) {
        OpenResult result;
        result.backend = makeMemoryBackend(line);
        return result;
    });
    sio.setDevice(0, "fuzz");
    sio.SioReset(0, 4096, 1024);
    VirtualHost host;
    VaroCore core(sio, host);
    Settings& s = core.settings;
    bool legacy = data[0] & 1;
    s.Idelay = 50;
    s.CommSystem = 1 + ((data[0] >> 1) & 1);
    s.CurrBaudRate = 5;
    s.UpdateTime = 1;
    s.Sched = 1;
    s.Multiplex = (data[0] >> 2) & 1;
    s.PixelRows = 16;
    s.StartTextPage = 1;
    s.EndTextPage = 2;
    s.StartGraphPage = 1;
    s.EndGraphPage = 2;
    s.TextPath = inputAsFile(nullptr, 0, "testo.txf");
    s.GraphPath = inputAsFile(nullptr, 0, "grafiche.rdr");
    s.SchedPath = inputAsFile(data, size, "time.sch");
    line->peerSend(std::vector<uint8_t>(data + 1, data + size));
    if (legacy)
        transferPagesLegacy(core, 7, 2, 50, 192, 3, 2);
    else
        varop_2r(core, 7, 2, 48, 256, 4);
    return 0;
}
