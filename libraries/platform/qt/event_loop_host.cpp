#include "platform/qt/event_loop_host.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <optional>

EventLoopHost::EventLoopHost() : wakeDescriptor_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

EventLoopHost::~EventLoopHost()
{
    if (wakeDescriptor_ >= 0) close(wakeDescriptor_);
}

void EventLoopHost::pauseMicroseconds(int64_t duration)
{
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    do {
        int64_t remaining = duration - elapsed.nsecsElapsed() / 1000;
        // Round up to whole milliseconds: a pause never ends early.
        timer.start(static_cast<int>(remaining > 0 ? (remaining + 999) / 1000 : 0));
        loop.exec();
    } while (elapsed.nsecsElapsed() / 1000 <= duration);
}

void EventLoopHost::waitForInput(int64_t deadline, int descriptor)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    const int64_t remaining = deadline - monotonicMicroseconds();
    // Whole milliseconds, rounded up: a wait never ends early for lack of input.
    timer.start(static_cast<int>(remaining > 0 ? std::min<int64_t>((remaining + 999) / 1000, INT_MAX) : 0));

    std::optional<QSocketNotifier> wake;
    if (wakeDescriptor_ >= 0) {
        wake.emplace(wakeDescriptor_, QSocketNotifier::Read);
        QObject::connect(&*wake, &QSocketNotifier::activated, &loop, [this, &loop] {
            uint64_t count = 0;
            [[maybe_unused]] ssize_t taken = read(wakeDescriptor_, &count, sizeof count);
            loop.quit();
        });
    }
    // A copy of the descriptor: event dispatchers keep one notifier per
    // descriptor, and another part of the program may watch the original in
    // the same event loop.
    const int watched = descriptor >= 0 ? fcntl(descriptor, F_DUPFD_CLOEXEC, 0) : -1;
    std::optional<QSocketNotifier> input;
    if (watched >= 0) {
        input.emplace(watched, QSocketNotifier::Read);
        QObject::connect(&*input, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    }
    loop.exec();
    input.reset();
    if (watched >= 0) close(watched);
}

void EventLoopHost::wakeWaits()
{
    const int savedErrno = errno;  // a signal handler may call this
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t written = write(wakeDescriptor_, &one, sizeof one);
    errno = savedErrno;
}

int64_t EventLoopHost::monotonicMicroseconds()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed() / 1000;
}

LocalDateTime EventLoopHost::localNow()
{
    // The time zone is read once: localtime_r, unlike Qt's clock, does not look
    // at /etc/localtime again on every call (the window asks once a second).
    [[maybe_unused]] static const bool zoneRead = [] {
        tzset();
        return true;
    }();
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    LocalDateTime result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    result.dayOfWeek = local.tm_wday == 0 ? 7 : local.tm_wday;
    return result;
}

void EventLoopHost::messageBox(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

void EventLoopHost::titledMessageBox(const std::string& text, const std::string& title)
{
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

bool EventLoopHost::yesNoBox(const std::string& text, const std::string& title)
{
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    return true;
}

void EventLoopHost::criticalMessageBox(const std::string& text, const std::string& title)
{
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

std::optional<std::string> EventLoopHost::inputBox(const std::string&, const std::string&, const std::string&)
{
    return std::nullopt;
}
