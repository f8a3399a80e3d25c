#pragma once
// A host on a virtual clock: a pause moves the clock on at once, so that a wait
// of seconds costs microseconds. Message boxes are recorded, input boxes answered
// from a script. Things that happen "meanwhile" (a peer's answer arriving) are
// scheduled at a virtual time and run when a pause reaches it.

#include "platform/host.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

class VirtualHost : public Host {
public:
    void pauseMicroseconds(int64_t duration) override;
    // Runs the actions that fall due before the deadline; one that calls
    // wakeWaits ends the wait at its time.
    void waitUntil(int64_t deadline) override;
    // Input arrives only through scheduled actions: the wait ends after the
    // first of them that falls due before the deadline, at its time.
    void waitForInput(int64_t deadline, int descriptor) override;
    void wakeWaits() override { woken_ = true; }
    int64_t monotonicMicroseconds() override { return now_; }
    LocalDateTime localNow() override;
    void beep() override { ++beeps; }
    void messageBox(const std::string& text) override { messages.push_back(text); }
    void titledMessageBox(const std::string& text, const std::string& title) override
    {
        messages.push_back(text);
        messageTitles.push_back(title);
    }
    void criticalMessageBox(const std::string& text, const std::string& title) override
    {
        messages.push_back(text);
        messageTitles.push_back(title);
    }
    // Answered from yesNoAnswers; Yes when none is left.
    bool yesNoBox(const std::string& text, const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;

    // Runs action when the clock reaches at (at once, on the next pause, when at has passed).
    void schedule(int64_t at, std::function<void()> action);

    // The local date and time at virtual time 0.
    LocalDateTime startTime;

    int pauseCount = 0;  // number of pauses and waits, that is of event-processing rounds
    int beeps = 0;
    std::vector<std::string> messages;
    std::vector<std::string> messageTitles;  // of the boxes that have a title
    std::deque<std::optional<std::string>> inputAnswers;  // nothing: the box is cancelled
    std::vector<std::string> questions;                   // the texts of the Yes/No boxes
    std::deque<bool> yesNoAnswers;
    std::vector<std::string> inputPrompts;
    std::vector<std::string> inputTitles;
    std::vector<std::string> inputDefaults;

private:
    // Runs the first action due at or before until, and the others due at the
    // same time; false when none is due.
    bool runNextAction(int64_t until);

    int64_t now_ = 0;
    bool woken_ = false;
    std::multimap<int64_t, std::function<void()>> pending_;
};
