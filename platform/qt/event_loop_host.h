#pragma once
// The host of a Qt program: waits run a nested event loop woken by a timer, so
// that windows repaint and take clicks during a session without a busy spin.
// Messages go to the standard error stream; subclasses show them in windows.

#include "platform/host.h"

class EventLoopHost : public Host {
public:
    void pauseMicroseconds(int64_t duration) override;
    // Processes the pending events, then blocks on the device until input
    // arrives or the time has passed.
    void waitForInput(int descriptor, int64_t duration) override;
    int64_t monotonicMicroseconds() override;
    LocalDateTime localNow() override;
    void beep() override {}
    void messageBox(const std::string& text) override;
    void titledMessageBox(const std::string& text, const std::string& title) override;
    void criticalMessageBox(const std::string& text, const std::string& title) override;
    // Nobody to ask: the text goes to the standard error stream and the answer is Yes.
    bool yesNoBox(const std::string& text, const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
};
