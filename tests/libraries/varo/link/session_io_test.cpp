#include "tests/libraries/varo/link/memory_link.h"
#include "varo/link/session_io.h"

#include <gtest/gtest.h>

namespace {

struct PacedLink : MemoryLink {
    explicit PacedLink(int16_t speedCode)
    {
        core.settings.receiveTimeoutMs = 1000;
        core.settings.currentBaudRate = speedCode;
    }
    // The display sends bytes one after the other from first on, a byte every
    // byteTime microseconds; returns when the last has come.
    int64_t send(const std::string& bytes, int64_t first, int64_t byteTime)
    {
        int64_t at = first;
        for (size_t i = 0; i < bytes.size(); ++i) {
            at = first + static_cast<int64_t>(i) * byteTime;
            host.schedule(at, [this, byte = static_cast<uint8_t>(bytes[i])] { line->peerSend(byte); });
        }
        return at;
    }
};

std::string blockWithChecksum(const std::string& data)
{
    return data + static_cast<char>(blockChecksum(data));
}

std::string pageText()
{
    std::string text;
    for (int i = 0; i < 80; ++i) text += static_cast<char>('A' + i % 26);
    return text;
}

// A block whose bytes come at the pace of the line is taken whole as soon as
// its last byte is there, in a few waits instead of one a byte.
TEST(ReceiveBlock, BytesPacedByTheLineCostAFewWaits)
{
    struct Case {
        int16_t speedCode;
        int64_t byteTime;  // microseconds, 10 bits
    } cases[] = {{5, 1042}, {6, 521}, {7, 261}, {2, 8334}};
    for (const Case& c : cases) {
        PacedLink link(c.speedCode);
        const std::string data = pageText();
        const int64_t last = link.send(blockWithChecksum(data), 5'000, c.byteTime);
        ReceivedBlock block = receiveBlock(link.core, 80);
        EXPECT_TRUE(block.accepted) << c.speedCode;
        EXPECT_EQ(block.bytes, data) << c.speedCode;
        EXPECT_EQ(block.arrived, 80) << c.speedCode;
        EXPECT_EQ(link.host.monotonicMicroseconds(), last) << c.speedCode;
        EXPECT_LE(link.host.pauseCount, 6) << c.speedCode;
    }
}

// A display that falls silent in mid-block costs one time-out, counted from the
// last byte taken; what came is kept, the rest is blank and the block fails.
TEST(ReceiveBlock, SilenceInMidBlockCostsOneTimeOut)
{
    PacedLink link(7);
    const std::string data = pageText();
    const int64_t last = link.send(data.substr(0, 30), 5'000, 261);
    ReceivedBlock block = receiveBlock(link.core, 80);
    EXPECT_FALSE(block.accepted);
    EXPECT_EQ(block.arrived, 30);
    EXPECT_EQ(block.bytes, data.substr(0, 30) + std::string(50, ' '));
    // The time-out of 1000 ms (101 steps) follows the waits for the bytes that
    // were due, at most twice the line time of the block.
    EXPECT_GE(link.host.monotonicMicroseconds(), last + 1'010'000);
    EXPECT_LE(link.host.monotonicMicroseconds(), last + 1'010'000 + 2 * 81 * 261);
    EXPECT_EQ(link.core.panel.textAt(40, 1, 11), std::string(11, ' '));
}

TEST(ReceiveBlock, CancelWhileTheBlockComesEndsAtOnce)
{
    PacedLink link(5);
    link.send(blockWithChecksum(pageText()), 5'000, 1042);
    link.host.schedule(30'000, [&] {
        link.core.session.cancelRequested = true;
        link.host.wakeWaits();
    });
    SessionOutcome outcome = runSession(link.core, [&] {
        receiveBlock(link.core, 80);
        return SessionOutcome::Completed;
    });
    EXPECT_EQ(outcome, SessionOutcome::Cancelled);
    EXPECT_EQ(link.host.monotonicMicroseconds(), 30'000);
}

}  // namespace
