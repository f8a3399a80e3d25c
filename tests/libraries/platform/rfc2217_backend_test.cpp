// The rfc2217:// backend against a scripted device server on the loopback
// address: the bytes of the negotiation and of every command, IAC both ways,
// the modem state, the order of a speed switch, a server that never answers,
// and the address checks both TCP backends share.

#include "platform/qt/device_opener.h"
#include "platform/serial/rfc2217_backend.h"
#include "platform/serial/serial_library.h"
#include "tests/libraries/platform/loopback_rig.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/ioctl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What ser2net says first (measured): WILL SGA, DO SGA, WILL ECHO, DONT ECHO,
// DO BINARY, WILL BINARY, DO COM-PORT-OPTION.
const Bytes kSer2netGreeting{0xFF, 0xFB, 0x03, 0xFF, 0xFD, 0x03, 0xFF, 0xFB, 0x01, 0xFF, 0xFE, 0x01,
                             0xFF, 0xFD, 0x00, 0xFF, 0xFB, 0x00, 0xFF, 0xFD, 0x2C};
// The client's first words: WILL COM-PORT-OPTION, WILL BINARY, DO BINARY.
const Bytes kClientOpening{0xFF, 0xFB, 0x2C, 0xFF, 0xFB, 0x00, 0xFF, 0xFD, 0x00};
// Its answers to ser2net's greeting: DO SGA, WILL SGA, DONT ECHO.
const Bytes kAnswersToSer2net{0xFF, 0xFD, 0x03, 0xFF, 0xFB, 0x03, 0xFF, 0xFE, 0x01};

// A COM-PORT-OPTION subnegotiation with its (unescaped) value.
Bytes comPort(uint8_t code, const Bytes& value)
{
    return Bytes{0xFF, 0xFA, 0x2C, code} + value + Bytes{0xFF, 0xF0};
}

constexpr int kAnswerTimeoutMs = 300;

// A device server in its own thread for one client: greets it, keeps every
// byte it sends and, when told to, answers each change of line speed or data
// format 10 ms later (so that a client that does not wait for the answer shows
// it). SET-CONTROL is never answered, as ser2net serving a pseudo-terminal.
class ScriptedServer {
public:
    ScriptedServer(Bytes greeting, bool answersLineSettings)
        : greeting_(std::move(greeting)), answers_(answersLineSettings), thread_([this] { serve(); })
    {
    }
    ~ScriptedServer()
    {
        stop_ = true;
        thread_.join();
        if (client_ >= 0) close(client_);
    }

    std::string address() const { return "127.0.0.1:" + std::to_string(listener_.port); }

    // The next count bytes from the client, waiting at most two seconds for them.
    Bytes next(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(2), [&] { return received_.size() >= taken_ + count; });
        size_t end = std::min(received_.size(), taken_ + count);
        Bytes bytes(received_.begin() + static_cast<long>(taken_), received_.begin() + static_cast<long>(end));
        taken_ = end;
        return bytes;
    }
    // How many bytes had come (read or not) when the last answer went out.
    size_t receivedAtLastAnswer()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return receivedAtAnswer_;
    }
    void send(const Bytes& bytes) { ASSERT_EQ(write(client_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }

private:
    void serve()
    {
        while (!stop_ && client_ < 0) {
            pollfd p{listener_.fd, POLLIN, 0};
            if (poll(&p, 1, 50) == 1) client_ = accept(listener_.fd, nullptr, nullptr);
        }
        if (client_ < 0) return;
        if (!greeting_.empty()) send(greeting_);
        while (!stop_) {
            pollfd p{client_, POLLIN, 0};
            if (poll(&p, 1, 50) != 1) continue;
            uint8_t buffer[256];
            ssize_t n = read(client_, buffer, sizeof buffer);
            if (n <= 0) return;
            for (ssize_t i = 0; i < n; ++i) take(buffer[i]);
        }
    }
    void take(uint8_t byte)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            received_.push_back(byte);
        }
        changed_.notify_all();
        if (afterIac_) {
            afterIac_ = false;
            if (byte == 0xFA) inSub_ = true, sub_.clear();
            if (byte == 0xFF && inSub_) sub_.push_back(byte);
            if (byte == 0xF0 && inSub_) inSub_ = false, answer();
        } else if (byte == 0xFF) {
            afterIac_ = true;
        } else if (inSub_) {
            sub_.push_back(byte);
        }
    }
    void answer()
    {
        bool lineSetting = sub_.size() >= 2 && sub_[0] == 0x2C && sub_[1] >= 1 && sub_[1] <= 4;
        if (!answers_ || !lineSetting) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        int unread = 0;
        ioctl(client_, FIONREAD, &unread);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            receivedAtAnswer_ = received_.size() + static_cast<size_t>(unread);
        }
        send(comPort(sub_[1] + 100, Bytes(sub_.begin() + 2, sub_.end())));
    }

    Listener listener_;
    Bytes greeting_;
    bool answers_;
    std::atomic<bool> stop_{false};
    std::atomic<int> client_{-1};
    std::mutex mutex_;
    std::condition_variable changed_;
    Bytes received_;
    size_t taken_ = 0, receivedAtAnswer_ = 0;
    bool afterIac_ = false, inSub_ = false;
    Bytes sub_;
    std::thread thread_;  // last: starts once everything else is in place
};

