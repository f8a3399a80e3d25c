/*
 * Provides the timing and small helpers that every display dialogue uses. Each wait goes through
 * waitOnLine, which first sends held output to the port and then sleeps on the host until a
 * deadline or, for input, until the port's descriptor is ready. The loops around it call
 * stopIfInterrupted on every round, so inside a session a lost line or a cancel becomes an
 * exception at the next wake-up. receiveByte and answerStep count elapsed time in 10 ms steps from
 * the host's monotonic clock rather than in loop rounds. The other functions convert BCD, format
 * numbers, switch the line speed and pass text to the panel.
 */
#include "varo/link/link_primitives.h"

#include "platform/number_text.h"

#include <algorithm>
#include <cmath>

namespace {

// The steps of 10 ms begun in elapsed microseconds, from 1 to mostSteps.
int stepsBegun(int64_t elapsed, int mostSteps)
{
    // Rounds up and clamps: 0 us counts as step 1, 10,001 us as step 2, and 25,000 us as step 3.
    int64_t begun = (elapsed + kStepMicroseconds - 1) / kStepMicroseconds;
    return static_cast<int>(std::clamp<int64_t>(begun, 1, mostSteps));
}

}  // namespace

void stopIfInterrupted(const VaroCore& core)
{
    if (!core.session.sessionRunning) return;
    if (core.sio.lineLost(core.settings.port)) throw LineLost{};
    if (core.session.cancelRequested) throw SessionCancelled{};
}

void waitOnLine(VaroCore& core, int64_t deadline, bool forInput)
{
    const int port = core.settings.port;
    // The held output goes out before the sleep, so bytes queued for the display are not kept back
    // for the length of the wait.
    core.sio.sendHeld(port);
    if (forInput)
        core.host.waitForInput(deadline, core.sio.inputDescriptor(port));
    else
        core.host.waitUntil(deadline);
}

void waitMicroseconds(VaroCore& core, int64_t duration)
{
    // A negative duration counts as 0, yet the do-while still runs one round, so window events are
    // processed at least once.
    const int64_t end = core.host.monotonicMicroseconds() + std::max<int64_t>(duration, 0);
    do {
        stopIfInterrupted(core);
        waitOnLine(core, end, false);
    } while (core.host.monotonicMicroseconds() < end);
}

int32_t receiveByte(VaroCore& core, int16_t timeoutMs)
{
    const int port = core.settings.port;
    // Example: timeoutMs 50 allows 6 steps (60 ms) and 0 allows 1 step; a negative value allows
    // none, so SioGetc is asked at once without waiting.
    const int allowedSteps = timeoutMs < 0 ? 0 : timeoutMs / 10 + 1;
    const int64_t start = core.host.monotonicMicroseconds();
    const int64_t deadline = start + allowedSteps * kStepMicroseconds;
    int steps = 0;
    // A port that is closed or whose device went away ends the wait at once.
    while (core.sio.SioRxQue(port) == 0 && steps < allowedSteps) {
        stopIfInterrupted(core);
        waitOnLine(core, deadline, true);
        // Steps come from elapsed time, not from rounds, so an early wake-up does not use up a
        // step; the max keeps the count from going back.
        steps = std::max(steps, stepsBegun(core.host.monotonicMicroseconds() - start, allowedSteps));
    }
    // Reached only when timeoutMs is 2000 or more and over 2 s passed without a byte.
    if (steps > 200) printAt(core, "RX Error(1)", 40, 1);
    return core.sio.SioGetc(port);
}

int answerStep(VaroCore& core, int64_t start, int steps, bool untilInput, int mostSteps)
{
    const int port = core.settings.port;
    // Example: with steps 0 the step ends 10 ms after start, and with steps 4 it ends 50 ms after
    // start.
    const int64_t end = start + (steps + 1) * kStepMicroseconds;
    do {
        stopIfInterrupted(core);
        waitOnLine(core, end, untilInput);
    } while (core.host.monotonicMicroseconds() < end && !(untilInput && core.sio.SioRxQue(port) != 0));
    // The result is at least steps + 1, so each call moves the caller's count forward even when
    // the clock shows less.
    return std::max(steps + 1, stepsBegun(core.host.monotonicMicroseconds() - start, mostSteps));
}

int64_t lineMicroseconds(const VaroCore& core, int count)
{
    const int code = core.settings.currentBaudRate;
    if (code < 0 || code >= static_cast<int>(sio::kBaudRates.size())) return 0;
    // Example: 100 bytes at 9600 baud take 100 x 10 x 1,000,000 / 9600 = 104,166 us; the integer
    // division truncates.
    return static_cast<int64_t>(count) * 10 * 1'000'000 / sio::kBaudRates[static_cast<size_t>(code)];
}

void pause(VaroCore& core, double seconds)
{
    // Example: 0.25 s becomes 2500 ten-thousandths, which is 250,000 us.
    long tenThousandths = std::lround(seconds * 10000.0);
    waitMicroseconds(core, static_cast<int64_t>(tenThousandths) * 100);
}

void stepPause(VaroCore& core)
{
    // Example: stepPauseMs 20 pauses 0.02 s; the division by 1000.0 keeps the fraction.
    if (core.settings.stepPauseMs > 0) pause(core, core.settings.stepPauseMs / 1000.0);
}

int16_t bcdToInt(int16_t b)
{
    // Example: 37, whose two 4-bit halves hold 2 and 5, gives 2 x 10 + 5 = 25.
    return static_cast<int16_t>((b / 16) * 10 + (b % 16));
}

int16_t intToBcd(int16_t n)
{
    // Example: 25 gives 2 x 16 + 5 = 37; only 0 to 99 fit two BCD digits, and 100 gives 160.
    return static_cast<int16_t>((n / 10) * 16 + (n % 10));
}

char bcdByte(int n)
{
    return static_cast<char>(intToBcd(static_cast<int16_t>(n)));
}

void setLinkBaud(VaroCore& core)
{
    core.sio.SioBaud(core.settings.port, core.settings.currentBaudRate);
}

void printAt(VaroCore& core, const std::string& text, int16_t column, int16_t row)
{
    core.panel.printAt(text, column, row);
}

std::string numberWithSign(long n)
{
    // Example: 5 gives " 5" and -5 gives "-5".
    return n >= 0 ? " " + std::to_string(n) : std::to_string(n);
}

std::string twoDigits(long n)
{
    // Example: 0 gives "00"; -7 gives "0-7", whose last two characters are "-7".
    std::string text = "0" + trimBlanks(numberWithSign(n));
    return text.substr(text.size() - 2);
}
