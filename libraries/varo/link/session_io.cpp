#include "varo/link/session_io.h"

#include "varo/core/wire_bytes.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int64_t kTransmitQueueLimitUs = 2'000'000;
constexpr int64_t kTransmitQueuePollUs = 1'000;
constexpr int kOutcomeColumn = 2;
constexpr size_t kOutcomeWidth = 52;  // up to column 53: the received settings start at column 55

// Waits the line time of bytes still due in whole milliseconds, rounded down
// (a window's timers count milliseconds: rounded up, the wait would delay the
// answer); nothing below a millisecond.
void waitForLine(VaroCore& core, int64_t duration)
{
    const int64_t wholeMilliseconds = duration / 1000 * 1000;
    if (wholeMilliseconds > 0) waitMicroseconds(core, wholeMilliseconds);
}
}  // namespace

SessionOutcome runSession(VaroCore& core, const std::function<SessionOutcome()>& session)
{
    if (core.session.sessionRunning) return SessionOutcome::EndedEarly;
    core.session.sessionRunning = true;
    core.session.failedBlocks.clear();
    core.session.fileFailures.clear();
    SessionOutcome outcome = SessionOutcome::EndedEarly;
    try {
        outcome = session();
    } catch (const SessionCancelled&) {
        outcome = SessionOutcome::Cancelled;
    }
    // The last answer goes out before anything (the next session) flushes the queue.
    waitForEmptyTransmitQueue(core);
    core.session.sessionRunning = false;
    if (core.session.cancelRequested.exchange(false)) outcome = SessionOutcome::Cancelled;
    if (outcome == SessionOutcome::Cancelled) {
        const std::vector<FailedBlock>& failed = core.session.failedBlocks;
        printAt(core, failed.empty() ? "Cancelled" : failedBlockLine("Cancelled; failed: ", failed, kOutcomeWidth),
                kOutcomeColumn, kOutcomeRow);
    }
    return outcome;
}

SessionOutcome completedOutcome(const VaroCore& core)
{
    return core.session.errorCount == 0 ? SessionOutcome::Completed : SessionOutcome::CompletedWithErrors;
}

void sendByte(VaroCore& core, int byte)
{
    stopIfCancelled(core);
    core.sio.SioPutc(core.settings.port, byte);
}

int32_t receiveSessionByte(VaroCore& core)
{
    stopIfCancelled(core);
    int32_t byte = receiveByte(core, core.settings.receiveTimeoutMs);
    stopIfCancelled(core);
    return byte;
}

std::vector<int32_t> receiveSessionBytes(VaroCore& core, int count)
{
    const int port = core.settings.port;
    std::vector<int32_t> bytes;
    bytes.reserve(static_cast<size_t>(std::max(count, 0)));
    std::vector<uint8_t> taken(bytes.capacity());
    while (static_cast<int>(bytes.size()) < count) {
        stopIfCancelled(core);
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
    stopIfCancelled(core);
    while (static_cast<int>(bytes.size()) < count) bytes.push_back(receiveByte(core, -1));
    return bytes;
}

void printRelative(VaroCore& core, const std::string& text, int dx, int dy)
{
    printAt(core, text, static_cast<int16_t>(core.session.panelColumn + dx),
            static_cast<int16_t>(core.session.panelRow + dy));
}

void waitForEmptyTransmitQueue(VaroCore& core)
{
    int64_t start = core.host.monotonicMicroseconds();
    while (core.sio.SioTxQue(core.settings.port) > 0 && !core.session.cancelRequested &&
           core.host.monotonicMicroseconds() - start < kTransmitQueueLimitUs)
        core.host.pauseMicroseconds(kTransmitQueuePollUs);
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
    const std::string failure = std::string("cannot ") + action + " " + path + ": " + std::strerror(systemError);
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
    if (!accepted) countFailure(core, what);
    if (core.session.blockDone) core.session.blockDone(what, accepted);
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
    return block;
}

void answerBlock(VaroCore& core, bool accepted, int verdictRow, const FailedBlock& what)
{
    stepPause(core);
    sendByte(core, accepted ? wire::kAccepted : wire::kRefused);
    printRelative(core, rowVerdict(core, accepted, what), kVerdictColumn, verdictRow);
    if (!accepted) countFailure(core, what);
    if (core.session.blockDone) core.session.blockDone(what, accepted);
    stepPause(core);
}
