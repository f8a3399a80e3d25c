/*
 * Implements a serial backend over a shared MemoryLine, so a test or simulation can see every
 * setting and byte the program produces and feed bytes back through toProgram. The backend marks
 * the line open for its lifetime. Written bytes reach sentByProgram and onByteFromProgram either
 * at once or, when holdsWrites is set, only on sendHeld, bytesWaiting or readBytes.
 */
#include "platform/serial/memory_line.h"

#include <algorithm>
#include <utility>

namespace {

class MemoryBackend : public SerialBackend {
public:
    // The line is shared, so the other side can still inspect it after the backend is destroyed
    // and open has been set back to false.
    explicit MemoryBackend(std::shared_ptr<MemoryLine> line) : line_(std::move(line)) { line_->open = true; }
    ~MemoryBackend() override { line_->open = false; }

    void setBaudRate(int baud) override { line_->baud = baud; }
    void setLineFormat(int parity, int stopBits, int dataBits) override
    {
        line_->parity = parity;
        line_->stopBits = stopBits;
        line_->dataBits = dataBits;
    }
    void setDtr(bool raised) override { line_->dtr = raised; }
    void setRts(bool raised) override { line_->rts = raised; }
    void setHardwareFlow(bool on) override { line_->hardwareFlow = on; }
    bool dsr() override { return line_->dsr; }

    bool write(uint8_t byte) override
    {
        if (line_->failed) return false;
        // Holding writes mimics a backend that batches them until the program reads or waits.
        if (line_->holdsWrites)
            line_->held.push_back(byte);
        else
            deliver(byte);
        return true;
    }
    void sendHeld() override
    {
        // exchange empties held before delivering, so a callback that writes again adds to a fresh
        // buffer rather than the one being walked.
        for (uint8_t byte : std::exchange(line_->held, {})) deliver(byte);
    }
    int bytesWaiting() override
    {
        sendHeld();
        // -1 tells the program the line has failed, even if bytes are still waiting in toProgram.
        return line_->failed ? -1 : static_cast<int>(line_->toProgram.size());
    }
    int readBytes(uint8_t* into, int most) override
    {
        sendHeld();
        std::deque<uint8_t>& waiting = line_->toProgram;
        const int taken = std::min(most, static_cast<int>(waiting.size()));
        std::copy_n(waiting.begin(), taken, into);
        waiting.erase(waiting.begin(), waiting.begin() + taken);
        return taken;
    }
    // queuedForSending is whatever the other side set; written bytes never add to it.
    int bytesQueuedForSending() override { return line_->queuedForSending; }
    void clearReceived() override { line_->toProgram.clear(); }
    void clearQueuedForSending() override
    {
        // Discards are added up, so a test can check how many queued bytes the program dropped.
        line_->discardedFromSending += line_->queuedForSending;
        line_->queuedForSending = 0;
    }
    std::string errorText() const override { return line_->failed ? "Input/output error" : ""; }

private:
    void deliver(uint8_t byte)
    {
        line_->sentByProgram.push_back(byte);
        if (line_->onByteFromProgram) line_->onByteFromProgram(byte);
    }

    std::shared_ptr<MemoryLine> line_;
};

}  // namespace

std::unique_ptr<SerialBackend> makeMemoryBackend(std::shared_ptr<MemoryLine> line)
{
    return std::make_unique<MemoryBackend>(std::move(line));
}