// COM1 of a library reaching server, opened; the opening and the answers to
// ser2net's greeting already taken from the server's bytes.
struct Client {
    ScriptedServer server;
    SerialLibrary sio{[](const std::string& device) { return openRfc2217Backend(device, 1000, kAnswerTimeoutMs); }};
    explicit Client(bool answersLineSettings = true, const Bytes& moreGreeting = {})
        : server(kSer2netGreeting + moreGreeting, answersLineSettings)
    {
        sio.setDevice(0, "rfc2217://" + server.address());
        EXPECT_EQ(sio.SioReset(0, 4096, 1024), 0) << sio.SioWinError(120);
        EXPECT_EQ(server.next(18), kClientOpening + kAnswersToSer2net);
    }
};

TEST(Rfc2217Backend, NegotiatesTheComPortAndRefusesOtherOptions)
{
    // DO TERMINAL-TYPE and WILL STATUS are refused; nothing else is answered.
    Client client(true, {0xFF, 0xFD, 0x18, 0xFF, 0xFB, 0x05});
    EXPECT_EQ(client.server.next(6), (Bytes{0xFF, 0xFC, 0x18, 0xFF, 0xFE, 0x05}));
    // Asked again for what is agreed, the client stays silent: its next byte is data.
    client.server.send({0xFF, 0xFD, 0x03, 0xFF, 0xFB, 0x00, 0xFF, 0xFD, 0x2C, 0xFF, 0xF1, 'x'});
    EXPECT_EQ(waitForBytes(client.sio, 0, 1), 1);
    EXPECT_EQ(client.sio.SioGetc(0), 'x');
    client.sio.SioPutc(0, 'S');
    client.sio.sendHeld(0);
    EXPECT_EQ(client.server.next(1), Bytes{'S'});
    // No modem state has come yet: DSR counts as asserted.
    EXPECT_GT(client.sio.SioDSR(0), 0);
}

TEST(Rfc2217Backend, LineSettingsTravelAsComPortCommands)
{
    Client client;
    const std::vector<std::pair<int, Bytes>> speeds{
        {0, {0, 0, 0x01, 0x2C}}, {1, {0, 0, 0x02, 0x58}}, {2, {0, 0, 0x04, 0xB0}}, {3, {0, 0, 0x09, 0x60}},
        {4, {0, 0, 0x12, 0xC0}}, {5, {0, 0, 0x25, 0x80}}, {6, {0, 0, 0x4B, 0x00}}, {7, {0, 0, 0x96, 0x00}}};
    for (const auto& [code, value] : speeds) {
        EXPECT_EQ(client.sio.SioBaud(0, code), 0);
        EXPECT_EQ(client.server.next(10), comPort(1, value)) << "speed code " << code;
    }

    // Data size, parity (none 1, odd 2, even 3, mark 4, space 5) and stop bits.
    EXPECT_EQ(client.sio.SioParms(0, 0, 1, 8), 0);
    EXPECT_EQ(client.server.next(21), comPort(2, {8}) + comPort(3, {1}) + comPort(4, {1}));
    EXPECT_EQ(client.sio.SioParms(0, 2, 2, 7), 0);
    EXPECT_EQ(client.server.next(21), comPort(2, {7}) + comPort(3, {3}) + comPort(4, {2}));
    EXPECT_EQ(client.sio.SioParms(0, 4, 1, 5), 0);
    EXPECT_EQ(client.server.next(21), comPort(2, {5}) + comPort(3, {5}) + comPort(4, {1}));

    // DTR, RTS and flow control: SET-CONTROL, never answered and never waited for.
    client.sio.SioDTR(0, 'S');
    client.sio.SioDTR(0, 'C');
    client.sio.SioRTS(0, 'S');
    client.sio.SioRTS(0, 'C');
    client.sio.SioFlow(0, 'H');
    client.sio.SioFlow(0, 'N');
    EXPECT_EQ(client.server.next(42), comPort(5, {8}) + comPort(5, {9}) + comPort(5, {11}) + comPort(5, {12}) +
                                          comPort(5, {3}) + comPort(5, {1}));
}

TEST(Rfc2217Backend, SpeedSwitchGoesBetweenTheSpeedByteAndTheMark)
{
    Client client;
    client.sio.SioPutc(0, 0);  // the speed byte of 19200 baud
    for (int i = 0; i < 100 && client.sio.SioTxQue(0) > 0; ++i) usleep(1000);
    EXPECT_EQ(client.sio.SioTxQue(0), 0);
    client.sio.SioBaud(0, 6);
    client.sio.SioPutc(0, 27);
    client.sio.sendHeld(0);
    EXPECT_EQ(client.server.next(12), Bytes{0} + comPort(1, {0, 0, 0x4B, 0x00}) + Bytes{27});
    // The mark left only after the server had answered the new speed.
    EXPECT_EQ(client.server.receivedAtLastAnswer(), 18u + 11u);
}

