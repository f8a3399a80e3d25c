/*
 * Checks that a tapped opener reports each clear, speed change and byte through its listener in
 * the order the calls made them. It also checks that device names are judged for problems and
 * reduced to one identity, so that two names for one device compare equal. The tap test opens an
 * in-memory line whose peer side injects bytes for the program to read. Its listener turns each
 * LineEvent into a short text through describe.
 */
#include "platform/serial/line_tap.h"
#include "platform/serial/memory_line.h"
#include "platform/serial/port_devices.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <vector>

namespace {

// Gives each event kind a short text so that the expected events read as one vector of strings;
// bytes are printed as decimal numbers, so 'S' shows as "out 83".
std::string describe(const LineEvent& event)
{
    switch (event.kind) {
    case LineEvent::Kind::Sent: return "out " + std::to_string(event.byte);
    case LineEvent::Kind::Received: return "in " + std::to_string(event.byte);
    case LineEvent::Kind::Speed: return "baud " + std::to_string(event.baud);
    case LineEvent::Kind::ReceivedDropped: return "drop in";
    case LineEvent::Kind::UnsentDropped: return "drop out";
    }
    return "";
}

TEST(LineTap, TellsWhatPassesInTheOrderItPasses)
{
    auto line = std::make_shared<MemoryLine>();
    std::vector<std::string> events;
    // tappedOpener wraps the opener that builds the memory backend and passes every LineEvent to
    // the second lambda, which keeps only its text.
    SerialLibrary sio(tappedOpener(
        [line](const std::string&) {
            OpenResult result;
            result.backend = makeMemoryBackend(line);
            return result;
        },
        [&events](const LineEvent& event) { events.push_back(describe(event)); }));
    sio.setDevice(0, "mem");
    ASSERT_EQ(sio.SioReset(0, 4096, 1024), 0);
    sio.SioRxClear(0);
    sio.SioTxClear(0);
    // Speed code 6 is told as "baud 19200" in the events.
    sio.SioBaud(0, 6);
    sio.SioPutc(0, 'S');
    // The peer's bytes 6 and 15 are what the program reads back below; they are told as "in 6" and
    // "in 15", after the "out 83" of the earlier put.
    line->peerSend({6, 15});
    EXPECT_EQ(sio.SioRxQue(0), 2);  // a look at the queue takes nothing
    EXPECT_EQ(sio.SioGetc(0), 6);
    EXPECT_EQ(sio.SioGetc(0), 15);
    EXPECT_LT(sio.SioGetc(0), 0);  // nothing waits: nothing to tell
    EXPECT_EQ(line->sentByProgram, std::vector<uint8_t>{'S'});
    // The two clears come first, as drop events in the order RxClear then TxClear, ahead of the
    // speed and the bytes.
    EXPECT_EQ(events, (std::vector<std::string>{"drop in", "drop out", "baud 19200", "out 83", "in 6", "in 15"}));
}

// deviceProblem returns an empty string for a name that can be opened and a message naming the
// device otherwise. A link to /dev/null passes like /dev/null itself, a regular file is refused,
// and a missing file gives the system's error text.
TEST(PortDevices, SaysWhyADeviceCannotBeReached)
{
    TempDir dir;
    writeFileBytes(dir.file("plain"), "x");
    ASSERT_EQ(symlink("/dev/null", dir.file("sign").c_str()), 0);
    struct Case {
        std::string device;
        std::string problem;
    } cases[] = {
        {"sim://", ""},
        {"socket://127.0.0.1:4001", ""},
        {"rfc2217://[::1]:4001", ""},
        {"socket://127.0.0.1:0", "Port number not 1 to 65535: socket://127.0.0.1:0"},
        {"rfc2217://:4001", "No host name (HOST:PORT): rfc2217://:4001"},
        {"socket://host", "No port number (HOST:PORT): socket://host"},
        {"tcp://host:1", "tcp://host:1: not a device path, socket://HOST:PORT, rfc2217://HOST:PORT or sim://"},
        {"/dev/null", ""},
        {dir.file("sign"), ""},
        {dir.file("none"), dir.file("none") + ": No such file or directory"},
        {dir.file("plain"), dir.file("plain") + ": not a serial device"},
        {"", "no device named"},
    };
    for (const Case& c : cases) EXPECT_EQ(deviceProblem(c.device), c.problem) << c.device;
}

TEST(PortDevices, TwoNamesOfOneDeviceAreOneDevice)
{
    TempDir dir;
    ASSERT_EQ(symlink("/dev/null", dir.file("by-id").c_str()), 0);
    EXPECT_EQ(deviceIdentity(dir.file("by-id")), "/dev/null");
    EXPECT_EQ(deviceIdentity("/dev/null"), "/dev/null");
    EXPECT_EQ(deviceIdentity("socket://Signs.Example:04001"), "tcp://signs.example:4001");
    EXPECT_EQ(deviceIdentity("rfc2217://signs.example:4001"), "tcp://signs.example:4001");
    EXPECT_NE(deviceIdentity("rfc2217://signs.example:4002"), "tcp://signs.example:4001");
    EXPECT_EQ(deviceIdentity("sim://"), "");  // every program has a simulated display of its own
}

TEST(PortDevices, AServerIsKnownByTheAddressItsNameResolvesTo)
{
    const struct Case {
        const char* device;
        const char* identity;
    } cases[] = {
        {"socket://localhost:7000", "tcp://127.0.0.1:7000"},
        {"socket://LocalHost:07000", "tcp://127.0.0.1:7000"},
        {"socket://127.0.0.1:7000", "tcp://127.0.0.1:7000"},
        {"rfc2217://127.0.0.1:7000", "tcp://127.0.0.1:7000"},
        {"socket://[::1]:7000", "tcp://[::1]:7000"},
        {"socket://127.0.0.1:7001", "tcp://127.0.0.1:7001"},
    };
    for (const Case& c : cases) EXPECT_EQ(deviceIdentity(c.device), c.identity) << c.device;
}

}  // namespace
