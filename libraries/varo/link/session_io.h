#pragma once
// What every display session is built from above the link primitives: bytes
// out and in with the session's cancellation, progress text relative to the
// session's panel origin, and blocks with their checksum and reply.

#include "varo/core/varo_core.h"
#include "varo/link/link_primitives.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr const char* kVerdictOk = "OK   ";
constexpr const char* kVerdictError = "ERROR";
constexpr int kVerdictColumn = 46;

// How a session ended, for varoctl and the tests; the windows show the panel.
// LineLost: the device of the port went away during the session.
enum class SessionOutcome { Completed, CompletedWithErrors, EndedEarly, Cancelled, LineLost };

// Blocks in a row that get no answer at all (silence, not a refusal) before a
// session gives the display up. The protocol retries nothing: a block whose
// reply was lost to noise on the line fails alone, and the next block starts
// clean, so one silent block, even two, can be bad luck on a poor line. Three
// in a row (about three seconds of silence at the usual time-out, after
// blocks that were answered) mean the display no longer listens; the run then
// ends within seconds instead of waiting out every block that is left.
constexpr int kSilentBlocksToGiveUp = 3;

// Raised when kSilentBlocksToGiveUp blocks in a row got no answer; runSession
// catches it and ends the session early with "Display not answering".
struct DisplaySilent {};

// The panel row, below every session's own rows, that names the failed blocks
// and says when a session was cancelled.
constexpr int kOutcomeRow = 8;

// Runs one session: refuses to start inside a running one, and lets the bytes
// it wrote go out before it returns. A cancel asked for
// before the session ends it at its first step, one asked for during it at the
// next byte or wait; the session then ends as Cancelled and says so at
// (2, kOutcomeRow). The session takes the cancel back, also one that came after
// its last step, so none is lost and none is left over. A line lost ends it at
// once as LineLost, a display fallen silent as EndedEarly; both say so at
// (2, kOutcomeRow) and in endedBecause. Every way out passes through one end:
// what was written drains to the line (a cancel does not cut it short), and a
// session that did not run to its end leaves both queues empty behind it.
SessionOutcome runSession(VaroCore& core, const std::function<SessionOutcome()>& session);

// "COM1 (/dev/ttyUSB0): the line was lost: " and the device's reason.
std::string lineLostText(VaroCore& core);

// The outcome of a session that ran to its end.
SessionOutcome completedOutcome(const VaroCore& core);

void sendByte(VaroCore& core, int byte);
// The next byte within receiveTimeoutMs, or a negative code.
int32_t receiveSessionByte(VaroCore& core);

// count bytes, each as receiveSessionByte gives it, until one does not come;
// the rest then as far as they are there, without waiting (negative codes for
// the missing). Whatever waits is taken at once; while more bytes are due than
// have come, a pause of the line time they take comes first, so that a block
// costs a few wake-ups instead of one a byte.
std::vector<int32_t> receiveSessionBytes(VaroCore& core, int count);

// printAt at (panelColumn + dx, panelRow + dy).
void printRelative(VaroCore& core, const std::string& text, int dx, int dy);

// Waits until the transmit queue is empty, so that a flush or a close that
// follows cuts nothing, a cancel included (the modem's ATH0 and its CR reach
// it); gives up after two seconds, so that a line held by flow control cannot
// hang the program, and at once when the device is gone. True when the queue
// emptied.
bool waitForEmptyTransmitQueue(VaroCore& core);

// Counts a failed block and keeps what it carried.
void countFailure(VaroCore& core, const FailedBlock& what);

// Sends the bytes and their checksum, then awaits the reply between two step
// pauses. Shows "OK   " or "ERROR" at (+46, verdictRow) ("ERROR" also after
// an earlier block of the same section failed), counts a failure of the
// block, which carries what, and tells blockDone. The last of
// kSilentBlocksToGiveUp unanswered blocks in a row raises DisplaySilent then.
bool sendBlock(VaroCore& core, const std::string& bytes, int verdictRow, const FailedBlock& what);

// Receives length bytes and the checksum. Each byte is masked before it is
// kept and summed. A byte that does not arrive within receiveTimeoutMs becomes a blank and
// fails the block; the rest of that block is not waited for.
struct ReceivedBlock {
    std::string bytes;
    int arrived = 0;  // data bytes that came; the others are blanks
    bool accepted = false;
    bool silent = false;  // nothing came, not even the checksum
    const char* failure = "";  // why it was not accepted: "no answer", "part missing", "checksum wrong"
};
ReceivedBlock receiveBlock(VaroCore& core, int length, uint8_t mask = 0xFF);

// Answers a received block between two step pauses: 6 and "OK   ", or 15,
// "ERROR" at (+46, verdictRow) and a failure of the block, which carries what
// (the row keeps "ERROR" after a failed block of its section, as sendBlock's);
// blockDone is told before the second pause. A block of which nothing came
// counts as silent: the last of kSilentBlocksToGiveUp in a row raises
// DisplaySilent after its answer.
void answerBlock(VaroCore& core, const ReceivedBlock& block, int verdictRow, const FailedBlock& what);

// Keeps a file the session could not read or write (action "read" or
// "write"), with the reason the system gave (an errno value), once:
// "cannot write /srv/sign/testo.txf: No space left on device".
void noteFileFailure(VaroCore& core, const char* action, const std::string& path, int systemError);

// The failed blocks at (2, kOutcomeRow), "Failed: text page 3, ...", when there are any.
void printFailedBlocks(VaroCore& core);

// The checksum of a block: the sum of its bytes modulo 256.
uint8_t blockChecksum(const std::string& bytes);
