#pragma once
// A varo core wired through an in-memory line to the simulated display, on the
// virtual clock, in a scratch working folder.

#include "simulated_display/simulated_display.h"
#include "tests/test_support.h"
#include "tests/libraries/varo/link/memory_link.h"

#include <unistd.h>

#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

struct SessionRig : MemoryLink {
    explicit SessionRig(int remoteNumber = 7)
        : MemoryLink(0), display([this] { return geometry; }, remoteNumber)
    {
        previousDir = getcwd(nullptr, 0);
        [[maybe_unused]] int rc = chdir(dir.path().c_str());
        line->onByteFromProgram = [this](uint8_t byte) { display.receive(byte); };
        display.send = [this](uint8_t byte) { line->peerSend(byte); };
        Settings& s = core.settings;
        s.receiveTimeoutMs = 1000;
        s.stepPauseMs = 0;
        s.communicationSystem = 1;
        s.initialBaudRate = 3;
        s.currentBaudRate = 5;
        s.updateTime = 2;
        s.language = 2;
        s.clockFormat = 1;
        s.textPath = dir.file("testo.txf");
        s.graphicPath = dir.file("grafiche.rdr");
        s.schedulePath = dir.file("time.sch");
    }
    ~SessionRig()
    {
        line->onByteFromProgram = nullptr;  // the display goes before the line
        [[maybe_unused]] int rc = chdir(previousDir);
        free(previousDir);
    }

    // The bytes the program sent, from index from on.
    Bytes sent(size_t from = 0) const { return Bytes(line->sentByProgram.begin() + from, line->sentByProgram.end()); }

    TempDir dir;
    char* previousDir = nullptr;
    SimulatedGeometry geometry{48, 256, 4};  // 16 x 2 text, 16 characters x 16 pixel rows
    SimulatedDisplay display;
};

inline Bytes repeat(uint8_t byte, size_t count)
{
    return Bytes(count, byte);
}

inline Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline Bytes bytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}
