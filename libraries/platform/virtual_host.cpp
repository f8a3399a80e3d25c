/*
 * Runs a simulated clock: pending_ holds actions keyed by their time in microseconds. Each pause
 * or wait advances now_ by running due actions in order up to its deadline, and counts itself in
 * pauseCount. The dialog calls record their texts and return queued answers.
 */
#include "platform/virtual_host.h"

#include <ctime>

void VirtualHost::pauseMicroseconds(int64_t duration)
{
    ++pauseCount;
    // A negative duration counts as zero, so time never goes back.
    int64_t until = now_ + (duration > 0 ? duration : 0);
    // Runs every action due by until, including ones that earlier actions schedule within that
    // span.
    while (runNextAction(until)) {
    }
    now_ = until;
}

void VirtualHost::waitUntil(int64_t deadline)
{
    ++pauseCount;
    // Stops early once an action sets woken_, leaving now_ at that action's time; woken_ is
    // cleared for the next wait.
    while (!woken_ && runNextAction(deadline)) {
    }
    if (!woken_ && deadline > now_) now_ = deadline;
    woken_ = false;
}

void VirtualHost::waitForInput(int64_t deadline, int)
{
    ++pauseCount;
    // Runs at most one batch of due actions, as arriving input would end the wait; if none is due
    // by deadline, time jumps to it.
    if (!woken_ && !runNextAction(deadline) && deadline > now_) now_ = deadline;
    woken_ = false;
}

bool VirtualHost::runNextAction(int64_t until)
{
    if (pending_.empty() || pending_.begin()->first > until) return false;
    // Jumps to the earliest action's time, then runs everything due at that instant, including
    // actions added for now_ or earlier.
    if (pending_.begin()->first > now_) now_ = pending_.begin()->first;
    while (!pending_.empty() && pending_.begin()->first <= now_) {
        auto next = pending_.begin();
        // The action is taken out and erased before it runs, so it can schedule more without
        // disturbing the loop.
        auto action = std::move(next->second);
        pending_.erase(next);
        action();
    }
    return true;
}

void VirtualHost::schedule(int64_t at, std::function<void()> action)
{
    pending_.emplace(at, std::move(action));
}

LocalDateTime VirtualHost::localNow()
{
    std::tm t{};
    t.tm_year = startTime.year - 1900;
    t.tm_mon = startTime.month - 1;
    t.tm_mday = startTime.day;
    t.tm_hour = startTime.hour;
    t.tm_min = startTime.minute;
    // now_ is in microseconds: a start of 23:59:50 plus 15 seconds gives tm_sec 65, which timegm
    // normalises to 00:00:05 on the next day.
    t.tm_sec = startTime.second + static_cast<int>(now_ / 1000000);
    timegm(&t);  // normalises the fields
    LocalDateTime result;
    result.year = t.tm_year + 1900;
    result.month = t.tm_mon + 1;
    result.day = t.tm_mday;
    result.hour = t.tm_hour;
    result.minute = t.tm_min;
    result.second = t.tm_sec;
    // Sunday's 0 becomes 7, so days run from 1 for Monday to 7 for Sunday.
    result.dayOfWeek = t.tm_wday == 0 ? 7 : t.tm_wday;
    return result;
}

std::optional<std::string> VirtualHost::inputBox(const std::string& prompt, const std::string& title,
                                                 const std::string& defaultText)
{
    inputPrompts.push_back(prompt);
    inputTitles.push_back(title);
    inputDefaults.push_back(defaultText);
    // With no queued answer the box acts as cancelled, while yesNoBox answers yes.
    if (inputAnswers.empty()) return std::nullopt;
    auto answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

bool VirtualHost::yesNoBox(const std::string& text, const std::string& title)
{
    questions.push_back(text);
    messageTitles.push_back(title);
    if (yesNoAnswers.empty()) return true;
    bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}
