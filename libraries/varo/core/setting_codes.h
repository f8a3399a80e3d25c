#pragma once
// The values of the settings fields that choose among a few options. The
// fields stay 16-bit numbers, as Config.ini may hold any number; these name the
// values the program acts on.

#include <cstdint>

// CommSystem: how the display is reached.
enum CommSystemCode : int16_t { kDirectLine = 1, kModemLine = 2 };  // "Computer", "MODEM"

// UpdateTime: whether the time settings and the schedule travel with the pages.
enum UpdateTimeCode : int16_t { kUpdateTime = 1, kKeepTime = 2 };  // "YES", "NO"

// Multiplex: the display's refresh type.
enum MultiplexCode : int16_t { kMultiplexed = 0, kDirectOld = 1, kDirectNew = 2 };

// TonePulse: the dialling system.
enum TonePulseCode : int16_t { kPulseDialling = 1, kToneDialling = 2 };

// Sched: the display model keeps a schedule of 40 entries.
constexpr int16_t kKeepsSchedule = 1;

// Disable24: this value switches the graphic file functions off.
constexpr int16_t kGraphicFunctionsOff = 6;

// rtfun, the direction of a transfer.
enum TransferDirection : int16_t { kTransmit = 1, kReceive = 2 };

// Types 1 to 5 (the monochrome displays of two text rows) speak the family of
// varop_2r; every other type the legacy family.
inline bool isFirstFamily(int16_t dispNum)
{
    return dispNum >= 1 && dispNum <= 5;
}
