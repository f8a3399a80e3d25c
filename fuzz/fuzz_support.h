#pragma once
// What the fuzz targets share: the input as a file in a scratch folder, and
// varo on an in-memory line whose far end says what the input says.

#include "platform/serial/memory_line.h"
#include "platform/virtual_host.h"
#include "varo/core/varo_core.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Writes the input to a file of that name in a scratch folder made once per
// process, and returns its path.
std::string inputAsFile(const uint8_t* data, size_t size, const std::string& name);

// varo's core on the virtual clock, port 0 on an in-memory line. The far end's
// bytes arrive over time, whatever the program sends, so that a session's
// flush of its queues at the start does not take them all.
struct FuzzLine {
    FuzzLine();
    // The bytes arrive one every gapUs, from virtual time gapUs on.
    void answerOverTime(const uint8_t* data, size_t size, int64_t gapUs);

    std::shared_ptr<MemoryLine> line = std::make_shared<MemoryLine>();
    SerialLibrary sio;
    VirtualHost host;
    VaroCore core;
};
