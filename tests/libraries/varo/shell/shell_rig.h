#pragma once
// varo started up in a scratch folder on an in-memory serial line, with a
// virtual-clock host that records its message boxes.

#include "platform/serial/memory_line.h"
#include "platform/virtual_host.h"
#include "tests/test_support.h"
#include "varo/shell/startup.h"

#include <memory>
#include <string>
#include <vector>

struct ShellRig {
    // Writes Config.ini (when config is not empty) and starts up.
    void start(const std::string& config)
    {
        if (!config.empty()) writeFileBytes(dir.file("Config.ini"), config);
        startUp(core, windows, dir.path());
    }
    std::string configBytes() const { return readFileBytes(dir.file("Config.ini")); }

    TempDir dir;
    std::shared_ptr<MemoryLine> line = std::make_shared<MemoryLine>();
    std::vector<std::string> openedDevices;
    SerialLibrary sio{[this](const std::string& device) {
        openedDevices.push_back(device);
        OpenResult result;
        result.backend = makeMemoryBackend(line);
        return result;
    }};
    VirtualHost host;
    VaroCore core{sio, host};
    VaroWindows windows;
    Settings& s = core.settings;
};
