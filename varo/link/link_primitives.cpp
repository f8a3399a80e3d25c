/*
 * Breaks the link's blocking waits into short slices so that a session cancel is seen between
 * them. It reads single bytes from the serial port by polling in 10 ms steps, and supplies BCD
 * conversion and fixed-width number text for records and the panel. receiveByte relies on
 * answerStep for its steps and on stopIfCancelled for cancellation, while pause and stepPause both
 * go through waitMicroseconds.
 */
#include "varo/link/link_primitives.h"

#include "platform/number_text.h"

#include <algorithm>
#include <cmath>

namespace {
// The longest part of a wait between two looks for a cancel.
constexpr int64_t kCancelLookUs = 250'000;
}  // namespace

void stopIfCancelled(const VaroCore& core)
{
    if (core.session.sessionRunning && core.session.cancelRequested) throw SessionCancelled{};
}

void waitMicroseconds(VaroCore& core, int64_t duration)
{
    // The do-while pauses at least once, even for zero; 600000 µs runs as 250000, 250000 and
    // 100000, with a cancel look before each part.
    int64_t remaining = duration;
    do {
        stopIfCancelled(core);
        int64_t part = std::min(remaining, kCancelLookUs);
        core.host.pauseMicroseconds(part);
        remaining -= part;
    } while (remaining > 0);
}

int32_t receiveByte(VaroCore& core, int16_t timeoutMs)
{
    const int port = core.settings.Port;
    int steps = 0;
    for (;;) {
        int waiting = core.sio.SioRxQue(port);
        // A port that is closed or whose device went away ends the wait at once.
        if (waiting != 0) break;
        // Each step is about 10 ms, so timeoutMs 1000 allows 101 empty steps before giving up.
        if (steps > timeoutMs / 10.0) break;
        stopIfCancelled(core);
        answerStep(core);
        ++steps;
    }
    if (steps > 200) printAt(core, "RX Error(1)", 40, 1);
    return core.sio.SioGetc(port);
}

void answerStep(VaroCore& core)
{
    core.host.waitForInput(core.sio.inputDescriptor(core.settings.Port), 10'000);
}

void pause(VaroCore& core, double seconds)
{
    // Rounds to ten-thousandths first: 0.1 s gives 1000, then 100000 µs.
    long tenThousandths = std::lround(seconds * 10000.0);
    waitMicroseconds(core, static_cast<int64_t>(tenThousandths) * 100);
}

void stepPause(VaroCore& core)
{
    if (core.settings.Sdelay > 0) pause(core, core.settings.Sdelay / 1000.0);
}

int16_t bcdToInt(int16_t b)
{
    // The two nibbles are read as decimal digits: 0x25 gives 2*10+5 = 25, and intToBcd reverses
    // it, so 59 gives 0x59.
    return static_cast<int16_t>((b / 16) * 10 + (b % 16));
}

int16_t intToBcd(int16_t n)
{
    return static_cast<int16_t>((n / 10) * 16 + (n % 10));
}

char bcdByte(int n)
{
    return static_cast<char>(intToBcd(static_cast<int16_t>(n)));
}

void setLinkBaud(VaroCore& core)
{
    core.sio.SioBaud(core.settings.Port, core.settings.CurrBaudRate);
}

void printAt(VaroCore& core, const std::string& text, int16_t column, int16_t row)
{
    core.panel.printAt(text, column, row);
}

std::string Str(long n)
{
    return n >= 0 ? " " + std::to_string(n) : std::to_string(n);
}

std::string Trim(const std::string& s)
{
    return trimBlanks(s);
}

std::string twoDigits(long n)
{
    std::string text = "0" + Trim(Str(n));
    return text.substr(text.size() - 2);
}
