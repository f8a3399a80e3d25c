#pragma once
// An in-memory serial line: the program's end is a SerialBackend, the other end
// (a test, a scripted peer or the simulated display) reads what the program sent
// and puts bytes into its receive queue.

#include "platform/serial/serial_backend.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

struct MemoryLine {
    // The peer's side.
    void peerSend(const std::vector<uint8_t>& bytes) { toProgram.insert(toProgram.end(), bytes.begin(), bytes.end()); }
    void peerSend(uint8_t byte) { toProgram.push_back(byte); }

    std::deque<uint8_t> toProgram;        // waiting in the program's receive queue
    std::vector<uint8_t> sentByProgram;   // every byte the program sent, in order
    std::function<void(uint8_t)> onByteFromProgram;  // called for each byte sent

    // Line state as the program last set it.
    int baud = 0;
    int parity = 0, stopBits = 0, dataBits = 0;  // 0 stop and data bits until set
    bool dtr = false, rts = false, hardwareFlow = false;
    bool dsr = true;
    int queuedForSending = 0;  // what the program's transmit queue reports
    int discardedFromSending = 0;  // queued bytes a flush of the transmit queue threw away
    bool failed = false;       // the device vanished: reads and writes fail
    bool open = false;
    // Written bytes held back until the program sends what it holds or reads,
    // as the tty and network devices hold them; off, each goes at once.
    bool holdsWrites = false;
    std::vector<uint8_t> held;
};

// A backend on the program's end of line.
std::unique_ptr<SerialBackend> makeMemoryBackend(std::shared_ptr<MemoryLine> line);
