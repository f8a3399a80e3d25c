// The simulated display's input as anything at all, with the Hayes modem in
// front of it or not: a geometry and faults from the first bytes, then every
// byte a program might send. The display must never fault, keep its pages at
// their lengths, and answer no more than a block for each byte it gets.

#include "simulated_display/hayes_modem.h"
#include "simulated_display/simulated_display.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6) return 0;
    SimulatedGeometry geometry{data[0] % 80, data[1] % 80 * 4, data[2] % 9, data[3] % 5, data[4] % 100 * 2,
                               data[5] & 1};
    auto display = std::make_shared<SimulatedDisplay>([geometry] { return geometry; }, 1 + data[5] % 99);
    display->faults.wrongModeAnswer = data[5] & 2;
    display->faults.onlyOwnAddress = data[5] & 4;
    display->faults.refuseBlock = (data[5] >> 3) & 3;
    display->faults.stopAfterBlock = (data[5] >> 5) & 3;
    size_t sent = 0;
    int64_t clock = 0;
    std::unique_ptr<HayesModem> modem;
    if (data[4] & 1) {
        modem = std::make_unique<HayesModem>(display, [&clock] { return clock; });
        modem->send = [&sent](uint8_t) { ++sent; };
    } else {
        display->send = [&sent](uint8_t) { ++sent; };
    }
    const size_t largestAnswer = 3 + 1 + 2 * 80 * 4 + 1 + 80;  // mode answer, language, a block and more
    for (size_t i = 6; i < size; ++i) {
        clock += (data[i] & 0x0F) * 100'000;  // up to 1.5 s between bytes: the modem's escape guard
        size_t before = sent;
        if (modem)
            modem->receive(data[i]);
        else
            display->receive(data[i]);
        if (sent - before > largestAnswer) std::abort();
    }
    for (int page = 1; page <= display->lastTextPage(); ++page)
        if (display->textPage(page).size() != static_cast<size_t>(geometry.textPageLength)) std::abort();
    return 0;
}
