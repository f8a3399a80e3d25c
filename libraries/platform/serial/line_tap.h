#pragma once
// A look at everything that passes through an opened device: each byte the
// program writes or reads, each new line speed, and each discarded queue, in
// the order they happen. A session log is written from it.

#include "platform/serial/serial_library.h"

#include <cstdint>
#include <functional>

struct LineEvent {
    enum class Kind {
        Sent,             // byte written by the program
        Received,         // byte read by the program
        Speed,            // the line set to baud
        ReceivedDropped,  // the receive queue discarded
        UnsentDropped,    // the transmit queue discarded
    };
    Kind kind;
    uint8_t byte = 0;
    int baud = 0;
};

using LineTap = std::function<void(const LineEvent&)>;

// An opener whose devices report to tap everything that passes through them.
SerialLibrary::Opener tappedOpener(SerialLibrary::Opener inner, LineTap tap);