TEST(Rfc2217Backend, ServerThatNeverAnswersIsWaitedForOnce)
{
    Client client(false);
    auto start = std::chrono::steady_clock::now();
    for (int code = 0; code < 8; ++code) client.sio.SioBaud(0, code);
    client.sio.SioParms(0, 0, 1, 8);
    client.sio.SioPutc(0, 'S');
    client.sio.sendHeld(0);
    auto elapsed = std::chrono::steady_clock::now() - start;
    // One wait of kAnswerTimeoutMs, not one for each of the 11 commands.
    EXPECT_LT(elapsed, std::chrono::milliseconds(4 * kAnswerTimeoutMs));
    Bytes expected = comPort(1, {0, 0, 0x01, 0x2C});
    EXPECT_EQ(client.server.next(expected.size()), expected);
    client.server.next(7 * 10 + 21);
    EXPECT_EQ(client.server.next(1), Bytes{'S'});
}

TEST(Rfc2217Backend, DataBytesAndModemStateBothWays)
{
    Client client;
    // 255 goes out doubled (the modem mark is data).
    // Held until the program waits, then sent in one piece.
    for (int byte : {int{'A'}, 0xFF, int{'B'}}) client.sio.SioPutc(0, byte);
    client.sio.sendHeld(0);
    EXPECT_EQ(client.server.next(4), (Bytes{'A', 0xFF, 0xFF, 'B'}));

    // A doubled 255 comes in as one, also when the two halves arrive apart.
    client.server.send({'S', 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(waitForBytes(client.sio, 0, 2), 2);
    client.server.send({0xFF, 6});
    EXPECT_EQ(waitForBytes(client.sio, 0, 4), 4);
    for (int byte : {int{'S'}, 0xFF, 0xFF, 6}) EXPECT_EQ(client.sio.SioGetc(0), byte);

    // A modem state amid data: the data stay whole, DSR follows the state.
    client.server.send(Bytes{'1'} + comPort(107, {0x10}) + Bytes{'2'});
    EXPECT_EQ(waitForBytes(client.sio, 0, 2), 2);
    EXPECT_EQ(client.sio.SioGetc(0), '1');
    EXPECT_EQ(client.sio.SioGetc(0), '2');
    EXPECT_EQ(client.sio.SioDSR(0), 0);
    client.server.send(comPort(107, {0x30}));
    bool asserted = false;
    for (int i = 0; i < 100 && !(asserted = client.sio.SioDSR(0) > 0); ++i) usleep(10000);
    EXPECT_TRUE(asserted);
    EXPECT_EQ(client.sio.SioRxQue(0), 0);
}

TEST(Rfc2217Backend, ServersWithoutTheComPortAreRefused)
{
    struct Case {
        Bytes greeting;
        std::string text;
    };
    const Case cases[] = {
        {{0xFF, 0xFE, 0x2C}, "The server refuses RFC 2217 (COM-PORT-OPTION): "},
        {{}, "No Telnet answer (a raw TCP port? use socket://): "},
    };
    for (const Case& c : cases) {
        ScriptedServer server(c.greeting, true);
        SerialLibrary sio([](const std::string& device) { return openRfc2217Backend(device, 1000, kAnswerTimeoutMs); });
        sio.setDevice(0, "rfc2217://" + server.address());
        EXPECT_EQ(sio.SioReset(0, 4096, 1024), sio::kSystemError);
        EXPECT_EQ(sio.SioWinError(120), c.text + server.address());
        EXPECT_FALSE(sio.isOpen(0));
    }
}

TEST(DeviceAddress, MalformedAddressesAndPortNumbersAreRefused)
{
    const std::pair<std::string, std::string> cases[] = {
        {"socket://127.0.0.1:99999", "Port number not 1 to 65535: socket://127.0.0.1:99999"},
        {"rfc2217://127.0.0.1:99999", "Port number not 1 to 65535: rfc2217://127.0.0.1:99999"},
        {"socket://127.0.0.1:0", "Port number not 1 to 65535: socket://127.0.0.1:0"},
        {"rfc2217://127.0.0.1:65536", "Port number not 1 to 65535: rfc2217://127.0.0.1:65536"},
        {"socket://127.0.0.1:-1", "Port number not 1 to 65535: socket://127.0.0.1:-1"},
        {"rfc2217://127.0.0.1:4001x", "Port number not 1 to 65535: rfc2217://127.0.0.1:4001x"},
        {"rfc2217://127.0.0.1", "No port number (HOST:PORT): rfc2217://127.0.0.1"},
        {"socket://127.0.0.1:", "No port number (HOST:PORT): socket://127.0.0.1:"},
        {"rfc2217://:4001", "No host name (HOST:PORT): rfc2217://:4001"},
        {"socket://[]:4001", "No host name (HOST:PORT): socket://[]:4001"},
    };
    SerialLibrary sio(makeDeviceOpener());
    for (const auto& [device, text] : cases) {
        sio.setDevice(2, device);
        EXPECT_EQ(sio.SioReset(2, 4096, 1024), sio::kSystemError) << device;
        EXPECT_EQ(sio.SioWinError(120), text);
    }
}

}  // namespace
