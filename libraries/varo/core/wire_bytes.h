#pragma once
// The bytes of the display dialogues that mean something by their value.

#include <cstdint>

namespace wire {

// Opening of every session.
constexpr uint8_t kWakeUp = 'S';           // sent in a run to wake the display
constexpr int kWakeUpCount = 128;          // the run of types 1 to 5
constexpr int kLegacyWakeUpCount = 256;    // the run of the legacy family
constexpr uint8_t kAddressLead = '1';      // before the remote number's two digits
constexpr uint8_t kModeAnswer[3] = {'S', '1', 6};  // the display is ready
constexpr uint8_t kSpeedSwitchMark = 27;   // first byte at the working speed
constexpr uint8_t kModemMark = 255;        // instead of the speed switch on a modem line

// The working speed in the display's code, from the speed code 0 (300 baud) to
// 7 (38400 baud): types 1 to 5 count down from 19200 (0), the legacy family up
// from 300 (1).
constexpr int speedByte(int speedCode)
{
    return 6 - speedCode;
}
constexpr int legacySpeedByte(int speedCode)
{
    return speedCode + 1;
}
constexpr int16_t kFastestSpeedCode = 6;  // 19200 baud, the fastest of types 1 to 5

// Session header: update flag, command, page ranges, direction.
constexpr uint8_t kTimeSettingsFollow = 1;
constexpr uint8_t kNoTimeSettings = 0;
constexpr uint8_t kPageSession = 'E';       // types 1 to 5
constexpr uint8_t kLegacyTransfer = 'C';    // the legacy family
constexpr uint8_t kReceiveCommand = 18;     // the display is to send
constexpr uint8_t kTransmitCommand = 19;    // the display is to receive

// Blocks: data, checksum, then the receiver's reply.
constexpr uint8_t kAccepted = 6;
constexpr uint8_t kRefused = 15;
constexpr uint8_t kCellMask = 0x3F;  // a graphic cell of types 1 to 5 carries 6 pixels

// Command sessions: frame around the page ranges, then the command letter.
constexpr uint8_t kCommandFrameStart = 0;
constexpr uint8_t kCommandFrameCommand = 'E';
constexpr uint8_t kCommandFrameEnd = 3;

// Schedule records and entries.
constexpr uint8_t kActiveMark = '*';
constexpr uint8_t kBlank = ' ';

}  // namespace wire
