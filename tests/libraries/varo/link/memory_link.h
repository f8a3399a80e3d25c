#pragma once
// varo's core on an in-memory line under a virtual clock: the display's side
// of the line is line, its time is host's.

#include "platform/serial/memory_line.h"
#include "platform/virtual_host.h"
#include "varo/core/varo_core.h"

#include <memory>
#include <string>

struct MemoryLink {
    explicit MemoryLink(int port = 1)
    {
        sio.setDevice(port, "mem");
        core.settings.port = port;
        sio.SioReset(port, 4096, 1024);
    }

    std::shared_ptr<MemoryLine> line = std::make_shared<MemoryLine>();
    SerialLibrary sio{[this](const std::string&) {
        OpenResult result;
        result.backend = makeMemoryBackend(line);
        return result;
    }};
    VirtualHost host;
    VaroCore core{sio, host};
};
