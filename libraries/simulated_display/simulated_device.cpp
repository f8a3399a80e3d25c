#include "simulated_display/simulated_device.h"

#include "platform/serial/memory_line.h"

OpenResult openSimulatedDevice(std::shared_ptr<SimulatedDisplay> display)
{
    auto line = std::make_shared<MemoryLine>();
    line->onByteFromProgram = [display](uint8_t byte) { display->receive(byte); };
    // The line goes with its backend; what the display sends after that is lost.
    std::weak_ptr<MemoryLine> weakLine = line;
    display->send = [weakLine](uint8_t byte) {
        if (auto openLine = weakLine.lock()) openLine->peerSend(byte);
    };
    OpenResult result;
    result.backend = makeMemoryBackend(line);
    return result;
}
