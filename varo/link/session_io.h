#pragma once
// What every display session is built from above the link primitives: bytes
// out and in with the session's cancellation, progress text relative to the
// session's panel origin, and blocks with their checksum and reply.

#include "varo/core/varo_core.h"

#include <cstdint>
#include <functional>
#include <string>

constexpr const char* kVerdictOk = "OK   ";
constexpr const char* kVerdictError = "ERROR";
constexpr int kVerdictColumn = 46;

// How a session ended, for varoctl and the tests; the windows show the panel.
enum class SessionOutcome { Completed, CompletedWithErrors, EndedEarly };

// Raised inside a session when the user asked it to stop; the session's entry
// point catches it.
struct SessionCancelled {};

// Runs one session: refuses to start inside a running one, and turns a
// cancellation into an early end. A cancellation asked for before the session
// ends it at its first byte; none is left over after it.
SessionOutcome runSession(VaroCore& core, const std::function<SessionOutcome()>& session);

// The outcome of a session that ran to its end.
SessionOutcome completedOutcome(const VaroCore& core);

void sendByte(VaroCore& core, int byte);
// The next byte within Idelay, or a negative code.
int32_t receiveSessionByte(VaroCore& core);

// printAt at (panelCol + dx, panelRow + dy).
void printRelative(VaroCore& core, const std::string& text, int dx, int dy);

// Waits until the transmit queue is empty; gives up after two seconds so that
// a line held by flow control cannot hang the program.
void waitForEmptyTransmitQueue(VaroCore& core);

// Sends the bytes and their checksum, then awaits the reply between two step
// pauses. Shows "OK   " or "ERROR" at (+46, verdictRow) and counts a failure.
bool sendBlock(VaroCore& core, const std::string& bytes, int verdictRow);

// Receives length bytes and the checksum. Each byte is masked before it is
// kept and summed. A byte that does not arrive within Idelay becomes a blank and
// fails the block; the rest of that block is not waited for.
struct ReceivedBlock {
    std::string bytes;
    bool accepted = false;
};
ReceivedBlock receiveBlock(VaroCore& core, int length, uint8_t mask = 0xFF);

// Answers a received block between two step pauses: 6 and "OK   ", or 15,
// "ERROR" at (+46, verdictRow) and one more error.
void answerBlock(VaroCore& core, bool accepted, int verdictRow);

// The checksum of a block: the sum of its bytes modulo 256.
uint8_t blockChecksum(const std::string& bytes);
