#include "platform/serial/rfc2217_backend.h"

#include "platform/serial/serial_library.h"
#include "platform/serial/tcp_backend.h"
#include "platform/serial/telnet_com_port.h"

#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class Rfc2217Backend : public TcpBackend {
public:
    Rfc2217Backend(std::unique_ptr<TcpLink> link, int answerTimeoutMs)
        : TcpBackend(std::move(link)), answerTimeout_(answerTimeoutMs)
    {
    }

    // Asks for the COM-PORT-OPTION and waits for the server's word on it;
    // false, with the reason as the error text, when it does not agree.
    bool negotiate(const std::string& address)
    {
        if (!link_->send(telnet_.opening())) return false;
        waitFor([this] { return telnet_.comPort() != TelnetComPort::Agreement::asked; });
        if (telnet_.comPort() == TelnetComPort::Agreement::agreed) return true;
        if (!link_->errorText().empty()) return false;  // the connection's own text
        refusal_ = telnet_.comPort() == TelnetComPort::Agreement::refused
                       ? "The server refuses RFC 2217 (COM-PORT-OPTION): " + address
                       : "No Telnet answer (a raw TCP port? use socket://): " + address;
        return false;
    }

    void setBaudRate(int baud) override
    {
        auto value = static_cast<uint32_t>(baud);
        setLine(telnet::kSetBaudRate, {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                                       static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)});
    }
    // Parity 0 to 4 (none, odd, even, mark, space) is 1 to 5 on the wire.
    void setLineFormat(int parity, int stopBits, int dataBits) override
    {
        setLine(telnet::kSetDataSize, {static_cast<uint8_t>(dataBits)});
        setLine(telnet::kSetParity, {static_cast<uint8_t>(parity + 1)});
        setLine(telnet::kSetStopSize, {static_cast<uint8_t>(stopBits)});
    }
    void setDtr(bool raised) override { control(raised ? telnet::kDtrOn : telnet::kDtrOff); }
    void setRts(bool raised) override { control(raised ? telnet::kRtsOn : telnet::kRtsOff); }
    void setHardwareFlow(bool on) override { control(on ? telnet::kHardwareFlowControl : telnet::kNoFlowControl); }
    bool dsr() override
    {
        receive();
        return telnet_.dsr();
    }

    bool write(uint8_t byte) override
    {
        std::vector<uint8_t> wire;
        TelnetComPort::appendData(byte, wire);
        return link_->hold(wire);
    }
    // What waits for the socket stays: it may hold a command, and a Telnet
    // stream cut inside one would turn the data after it into garbage.
    void clearQueuedForSending() override { link_->flush(); }
    std::string errorText() const override { return refusal_.empty() ? link_->errorText() : refusal_; }

private:
    // Takes what the server sent and answers its negotiation; false when it
    // went away. Queued output is counted as it travels, doubled IAC and
    // commands included: 0 once the server has taken everything.
    bool receive() override
    {
        std::vector<uint8_t> arrived, replies;
        bool working = link_->receive(arrived);
        telnet_.take(arrived, received_, replies);
        if (!replies.empty()) working = link_->send(replies) && working;
        return working;
    }

    // Waits, at most the answer time-out, until done() holds; false when it did not.
    template <typename Done>
    bool waitFor(Done done)
    {
        Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(answerTimeout_);
        while (!done()) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || !link_->waitForInput(static_cast<int>(left)) || !receive()) return false;
        }
        return true;
    }

    // A change of speed or data format applies to the bytes after it: the
    // server's answer is awaited so that they go out with it.
    void setLine(uint8_t code, const std::vector<uint8_t>& value)
    {
        int answered = telnet_.answers(code);
        if (!link_->send(TelnetComPort::command(code, value)) || !serverAnswers_) return;
        serverAnswers_ = waitFor([&] { return telnet_.answers(code) > answered; });
    }
    // Modem lines and flow control: servers without such lines do not answer.
    void control(uint8_t value) { link_->send(TelnetComPort::command(telnet::kSetControl, {value})); }

    int answerTimeout_;
    TelnetComPort telnet_;
    bool serverAnswers_ = true;
    std::string refusal_;
};

}  // namespace

OpenResult openRfc2217Backend(const std::string& device, int connectTimeoutMs, int answerTimeoutMs)
{
    TcpConnectResult connection = connectTcpLink(device, kRfc2217Scheme, connectTimeoutMs);
    if (!connection.link) return std::move(connection.failure);
    auto backend = std::make_unique<Rfc2217Backend>(std::move(connection.link), answerTimeoutMs);
    OpenResult result;
    if (!backend->negotiate(device.substr(std::string(kRfc2217Scheme).size()))) {
        result.code = sio::kSystemError;
        result.errorText = backend->errorText();
        return result;
    }
    result.backend = std::move(backend);
    return result;
}
