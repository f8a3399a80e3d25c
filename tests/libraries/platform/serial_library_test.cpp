/*
 * Tests SerialLibrary's Sio* calls against an in-memory MemoryLine, not a real device. Each
 * Library fixture gives SerialLibrary an opener: the device "mem" gets a memory backend over the
 * fixture's line unless line->failed is set, and any other name gets sio::kCannotOpen. Port 0 is
 * mapped to "mem" and port 1 to "/dev/none", so port 1 can never open. A test opens a port with
 * SioReset, calls other Sio* functions, then reads the line's fields to see what reached it.
 * Setting failed while a port is open plays a device that has vanished.
 */
#include "platform/serial/memory_line.h"
#include "platform/serial/serial_library.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

struct Library {
    // Shared with the backend the opener builds, so a test can read what the port set on the line
    // and can change failed, dsr or the waiting bytes after the port is open.
    std::shared_ptr<MemoryLine> line = std::make_shared<MemoryLine>();
    // The opener runs on every open, reopens included. Because it checks failed too, a line still
    // marked failed cannot be opened again, which VanishedDeviceClosesThePortAtOnce relies on.
    SerialLibrary sio{[this](const std::string& device) {
        OpenResult result;
        if (device == "mem" && !line->failed)
            result.backend = makeMemoryBackend(line);
        else
            result.code = sio::kCannotOpen;
        return result;
    }};
    Library()
    {
        // Devices are mapped here, before any test calls SioReset.
        sio.setDevice(0, "mem");
        sio.setDevice(1, "/dev/none");
    }
};

TEST(SerialLibrary, OpensSendsAndReceives)
{
    Library l;
    // A second SioReset on an open port is refused with kAlreadyOpen rather than opening it again.
    ASSERT_EQ(l.sio.SioReset(0, 4096, 1024), 0);
    EXPECT_EQ(l.sio.SioReset(0, 4096, 1024), sio::kAlreadyOpen);
    // Baud code 5 reaches the line as 9600, and code 6 as 19200 in
    // VanishedDeviceClosesThePortAtOnce; code 8 is refused.
    EXPECT_EQ(l.sio.SioBaud(0, 5), 0);
    EXPECT_EQ(l.line->baud, 9600);
    EXPECT_EQ(l.sio.SioBaud(0, 8), sio::kUnsupportedBaud);
    EXPECT_EQ(l.sio.SioParms(0, 2, 2, 7), 0);
    EXPECT_EQ(std::vector<int>({l.line->parity, l.line->stopBits, l.line->dataBits}), std::vector<int>({2, 2, 7}));
    // Each tuple puts one field out of range: parity 5 or -1, stop bits 0 or 3, data bits 4 or 9.
    // The check after the loop shows that refused calls leave the 7 data bits set before.
    for (auto [parity, stopBits, dataBits] : {std::tuple{5, 1, 8}, {-1, 1, 8}, {0, 0, 8}, {0, 3, 8}, {0, 1, 4}, {0, 1, 9}})
        EXPECT_EQ(l.sio.SioParms(0, parity, stopBits, dataBits), sio::kBadParameter) << parity << stopBits << dataBits;
    EXPECT_EQ(l.line->dataBits, 7);
    l.sio.SioPutc(0, 'S');
    l.sio.SioPutc(0, 0x1FF);  // only the low byte travels
    EXPECT_EQ(l.line->sentByProgram, (std::vector<uint8_t>{'S', 0xFF}));
    EXPECT_EQ(l.sio.SioRxQue(0), 0);
    // With nothing queued, SioGetc returns kNoData at once instead of waiting.
    EXPECT_EQ(l.sio.SioGetc(0), sio::kNoData);
    l.line->peerSend({6, 200});
    EXPECT_EQ(l.sio.SioRxQue(0), 2);
    EXPECT_EQ(l.sio.SioGetc(0), 6);
    EXPECT_EQ(l.sio.SioGetc(0), 200);
    l.sio.SioDTR(0, 'S');
    l.sio.SioRTS(0, 'S');
    l.sio.SioFlow(0, 'H');
    EXPECT_TRUE(l.line->dtr && l.line->rts && l.line->hardwareFlow);
    l.sio.SioDTR(0, 'C');
    EXPECT_FALSE(l.line->dtr);
    EXPECT_EQ(l.sio.SioDSR(0), 1);
    l.line->dsr = false;
    EXPECT_EQ(l.sio.SioDSR(0), 0);
    // One byte waits so that SioRxClear has something to drop.
    l.line->peerSend(1);
    l.sio.SioRxClear(0);
    EXPECT_EQ(l.sio.SioRxQue(0), 0);
    // SioDone returns 0 and closes the line as well.
    EXPECT_EQ(l.sio.SioDone(0), 0);
    EXPECT_FALSE(l.line->open);
}

