#pragma once
// A Hayes modem in front of the simulated display, as the display's end of a
// telephone line looks from the program: AT commands in command mode, "OK"
// and "CONNECT" as words; after CONNECT every byte goes to the display and
// back, until "+++" followed by a second of silence returns to command mode.

#include "simulated_display/simulated_display.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Misbehaviours of the line for tests.
struct HayesFaults {
    int busyAttempts = 0;     // the first dial attempts find the line busy
    // every dial attempt after the busy ones ends with this result code
    // ("NO CARRIER", "NO DIALTONE", "ERROR") instead of connecting
    std::string refusal;
    bool silentDial = false;  // a dial attempt gets no answer at all
    bool silent = false;      // the modem answers no command
};

class HayesModem {
public:
    // clockUs: a clock that only moves forward, for the escape's guard time.
    HayesModem(std::shared_ptr<SimulatedDisplay> display, std::function<int64_t()> clockUs);

    void receive(uint8_t byte);         // one byte from the program
    std::function<void(uint8_t)> send;  // the modem's bytes to the program

    bool powered = true;  // DSR follows the modem's power
    HayesFaults faults;

    bool online() const { return online_; }
    const std::vector<std::string>& commands() const { return commands_; }  // every command line, as typed
    const std::string& dialledNumber() const { return dialledNumber_; }

private:
    void takeCommandCharacter(uint8_t byte);
    void perform(const std::string& line);
    void answer(const std::string& word);

    std::shared_ptr<SimulatedDisplay> display_;
    std::function<int64_t()> clockUs_;
    bool online_ = false;
    std::string line_;
    int pluses_ = 0;
    int64_t lastPlusAt_ = 0;
    int dialAttempts_ = 0;
    std::vector<std::string> commands_;
    std::string dialledNumber_;
};
