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

// Raised inside a running session when the device of its port went away (the
// device server closed the connection, the adapter was unplugged, the line
// hung up); runSession catches it and ends the session.
struct LineLost {};

// Inside a running session whose line is gone, raises LineLost; inside one
// that is to stop, SessionCancelled; outside a session, and while neither
// holds, does nothing.
void stopIfInterrupted(const VaroCore& core);

// Waits until deadline (the host's monotonic microseconds), or sooner, and with
// forInput until input arrives on the session's port; processes window events.
// What was written to the port goes out before.
void waitOnLine(VaroCore& core, int64_t deadline, bool forInput);

// Waits more than duration microseconds, processing window events at least
// once. Inside a session a cancel ends the wait at once.
void waitMicroseconds(VaroCore& core, int64_t duration);

// The time of a wait counted in steps of 10 ms.
constexpr int64_t kStepMicroseconds = 10'000;

// The received byte 0 to 255, or the serial library's negative code when none
// arrived within timeoutMs. The time-out is timeoutMs / 10 + 1 steps of 10 ms
// (none below 0), waited in one piece that input ends; the steps elapsed by the
// byte's arrival count as made. Inside a session a cancel ends the wait at once.
int32_t receiveByte(VaroCore& core, int16_t timeoutMs);

// Step steps + 1 of a wait for the display's answer that began at start: returns
// when the step's 10 ms are over or, with untilInput, as soon as a byte waits.
// The result is the number of steps begun by then, more than steps + 1 when the
// wake-up came late, at most mostSteps. Inside a session a cancel ends it at once.
int answerStep(VaroCore& core, int64_t start, int steps, bool untilInput, int mostSteps);

// The time the line takes for count bytes of 10 bits at the speed of
// currentBaudRate; 0 when that speed is unknown.
int64_t lineMicroseconds(const VaroCore& core, int count);

// Waits more than seconds (four places after the point), processing window events at least once.
void pause(VaroCore& core, double seconds);

// pause(stepPauseMs / 1000) when stepPauseMs > 0.
void stepPause(VaroCore& core);

int16_t bcdToInt(int16_t b);
int16_t intToBcd(int16_t n);
// intToBcd as one byte of a record.
char bcdByte(int n);

// Switches port to currentBaudRate; the library's result is not looked at.
void setLinkBaud(VaroCore& core);

void printAt(VaroCore& core, const std::string& text, int16_t column, int16_t row);

// The decimal digits of n after a blank (n >= 0) or "-".
std::string numberWithSign(long n);
// The last two characters of "0" followed by the trimmed numberWithSign(n): 7 gives "07", 123 gives "23".
std::string twoDigits(long n);