TEST(SerialLibrary, SioReadTakesWhatWaitsInOneCall)
{
    Library l;
    ASSERT_EQ(l.sio.SioReset(0, 4096, 1024), 0);
    uint8_t bytes[8] = {};
    // With nothing queued a read gives 0. A read takes at most the count asked for and leaves the
    // rest for the next call, as the 3 bytes and then 2 bytes show.
    EXPECT_EQ(l.sio.SioRead(0, bytes, 8), 0);
    l.line->peerSend({1, 2, 3, 4, 5});
    EXPECT_EQ(l.sio.SioRead(0, bytes, 3), 3);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 3), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(l.sio.SioRead(0, bytes, 8), 2);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 2), (std::vector<uint8_t>{4, 5}));
    EXPECT_EQ(l.sio.SioRxQue(0), 0);
    // A failing line makes the read return kSystemError and closes the port; port 1, never opened,
    // gives the same code.
    l.line->failed = true;
    EXPECT_EQ(l.sio.SioRead(0, bytes, 8), sio::kSystemError);
    EXPECT_FALSE(l.sio.isOpen(0));
    EXPECT_EQ(l.sio.SioRead(1, bytes, 8), sio::kSystemError);
}

TEST(SerialLibrary, PortsThatCannotBeUsed)
{
    Library l;
    EXPECT_EQ(l.sio.SioReset(4, 4096, 1024), sio::kInvalidPort);
    EXPECT_EQ(l.sio.SioReset(-1, 4096, 1024), sio::kInvalidPort);
    EXPECT_EQ(l.sio.SioReset(1, 4096, 1024), sio::kCannotOpen);
    // Every operation on a port that is not open fails; a wait sees no data.
    EXPECT_LT(l.sio.SioRxQue(1), 0);
    EXPECT_LT(l.sio.SioGetc(1), 0);
    // Both 0 and an error code are accepted here.
    EXPECT_LE(l.sio.SioDSR(1), 0);
    EXPECT_LT(l.sio.SioPutc(1, 0), 0);
    // After the failed SioReset on port 1, the text for code 120 calls that port COM2, and code 4
    // gives the port name alone.
    EXPECT_EQ(l.sio.SioWinError(120), "COM2 is not open");
    EXPECT_EQ(l.sio.SioWinError(4), "COM2");
}

