#pragma once
// What every part of varo works on: the settings record, the StatusPanel and
// the session fields, with the serial library and the host they reach the
// outside world through.

#include "platform/host.h"
#include "platform/serial/serial_library.h"
#include "varo/core/failed_blocks.h"
#include "varo/core/settings.h"
#include "varo/core/status_panel.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Fields of the main window that the sessions share.
struct SessionFields {
    int16_t panelRow = 0;
    int16_t panelColumn = 0;
    int16_t errorCount = 0;
    std::vector<FailedBlock> failedBlocks;       // what the failures of the last session carried
    // The files the last session could not read or write, each with the
    // system's reason: "cannot write /srv/sign/testo.txf: No space left on device".
    std::vector<std::string> fileFailures;
    std::array<uint8_t, 1001> settingsBuffer{};  // received time settings and schedule bytes
    std::array<std::string, 41> scheduleLines;   // rows of the schedule file
    bool sessionRunning = false;                 // a second session must not start inside the first
    // Why the last session ended before its end, in full, when its panel row
    // cannot hold it all ("COM1 (/dev/ttyUSB0): the line was lost: ..."); ""
    // when it did not.
    std::string endedBecause;
    // Blocks in a row of the running session that got no answer at all.
    int silentBlocks = 0;
    // The modem answered the last dial with a result code other than CONNECT
    // and so waits for commands: hanging up needs no escape to command mode.
    bool modemInCommandMode = false;
    // Escape, closing the window or Ctrl-C stops the running session; set from a
    // signal handler too. The session that stops takes it back (runSession);
    // one asked for between sessions stops the next at its first step.
    std::atomic<bool> cancelRequested{false};
    // Told of every block of a session once its reply has travelled (sent and
    // answered, or received and answered): what it carried, named as a failed
    // block would be, and whether it was accepted; errorCount already counts
    // it. varoctl reports the progress of a session with it; nothing else does.
    std::function<void(const FailedBlock& block, bool accepted)> blockDone;
    // Told once a second of the seconds left before a modem dials again.
    std::function<void(int secondsLeft)> redialCountdown;
};

struct VaroCore {
    VaroCore(SerialLibrary& serial, Host& hostServices) : sio(serial), host(hostServices) {}

    Settings settings;
    StatusPanel panel;
    SessionFields session;
    SerialLibrary& sio;
    Host& host;
};
