#pragma once
// What the core needs from the program around it: waiting while the windows stay
// responsive, the clocks, the beep and the message and input boxes.

#include <cstdint>
#include <optional>
#include <string>

struct LocalDateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 6;  // 1 Monday .. 7 Sunday
};

class Host {
public:
    virtual ~Host() = default;

    // Lets the program process its pending events at least once, and returns
    // only when more than the given time has passed on the monotonic clock.
    virtual void pauseMicroseconds(int64_t duration) = 0;

    // Waits until the monotonic clock reaches deadline or wakeWaits is called,
    // letting the program process its events meanwhile, at least once.
    virtual void waitUntil(int64_t deadline) = 0;

    // Like waitUntil, but input ends the wait too: input to read on the file
    // descriptor (a serial device), or with -1 the input of a device without
    // one. It may also end earlier for another reason: the caller looks again at
    // what it waits for.
    virtual void waitForInput(int64_t deadline, int descriptor) = 0;

    // Ends the wait in progress at once, or else the next one to start. Safe to
    // call from a signal handler.
    virtual void wakeWaits() = 0;

    // A clock that only moves forward, in microseconds from an arbitrary start.
    virtual int64_t monotonicMicroseconds() = 0;

    // The local time of day and date.
    virtual LocalDateTime localNow() = 0;

    virtual void beep() = 0;

    // A message box with an OK button and no title.
    virtual void messageBox(const std::string& text) = 0;

    // A message box with a title and an OK button.
    virtual void titledMessageBox(const std::string& text, const std::string& title) = 0;

    // A message box with a title and the critical-error icon.
    virtual void criticalMessageBox(const std::string& text, const std::string& title) = 0;

    // A question with a title and the buttons Yes and No; true for Yes.
    virtual bool yesNoBox(const std::string& text, const std::string& title) = 0;

    // An input box; nothing when it was cancelled.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
};
