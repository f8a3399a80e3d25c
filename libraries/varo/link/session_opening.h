#pragma once
// Waking a display, addressing it by its remote number, judging its mode
// answer, switching to the working speed and announcing the session: the
// opening that the page sessions of both families and the command sessions
// share.

#include "varo/core/setting_codes.h"
#include "varo/core/varo_core.h"
#include "varo/core/wire_bytes.h"

#include <cstdint>
#include <string>

constexpr const char* kPressMouseButton = "Press the mouse button to continue ";

// Receive the display's three-byte answer and judge it: 1 for "S", "1", 6,
// else 0. The verdict stands at (+0, +2).
int16_t checkDisplayRxMode(VaroCore& core);
int16_t checkDisplayTxMode(VaroCore& core);

// Sends count wake-up bytes, then nothing else.
void sendWakeUp(VaroCore& core, int count);
// Sends the address lead and the remote number as two ASCII digits.
void sendAddress(VaroCore& core, int16_t remoteNumber);
// The two bytes of a 16-bit page number, high byte first.
void sendPageNumber(VaroCore& core, int16_t page);

// How an opening differs between the page sessions of types 1 to 5 (the
// defaults), the legacy page sessions and the command sessions. Panel rows
// are relative to the session's origin.
struct LinkOpening {
    bool clearPanel = false;                 // the panel cleared before the first line
    bool stopOnQueueError = false;           // a failure to clear the queues is shown and ends the session
    int wakeUpCount = wire::kWakeUpCount;
    bool drainAfterAddress = false;          // the address has left the line before the wait starts
    int answerSteps = 100;                   // steps of 10 ms the display has to answer the address
    // The legacy wait: a step follows every look at the queue, also the look
    // that ends the wait (the answer waiting ends that step at once), and a
    // look that fails ends it as an answer would.
    bool stepAfterEachLook = false;
    bool stepPauses = true;                  // stepPauseMs pauses after the address and the mode checks
    bool legacySpeedByte = false;            // currentBaudRate + 1 instead of 6 - currentBaudRate
    bool pauseAfterSpeedSwitch = false;
    bool pauseBeforeSecondVerdict = false;   // stepPauseMs pause between the second mode check and its verdict
    bool notAnsweringOnModeFailure = false;  // a failed mode check also prints "Display not answering"

    // Where the opening writes: "Please WAIT....." and the step counter, the
    // "Display not answering" line with its blanks, and the invitation to click.
    int waitRow = 2;
    int counterColumn = 20;
    int notAnsweringRow = 3;
    int notAnsweringBlanks = 14;
    int pressRow = 4;
    const char* pressText = kPressMouseButton;
};

// The opening of a session up to the working speed: wake-up run, address,
// answer wait, mode check, speed switch or modem mark. false (after printing
// why) when the session has to end.
bool openDisplayLink(VaroCore& core, int16_t remoteNumber, const LinkOpening& how = LinkOpening{});

// The update flag, the session command and the eight bytes of the page ranges.
void sendPageRanges(VaroCore& core, uint8_t command);

// The page session header after the opening; false when the session ends here.
bool sendPageSessionHeader(VaroCore& core, Direction direction);

// Why a session with a display of types 1 to 5 cannot run at the working speed,
// or "" when it can.
std::string workingSpeedProblem(const VaroCore& core);
