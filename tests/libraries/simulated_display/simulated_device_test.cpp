// The simulated display behind the serial backend of an in-memory line.

#include "simulated_display/simulated_device.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void writeAll(SerialBackend& backend, const Bytes& bytes)
{
    // A failed ASSERT here returns only from this helper, not from the test. Bytes go in one at a
    // time, each through write.
    for (uint8_t byte : bytes) ASSERT_TRUE(backend.write(byte));
}

Bytes readAll(SerialBackend& backend)
{
    Bytes bytes(static_cast<size_t>(backend.bytesWaiting()));
    // Asks for one byte more than is waiting, so readBytes must stop at what it has: with 3
    // waiting it is asked for 4 and must return 3.
    EXPECT_EQ(backend.readBytes(bytes.data(), static_cast<int>(bytes.size()) + 1), static_cast<int>(bytes.size()));
    return bytes;
}

// The wake-up run is 128 bytes of 83, then 49 and the address as two decimal digits: address 7
// gives 48 and 55. Only addresses 0 to 99 fit.
Bytes opening(int address)
{
    Bytes bytes(128, 83);
    bytes.push_back(49);
    bytes.push_back(static_cast<uint8_t>(48 + address / 10));
    bytes.push_back(static_cast<uint8_t>(48 + address % 10));
    return bytes;
}

TEST(SimulatedDevice, AnswersThroughTheBackend)
{
    // The 7 is the display's remote number, which opening(7) addresses.
    auto display = std::make_shared<SimulatedDisplay>([] { return SimulatedGeometry{3, 8, 2}; }, 7);
    OpenResult opened = openSimulatedDevice(display);
    ASSERT_EQ(opened.code, 0);
    ASSERT_TRUE(opened.backend);
    SerialBackend& backend = *opened.backend;
    EXPECT_TRUE(backend.dsr());
    writeAll(backend, opening(7));
    EXPECT_EQ(backend.bytesWaiting(), 3);
    EXPECT_EQ(readAll(backend), (Bytes{83, 49, 6}));
    // Speed switch 1, 27, then a transmit header for text page 1 only, direction 19, language 2,
    // and the page with its checksum: 200 + 100 + 10 = 310, and 310 mod 256 = 54.
    writeAll(backend, {1, 27, 0, 69, 0, 1, 0, 1, 0, 0, 0, 0, 19, 2, 200, 100, 10, 54});
    // The mode answer to the speed switch, then 6 for the accepted page.
    EXPECT_EQ(readAll(backend), (Bytes{83, 49, 6, 6}));
    EXPECT_EQ(display->textPage(1), (Bytes{200, 100, 10}));
    EXPECT_EQ(display->language, 2);
}

TEST(SimulatedDevice, TheDisplayOutlivesItsLine)
{
    auto display = std::make_shared<SimulatedDisplay>([] { return SimulatedGeometry{3, 8, 2}; });
    {
        OpenResult first = openSimulatedDevice(display);
        writeAll(*first.backend, opening(1));
        EXPECT_EQ(readAll(*first.backend), (Bytes{83, 49, 6}));
    }
    // Closed in the middle of a session: the display's answer goes nowhere.
    display->receive(255);
    display->receive(0);
    display->receive(69);
    for (int i = 0; i < 8; ++i) display->receive(0);
    display->receive(18);

    // A new backend on the same display answers a fresh opening as before.
    OpenResult second = openSimulatedDevice(display);
    writeAll(*second.backend, opening(1));
    EXPECT_EQ(readAll(*second.backend), (Bytes{83, 49, 6}));
}

}  // namespace
