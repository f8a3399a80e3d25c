#pragma once
// The small operations every display dialogue is built from: waiting for one
// byte, pausing with the window responsive, BCD conversion, the line speed
// switch, progress text in the StatusPanel, and the text functions.

#include "varo/core/varo_core.h"

#include <cstdint>
#include <string>

// Raised inside a running session when a cancel has been asked for; runSession
// (session_io.h) catches it and ends the session.
struct SessionCancelled {};

// Inside a running session that is to stop, raises SessionCancelled; outside a
// session, and while no cancel is asked for, does nothing.
void stopIfCancelled(const VaroCore& core);

// Waits more than duration microseconds, processing window events at least
// once. Inside a session a cancel ends the wait within a quarter of a second.
void waitMicroseconds(VaroCore& core, int64_t duration);

// The received byte 0 to 255, or the serial library's negative code when none
// arrived within timeoutMs (polled every 10 ms). Inside a session a cancel ends
// the wait at the next step.
int32_t receiveByte(VaroCore& core, int16_t timeoutMs);

// One step of 10 ms of a wait for the display's answer; it ends early when a
// byte arrives.
void answerStep(VaroCore& core);

// Waits more than seconds (four places after the point), processing window events at least once.
void pause(VaroCore& core, double seconds);

// pause(Sdelay / 1000) when Sdelay > 0.
void stepPause(VaroCore& core);

int16_t bcdToInt(int16_t b);
int16_t intToBcd(int16_t n);
// intToBcd as one byte of a record.
char bcdByte(int n);

// Switches Port to CurrBaudRate; the library's result is not looked at.
void setLinkBaud(VaroCore& core);

void printAt(VaroCore& core, const std::string& text, int16_t column, int16_t row);

// The decimal digits of n after a blank (n >= 0) or "-".
std::string Str(long n);
// s without leading and trailing blanks (trimBlanks).
std::string Trim(const std::string& s);
// The last two characters of "0" & Trim(Str(n)): 7 gives "07", 123 gives "23".
std::string twoDigits(long n);
