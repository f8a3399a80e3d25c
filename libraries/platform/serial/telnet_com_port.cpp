/*
 * Runs the client side of Telnet negotiation and the COM-PORT-OPTION as a byte-level state
 * machine. take feeds the server's bytes through state_, which survives between calls, separating
 * data from commands. Verbs go to negotiate for answers, and a finished subnegotiation goes to
 * subnegotiation, which counts answers and tracks DSR. opening is meant to be sent first: it marks
 * its options as asked, so the server's agreement is taken without being answered again.
 */
#include "platform/serial/telnet_com_port.h"

#include <cstddef>

using namespace telnet;

namespace {

// Options this client takes on its own side, and lets the server take on its side.
bool clientMay(uint8_t option)
{
    // The COM port option is one the client performs, so serverMay leaves it out and a server's
    // WILL for it is refused.
    return option == kBinary || option == kSuppressGoAhead || option == kComPort;
}
bool serverMay(uint8_t option)
{
    return option == kBinary || option == kSuppressGoAhead;
}

// Longest subnegotiation kept; the com port's are at most six bytes.
constexpr std::size_t kLongestSubnegotiation = 64;

}  // namespace

std::vector<uint8_t> TelnetComPort::opening()
{
    // Marking these options as asked lets negotiate take the server's DO or WILL as agreement and
    // send no reply.
    oursAsked_[kComPort] = oursAsked_[kBinary] = theirsAsked_[kBinary] = true;
    return {kIac, kWill, kComPort, kIac, kWill, kBinary, kIac, kDo, kBinary};
}

void TelnetComPort::appendData(uint8_t byte, std::vector<uint8_t>& wire)
{
    wire.push_back(byte);
    // A data byte of 255 travels as IAC IAC so that it is not read as the start of a command.
    if (byte == kIac) wire.push_back(kIac);
}

std::vector<uint8_t> TelnetComPort::command(uint8_t code, const std::vector<uint8_t>& value)
{
    // Value bytes go through appendData, so a 255 inside the value cannot end the frame before IAC
    // SE.
    std::vector<uint8_t> wire{kIac, kSb, kComPort, code};
    for (uint8_t byte : value) appendData(byte, wire);
    wire.insert(wire.end(), {kIac, kSe});
    return wire;
}

TelnetComPort::Agreement TelnetComPort::comPort() const
{
    if (ours_[kComPort]) return Agreement::agreed;
    // A DONT clears oursAsked_ without setting ours_, which reads as refused; before opening has
    // run it also reads as refused.
    return oursAsked_[kComPort] ? Agreement::asked : Agreement::refused;
}

void TelnetComPort::take(const std::vector<uint8_t>& wire, std::deque<uint8_t>& data, std::vector<uint8_t>& replies)
{
    for (uint8_t byte : wire) {
        switch (state_) {
        case State::data:
            if (byte == kIac)
                state_ = State::command;
            else
                data.push_back(byte);
            break;
        case State::command:
            // Every byte after IAC returns the parser to data unless it starts a negotiation or a
            // subnegotiation.
            state_ = State::data;
            if (byte == kIac) {
                data.push_back(kIac);
            } else if (byte >= kWill && byte <= kDont) {
                verb_ = byte;
                state_ = State::option;
            } else if (byte == kSb) {
                sub_.clear();
                state_ = State::subnegotiation;
            }  // NOP, GA and the other commands carry nothing for a serial line
            break;
        case State::option:
            negotiate(verb_, byte, replies);
            state_ = State::data;
            break;
        case State::subnegotiation:
            if (byte == kIac)
                state_ = State::subnegotiationIac;
            else if (sub_.size() < kLongestSubnegotiation)
                sub_.push_back(byte);
            break;
        case State::subnegotiationIac:
            state_ = State::subnegotiation;
            if (byte == kSe) {
                subnegotiation();
                state_ = State::data;
            } else if (byte == kIac && sub_.size() < kLongestSubnegotiation) {
                sub_.push_back(kIac);
            }
            break;
        }
    }
}

// Answers only what changes an option's state, so that two sides never echo
// each other's answers back and forth; refuses what this client does not do.
void TelnetComPort::negotiate(uint8_t verb, uint8_t option, std::vector<uint8_t>& replies)
{
    auto say = [&](uint8_t answer) { replies.insert(replies.end(), {kIac, answer, option}); };
    switch (verb) {
    case kDo:
        if (ours_[option]) return;
        if (!clientMay(option)) return say(kWont);
        ours_[option] = true;
        // When we asked first, the server's DO is its answer and gets no reply; an unasked DO is
        // confirmed with WILL.
        if (!oursAsked_[option]) say(kWill);
        oursAsked_[option] = false;
        return;
    case kDont:
        oursAsked_[option] = false;
        if (!ours_[option]) return;
        ours_[option] = false;
        return say(kWont);
    case kWill:
        if (theirs_[option]) return;
        if (!serverMay(option)) return say(kDont);
        theirs_[option] = true;
        if (!theirsAsked_[option]) say(kDo);
        theirsAsked_[option] = false;
        return;
    case kWont:
        theirsAsked_[option] = false;
        if (!theirs_[option]) return;
        theirs_[option] = false;
        return say(kDont);
    }
}

void TelnetComPort::subnegotiation()
{
    // Server codes are client codes plus 100, so 107 is NOTIFY-MODEMSTATE with code 7; lower codes
    // and other options are ignored.
    if (sub_.size() < 2 || sub_[0] != kComPort || sub_[1] < kServerCode) return;
    uint8_t code = sub_[1] - kServerCode;
    ++answers_[code];
    // DSR follows bit 0x20 of the modem-state byte and keeps its value when that byte is missing.
    if (code == kNotifyModemState && sub_.size() >= 3) dsr_ = (sub_[2] & kDsrState) != 0;
}