TEST(SerialLibrary, LineSwitchesTakeTheirOwnLettersOnly)
{
    // One row per line switch: its setter as a member pointer, its on and off letters, and the
    // MemoryLine flag it drives, so one loop checks all three alike.
    const struct {
        const char* name;
        int (SerialLibrary::*set)(int, char);
        char on, off;
        bool MemoryLine::*line;
    } switches[] = {
        {"DTR", &SerialLibrary::SioDTR, 'S', 'C', &MemoryLine::dtr},
        {"RTS", &SerialLibrary::SioRTS, 'S', 'C', &MemoryLine::rts},
        {"flow", &SerialLibrary::SioFlow, 'H', 'N', &MemoryLine::hardwareFlow},
    };
    for (const auto& lineSwitch : switches) {
        Library l;
        // Before SioReset, every switch is refused with kSystemError.
        EXPECT_EQ((l.sio.*lineSwitch.set)(0, lineSwitch.on), sio::kSystemError) << lineSwitch.name << ": not open";
        ASSERT_EQ(l.sio.SioReset(0, 4096, 1024), 0);
        EXPECT_EQ((l.sio.*lineSwitch.set)(0, lineSwitch.on), 0) << lineSwitch.name;
        EXPECT_TRUE((*l.line).*lineSwitch.line) << lineSwitch.name;
        // The wrong letters are lower case, an unknown X, and the other kind of switch's letters:
        // H and N for DTR and RTS, S and C for flow. Each is refused and leaves the flag on.
        for (char wrong : {'s', 'c', 'X', lineSwitch.on == 'S' ? 'H' : 'S', lineSwitch.off == 'C' ? 'N' : 'C'}) {
            EXPECT_EQ((l.sio.*lineSwitch.set)(0, wrong), sio::kBadParameter) << lineSwitch.name << " " << wrong;
            EXPECT_TRUE((*l.line).*lineSwitch.line) << lineSwitch.name << " " << wrong;
        }
        EXPECT_EQ((l.sio.*lineSwitch.set)(0, lineSwitch.off), 0) << lineSwitch.name;
        EXPECT_FALSE((*l.line).*lineSwitch.line) << lineSwitch.name;
        // A port opened again gets what was set last.
        (l.sio.*lineSwitch.set)(0, lineSwitch.on);
        // Failing the line closes the port at the next call. Once failed is cleared and the flag
        // reset by hand, SioRxClear reopens the port and sets the switch again.
        l.line->failed = true;
        EXPECT_EQ(l.sio.SioRxQue(0), sio::kSystemError);
        l.line->failed = false;
        (*l.line).*lineSwitch.line = false;
        l.sio.SioRxClear(0);
        EXPECT_TRUE((*l.line).*lineSwitch.line) << lineSwitch.name << ": opened again";
    }
}

TEST(SerialLibrary, VanishedDeviceClosesThePortAtOnce)
{
    Library l;
    ASSERT_EQ(l.sio.SioReset(0, 4096, 1024), 0);
    // Baud code 6, 8 data bits, 1 stop bit, DTR and hardware flow are the settings a reopen must
    // send again.
    l.sio.SioBaud(0, 6);
    l.sio.SioParms(0, 0, 1, 8);
    l.sio.SioDTR(0, 'S');
    l.sio.SioFlow(0, 'H');
    l.line->failed = true;
    EXPECT_EQ(l.sio.SioRxQue(0), sio::kSystemError);
    EXPECT_FALSE(l.sio.isOpen(0));
    EXPECT_FALSE(l.line->open);
    // Once the device has failed, code 120 gives the system's error text instead of the not-open
    // message.
    EXPECT_EQ(l.sio.SioWinError(120), "Input/output error");
    // The next session's first step opens it again, with its line settings.
    l.sio.SioRxClear(0);
    EXPECT_FALSE(l.sio.isOpen(0));  // still gone
    l.line->failed = false;
    // Zeroing the line's fields proves that the values checked below come from the reopen, not the
    // first session. RTS, never set, stays off.
    l.line->baud = l.line->stopBits = l.line->dataBits = 0;
    l.sio.SioRxClear(0);
    EXPECT_TRUE(l.sio.isOpen(0));
    EXPECT_EQ(l.line->baud, 19200);
    EXPECT_EQ(l.line->dataBits, 8);
    EXPECT_EQ(l.line->stopBits, 1);
    EXPECT_TRUE(l.line->dtr);
    EXPECT_TRUE(l.line->hardwareFlow);
    EXPECT_FALSE(l.line->rts);
}

}  // namespace
