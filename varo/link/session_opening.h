#pragma once
// Waking a display, addressing it by its remote number, judging its mode
// answer, switching to the working speed and announcing the session: the
// opening that page sessions and command sessions share.

#include "varo/core/varo_core.h"

#include <cstdint>
#include <string>

constexpr uint8_t kWakeUpByte = 'S';
constexpr uint8_t kAddressLead = '1';
constexpr uint8_t kSpeedSwitchMark = 27;
constexpr uint8_t kModemMark = 255;
constexpr uint8_t kReceiveCommand = 18;
constexpr uint8_t kTransmitCommand = 19;
constexpr const char* kPressMouseButton = "Press the mouse button to continue ";

// Receive the display's three-byte answer and judge it: 1 for "S", "1", 6,
// else 0. The verdict stands at (+0, +2).
int16_t checkDisplayRxMode(VaroCore& core);
int16_t checkDisplayTxMode(VaroCore& core);

// Sends count wake-up bytes, then nothing else.
void sendWakeUp(VaroCore& core, int count);
// Sends the address lead and the remote number as two ASCII digits.
void sendAddress(VaroCore& core, int16_t insnum);
// The two bytes of a 16-bit page number, high byte first.
void sendPageNumber(VaroCore& core, int16_t page);

// How an opening differs between page sessions and command sessions.
struct LinkOpening {
    int wakeUpCount = 128;
    int answerSteps = 100;            // steps of 10 ms the display has to answer the address
    bool stepPauses = true;           // Sdelay pauses after the address and the mode check
    bool legacySpeedByte = false;     // CurrBaudRate + 1 instead of 6 - CurrBaudRate
    bool pauseAfterSpeedSwitch = false;
    bool notAnsweringOnModeFailure = false;  // a failed mode check also prints "Display not answering"
};

// The opening of a session up to the working speed: wake-up run, address,
// answer wait, mode check, speed switch or modem mark. false (after printing
// why) when the session has to end.
bool openDisplayLink(VaroCore& core, int16_t insnum, const LinkOpening& how = LinkOpening{});

// The page session header after the opening; false when the session ends here.
bool sendPageSessionHeader(VaroCore& core, int16_t rtfun);

// Why a session with a display of types 1 to 5 cannot run at the working speed,
// or "" when it can.
std::string workingSpeedProblem(const VaroCore& core);
