#include "varo/link/session_io.h"

#include "platform/file_problem.h"
#include "varo/core/wire_bytes.h"
#include "varo/link/serial_error.h"

#include <algorithm>

namespace {
constexpr int64_t kTransmitQueueLimitUs = 2'000'000;
constexpr int64_t kTransmitQueuePollUs = 1'000;
constexpr int kOutcomeColumn = 2;
constexpr size_t kOutcomeWidth = 52;  // up to column 53: the received settings start at column 55

// Counts a block that got no answer at all, or ends the run of such blocks;
// the last of kSilentBlocksToGiveUp in a row gives the display up.
void stopIfSilentTooLong(VaroCore& core, bool silent)
{
    core.session.silentBlocks = silent ? core.session.silentBlocks + 1 : 0;
    if (core.session.silentBlocks >= kSilentBlocksToGiveUp) throw DisplaySilent{};
}

FailedBlock withReason(FailedBlock block, const char* reason)
{
    block.reason = reason;
    return block;
}

// Waits the line time of bytes still due in whole milliseconds, rounded down
// (a window's timers count milliseconds: rounded up, the wait would delay the
// answer); nothing below a millisecond.
void waitForLine(VaroCore& core, int64_t duration)
{
    const int64_t wholeMilliseconds = duration / 1000 * 1000;
    if (wholeMilliseconds > 0) waitMicroseconds(core, wholeMilliseconds);
}

// The one end of every session, however it ended: what was written drains to
// the line; after a session cut short (a cancel, a display fallen silent) the
// queues are emptied, so that what follows (a hang-up, the next session)
// starts on a clean line and the byte log reads it as what it is.
void endSession(VaroCore& core, bool cutShort)
{
    waitForEmptyTransmitQueue(core);
    const int port = core.settings.port;
    if (cutShort && core.sio.isOpen(port)) {
        core.sio.SioRxClear(port);
        core.sio.SioTxClear(port);
    }
}

// Names a session's end at (2, kOutcomeRow), with the failed blocks when there are.
void printOutcome(VaroCore& core, const std::string& what)
{
    const std::vector<FailedBlock>& failed = core.session.failedBlocks;
    printAt(core, failed.empty() ? what : failedBlockLine(what + "; failed: ", failed, kOutcomeWidth),
            kOutcomeColumn, kOutcomeRow);
}
}  // namespace

SessionOutcome runSession(VaroCore& core, const std::function<SessionOutcome()>& session)
{
    if (core.session.sessionRunning) return SessionOutcome::EndedEarly;
    core.session.sessionRunning = true;
    core.session.failedBlocks.clear();
    core.session.fileFailures.clear();
    core.session.endedBecause.clear();
    core.session.silentBlocks = 0;
    SessionOutcome outcome = SessionOutcome::EndedEarly;
    bool cutShort = true;
    try {
        outcome = session();
        cutShort = false;
    } catch (const SessionCancelled&) {
        outcome = SessionOutcome::Cancelled;
    } catch (const LineLost&) {
        outcome = SessionOutcome::LineLost;
        core.session.endedBecause = lineLostText(core);
        printAt(core, core.session.endedBecause, kOutcomeColumn, kOutcomeRow);
    } catch (const DisplaySilent&) {
        core.session.endedBecause = "Display not answering";
        printOutcome(core, core.session.endedBecause);
    }
    // The last answer goes out before anything (the next session) flushes the queue.
    endSession(core, cutShort);
    core.session.sessionRunning = false;
    if (core.session.cancelRequested.exchange(false) && outcome != SessionOutcome::LineLost)
        outcome = SessionOutcome::Cancelled;
    if (outcome == SessionOutcome::Cancelled) printOutcome(core, "Cancelled");
    return outcome;
}

std::string lineLostText(VaroCore& core)
{
    const int port = core.settings.port;
    return "COM" + std::to_string(port + 1) + " (" + core.sio.device(port) +
           "): the line was lost: " + core.sio.SioWinError(kSerialErrorTextSize);
}

SessionOutcome completedOutcome(const VaroCore& core)
{
    return core.session.errorCount == 0 ? SessionOutcome::Completed : SessionOutcome::CompletedWithErrors;
}

void sendByte(VaroCore& core, int byte)
{
    stopIfInterrupted(core);
    core.sio.SioPutc(core.settings.port, byte);
}

int32_t receiveSessionByte(VaroCore& core)
{
    stopIfInterrupted(core);
    int32_t byte = receiveByte(core, core.settings.receiveTimeoutMs);
    stopIfInterrupted(core);
    return byte;
}

std::vector<int32_t> receiveSessionBytes(VaroCore& core, int count)
{
    const int port = core.settings.port;
    std::vector<int32_t> bytes;
    bytes.reserve(static_cast<size_t>(std::max(count, 0)));
    std::vector<uint8_t> taken(bytes.capacity());
    while (static_cast<int>(bytes.size()) < count) {
        stopIfInterrupted(core);
        const int due = count - static_cast<int>(bytes.size());
        const int got = core.sio.SioRxQue(port) > 0 ? core.sio.SioRead(port, taken.data(), due) : 0;
        if (got > 0) {
            bytes.insert(bytes.end(), taken.begin(), taken.begin() + got);
        } else {
            bytes.push_back(receiveByte(core, core.settings.receiveTimeoutMs));
            if (bytes.back() < 0) break;
        }
        // The last byte still due wakes the wait for it; the others are there by then.
        const int rest = count - static_cast<int>(bytes.size());
        if (rest > 1) waitForLine(core, lineMicroseconds(core, rest - 1));
    }
    stopIfInterrupted(core);
    while (static_cast<int>(bytes.size()) < count) bytes.push_back(receiveByte(core, -1));
    return bytes;
}

