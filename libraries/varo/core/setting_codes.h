#pragma once
// The values of the settings fields that choose among a few options. The
// fields stay 16-bit numbers, as Config.ini may hold any number; these name the
// values the program acts on.

#include <cstdint>

// communicationSystem: how the display is reached.
enum CommSystemCode : int16_t { kDirectLine = 1, kModemLine = 2 };  // "Computer", "MODEM"

// updateTime: whether the time settings and the schedule travel with the pages.
enum UpdateTimeCode : int16_t { kUpdateTime = 1, kKeepTime = 2 };  // "YES", "NO"

// multiplex: the display's refresh type.
enum MultiplexCode : int16_t { kMultiplexed = 0, kDirectOld = 1, kDirectNew = 2 };

// diallingSystem: pulse or tone.
enum TonePulseCode : int16_t { kPulseDialling = 1, kToneDialling = 2 };

// scheduleFlag: the display model keeps a schedule of 40 entries.
constexpr int16_t kKeepsSchedule = 1;

// graphicFunctionsFlag: this value switches the graphic file functions off.
constexpr int16_t kGraphicFunctionsOff = 6;

// The direction of a page transfer, seen from the program.
enum class Direction { Transmit, Receive };

// Types 1 to 5 (the monochrome displays of two text rows) speak the first
// family's dialogue (transferPagesFirstFamily); every other type the legacy family.
inline bool isFirstFamily(int16_t displayType)
{
    return displayType >= 1 && displayType <= 5;
}
