/*
 * Simulates a Hayes modem between the program and the simulated display. In command mode, bytes
 * are echoed and gathered into lines ended by carriage return. A line starting with AT is answered
 * OK, and ATD dials, ending in BUSY, a refusal, silence or CONNECT 9600 as HayesFaults decides.
 * Once online, bytes pass straight to the display and its replies come back until the +++ escape.
 */
#include "simulated_display/hayes_modem.h"


namespace {
constexpr int64_t kGuardTimeUs = 1'000'000;
}

HayesModem::HayesModem(std::shared_ptr<SimulatedDisplay> display, std::function<int64_t()> clockUs)
    : display_(std::move(display)), clockUs_(std::move(clockUs))
{
    // Display replies reach the program only while online; in command mode they are dropped.
    display_->send = [this](uint8_t byte) {
        if (online_ && send) send(byte);
    };
}

void HayesModem::receive(uint8_t byte)
{
    if (!powered) return;
    if (online_) {
        int64_t now = clockUs_();
        // The escape is noticed only when a later byte arrives, at least a second after the third
        // or later '+'. That byte then ends online mode and is taken as a command character, while
        // the pluses already went to the display.
        bool escaped = pluses_ >= 3 && now - lastPlusAt_ >= kGuardTimeUs;
        if (!escaped) {
            if (byte == '+') {
                ++pluses_;
                lastPlusAt_ = now;
            } else {
                pluses_ = 0;
            }
            display_->receive(byte);
            return;
        }
        online_ = false;
        pluses_ = 0;
        answer("OK");
    }
    takeCommandCharacter(byte);
}

void HayesModem::takeCommandCharacter(uint8_t byte)
{
    if (faults.silent) return;
    if (send) send(byte);  // command mode echoes what it gets
    if (byte == '\r') {
        if (!line_.empty()) perform(line_);
        line_.clear();
    } else if (byte != '\n') {
        line_ += static_cast<char>(byte);
    }
}

void HayesModem::perform(const std::string& line)
{
    commands_.push_back(line);
    std::string upper = line;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Lines not starting with AT in any case are recorded but get no answer.
    if (upper.rfind("AT", 0) != 0) return;
    if (upper.rfind("ATD", 0) != 0) {
        answer("OK");
        return;
    }
    ++dialAttempts_;
    // The number follows ATD, ATDT or ATDP, so "ATDP555" gives "555".
    dialledNumber_ = line.substr(upper.size() > 3 && (upper[3] == 'T' || upper[3] == 'P') ? 4 : 3);
    if (faults.silentDial) return;
    // Every dial counts, including silent ones: with busyAttempts 2, the third ATD is the first
    // that can connect.
    if (dialAttempts_ <= faults.busyAttempts) {
        answer("BUSY");
    } else if (!faults.refusal.empty()) {
        answer(faults.refusal);
    } else {
        answer("CONNECT 9600");
        online_ = true;
    }
}

void HayesModem::answer(const std::string& word)
{
    if (!send) return;
    // Each result code is framed by CR LF on both sides.
    for (char c : "\r\n" + word + "\r\n") send(static_cast<uint8_t>(c));
}
