#pragma once
// The client's side of Telnet with the COM-PORT-OPTION (RFC 854, RFC 2217), as
// bytes: what opens the negotiation, data and commands as they travel, and the
// server's bytes taken apart into data, answers to its negotiation, and what
// it says about its serial port. No sockets here.

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace telnet {
constexpr uint8_t kIac = 255, kDont = 254, kDo = 253, kWont = 252, kWill = 251, kSb = 250, kSe = 240;
constexpr uint8_t kBinary = 0, kEcho = 1, kSuppressGoAhead = 3, kComPort = 44;

// COM-PORT-OPTION commands of the client; the server's answer or
// notification carries the code plus kServerCode.
constexpr uint8_t kSetBaudRate = 1, kSetDataSize = 2, kSetParity = 3, kSetStopSize = 4, kSetControl = 5;
constexpr uint8_t kNotifyModemState = 7;
constexpr uint8_t kServerCode = 100;
// Values of SET-CONTROL.
constexpr uint8_t kNoFlowControl = 1, kHardwareFlowControl = 3, kDtrOn = 8, kDtrOff = 9, kRtsOn = 11, kRtsOff = 12;
// The DSR bit of NOTIFY-MODEMSTATE.
constexpr uint8_t kDsrState = 0x20;
}  // namespace telnet

class TelnetComPort {
public:
    // Where the server stands on the COM-PORT-OPTION.
    enum class Agreement { asked, agreed, refused };

    // What the client says first: WILL COM-PORT-OPTION, WILL BINARY, DO BINARY.
    std::vector<uint8_t> opening();
    // One data byte as it travels: IAC is doubled.
    static void appendData(uint8_t byte, std::vector<uint8_t>& wire);
    // A COM-PORT-OPTION command with its value bytes (IAC doubled).
    static std::vector<uint8_t> command(uint8_t code, const std::vector<uint8_t>& value);

    // Takes bytes from the server: its data go to data, the client's answers
    // to its negotiation to replies. A command cut between two calls is kept.
    void take(const std::vector<uint8_t>& wire, std::deque<uint8_t>& data, std::vector<uint8_t>& replies);

    Agreement comPort() const;
    // How many answers to the command code the server has sent.
    int answers(uint8_t code) const { return answers_[code]; }
    // DSR as the server's last modem state gave it; asserted until one arrives.
    bool dsr() const { return dsr_; }

private:
    enum class State { data, command, option, subnegotiation, subnegotiationIac };

    void negotiate(uint8_t verb, uint8_t option, std::vector<uint8_t>& replies);
    void subnegotiation();

    // Per option: on our side (we WILL) or theirs (they WILL), and asked for by us.
    std::array<bool, 256> ours_{}, oursAsked_{}, theirs_{}, theirsAsked_{};
    State state_ = State::data;
    uint8_t verb_ = 0;
    std::vector<uint8_t> sub_;
    std::array<int, 256> answers_{};
    bool dsr_ = true;
};
