#pragma once
// varo started up in a folder with no port to open and a clock that never
// waits: the settings record and the entry fields varo would work with there,
// read without touching any device; and the Config.ini read, for the real
// start-up that may follow.

#include "platform/serial/serial_library.h"
#include "platform/virtual_host.h"
#include "varo/core/run_overrides.h"
#include "varo/core/varo_core.h"
#include "varo/shell/startup.h"

#include <string>

struct DryStartUp {
    explicit DryStartUp(const std::string& folder, const RunOverrides& overrides = RunOverrides{});
    // The same with these settings instead of the folder's Config.ini.
    DryStartUp(const std::string& folder, const IniFile& settings, const RunOverrides& overrides);

    IniFile config;
    SerialLibrary noPort;
    VirtualHost host;
    VaroCore core{noPort, host};
    VaroWindows windows;
};
