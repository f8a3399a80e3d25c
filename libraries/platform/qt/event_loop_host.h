#pragma once
// The host of a Qt program: waits run a nested event loop woken by a timer, by
// input on the device and by wakeWaits, so that windows repaint and take clicks
// during a session without a busy spin, and a wait costs no wake-up of its own
// however long it lasts. Messages go to the standard error stream; subclasses
// show them in windows.

#include "platform/host.h"

class EventLoopHost : public Host {
public:
    EventLoopHost();
    ~EventLoopHost() override;
    EventLoopHost(const EventLoopHost&) = delete;
    EventLoopHost& operator=(const EventLoopHost&) = delete;

    void pauseMicroseconds(int64_t duration) override;
    void waitUntil(int64_t deadline) override { waitForInput(deadline, -1); }
    void waitForInput(int64_t deadline, int descriptor) override;
    // Writes to an event counter that every wait watches.
    void wakeWaits() override;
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

protected:
    // An eventfd: readable from a wakeWaits until a wait takes it.
    int wakeDescriptor() const { return wakeDescriptor_; }

private:
    int wakeDescriptor_;
};