void printRelative(VaroCore& core, const std::string& text, int dx, int dy)
{
    printAt(core, text, static_cast<int16_t>(core.session.panelColumn + dx),
            static_cast<int16_t>(core.session.panelRow + dy));
}

bool waitForEmptyTransmitQueue(VaroCore& core)
{
    int64_t start = core.host.monotonicMicroseconds();
    while (core.sio.SioTxQue(core.settings.port) > 0 &&
           core.host.monotonicMicroseconds() - start < kTransmitQueueLimitUs)
        core.host.pauseMicroseconds(kTransmitQueuePollUs);
    return core.sio.SioTxQue(core.settings.port) <= 0;
}

namespace {
// The verdict a row shows after a block of what it carries: "ERROR" from the
// first failed block of its section on, so that the row never reads "OK" over a
// failure; "OK   " while all went well.
const char* rowVerdict(const VaroCore& core, bool accepted, const FailedBlock& what)
{
    const std::vector<FailedBlock>& failed = core.session.failedBlocks;
    const bool sectionFailed = !accepted || std::any_of(failed.begin(), failed.end(), [&](const FailedBlock& block) {
        return block.item == what.item;
    });
    return sectionFailed ? kVerdictError : kVerdictOk;
}
}  // namespace

void countFailure(VaroCore& core, const FailedBlock& what)
{
    ++core.session.errorCount;
    std::vector<FailedBlock>& failed = core.session.failedBlocks;
    if (failed.empty() || !(failed.back() == what)) failed.push_back(what);
}

void noteFileFailure(VaroCore& core, const char* action, const std::string& path, int systemError)
{
    const std::string failure = std::string("cannot ") + action + " " + systemFileProblem(path, systemError);
    std::vector<std::string>& failures = core.session.fileFailures;
    if (std::find(failures.begin(), failures.end(), failure) == failures.end()) failures.push_back(failure);
}

void printFailedBlocks(VaroCore& core)
{
    const std::vector<FailedBlock>& failed = core.session.failedBlocks;
    if (!failed.empty()) printAt(core, failedBlockLine("Failed: ", failed, kOutcomeWidth), kOutcomeColumn, kOutcomeRow);
}

uint8_t blockChecksum(const std::string& bytes)
{
    unsigned sum = 0;
    for (unsigned char c : bytes) sum += c;
    return static_cast<uint8_t>(sum % 256);
}

bool sendBlock(VaroCore& core, const std::string& bytes, int verdictRow, const FailedBlock& what)
{
    for (unsigned char c : bytes) sendByte(core, c);
    sendByte(core, blockChecksum(bytes));
    stepPause(core);
    int32_t reply = receiveSessionByte(core);
    stepPause(core);
    bool accepted = reply == wire::kAccepted;
    printRelative(core, rowVerdict(core, accepted, what), kVerdictColumn, verdictRow);
    if (!accepted) countFailure(core, withReason(what, reply < 0 ? "no answer" : "refused"));
    if (core.session.blockDone) core.session.blockDone(what, accepted);
    stopIfSilentTooLong(core, reply < 0);
    return accepted;
}

ReceivedBlock receiveBlock(VaroCore& core, int length, uint8_t mask)
{
    ReceivedBlock block;
    bool complete = true;
    // Once a byte has not come within the time-out, the block has failed: the
    // rest of it is taken as far as it is there, without waiting for each byte.
    const std::vector<int32_t> received = receiveSessionBytes(core, length + 1);
    for (int i = 0; i < length; ++i) {
        int32_t byte = received[static_cast<size_t>(i)];
        if (byte < 0) {
            complete = false;
            byte = ' ';
        } else {
            ++block.arrived;
        }
        block.bytes += static_cast<char>(byte & mask);
    }
    int32_t checksum = received.back();
    block.accepted = complete && checksum >= 0 && checksum == blockChecksum(block.bytes);
    block.silent = block.arrived == 0 && checksum < 0;
    if (!block.accepted)
        block.failure = block.silent ? "no answer" : !complete || checksum < 0 ? "part missing" : "checksum wrong";
    return block;
}

void answerBlock(VaroCore& core, const ReceivedBlock& block, int verdictRow, const FailedBlock& what)
{
    stepPause(core);
    sendByte(core, block.accepted ? wire::kAccepted : wire::kRefused);
    // The answer goes to the line at once: the display sends its next block
    // while the panel, the reports and the page file are seen to.
    core.sio.sendHeld(core.settings.port);
    printRelative(core, rowVerdict(core, block.accepted, what), kVerdictColumn, verdictRow);
    if (!block.accepted) countFailure(core, withReason(what, block.failure));
    if (core.session.blockDone) core.session.blockDone(what, block.accepted);
    stepPause(core);
    stopIfSilentTooLong(core, block.silent);
}
