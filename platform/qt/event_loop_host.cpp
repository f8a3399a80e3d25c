/*
 * Serves a Qt program that has no windows of its own: pauses run a nested QEventLoop that a
 * single-shot timer quits, input waits poll the device descriptor, times come from QElapsedTimer
 * and QDateTime, and every message is printed to standard error.
 */
#include "platform/qt/event_loop_host.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <poll.h>

#include <cerrno>
#include <cstdio>

void EventLoopHost::pauseMicroseconds(int64_t duration)
{
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The timer may fire before the time has passed, so the loop starts it again with what
    // remains; example: 1500 microseconds asks for 2 ms.
    do {
        int64_t remaining = duration - elapsed.nsecsElapsed() / 1000;
        // Round up to whole milliseconds: a pause never ends early.
        timer.start(static_cast<int>(remaining > 0 ? (remaining + 999) / 1000 : 0));
        loop.exec();
    } while (elapsed.nsecsElapsed() / 1000 <= duration);
}

void EventLoopHost::waitForInput(int descriptor, int64_t duration)
{
    if (descriptor < 0) {
        pauseMicroseconds(duration);
        return;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    // Pending events run once here; while poll blocks, no events are handled.
    QCoreApplication::processEvents();
    for (;;) {
        int64_t remaining = duration - elapsed.nsecsElapsed() / 1000;
        if (remaining < 0) return;
        pollfd input{descriptor, POLLIN, 0};
        int ready = poll(&input, 1, static_cast<int>((remaining + 999) / 1000));
        // Input, or a poll failure other than an interrupted call, ends the wait; a timeout or
        // EINTR goes round again with the time that is left.
        if (ready != 0 && !(ready < 0 && errno == EINTR)) return;
    }
}

int64_t EventLoopHost::monotonicMicroseconds()
{
    // The clock starts on the first call, so times count from then and only differences between
    // them mean anything.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed() / 1000;
}

LocalDateTime EventLoopHost::localNow()
{
    QDateTime now = QDateTime::currentDateTime();
    LocalDateTime result;
    result.year = now.date().year();
    result.month = now.date().month();
    result.day = now.date().day();
    result.hour = now.time().hour();
    result.minute = now.time().minute();
    result.second = now.time().second();
    // Qt numbers the days 1 for Monday to 7 for Sunday.
    result.dayOfWeek = now.date().dayOfWeek();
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
    // No answer can be asked for, so the box reports none.
    return std::nullopt;
}
