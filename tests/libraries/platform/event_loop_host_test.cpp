// The waits of the Qt programs' hosts, with windows and without: one piece
// however long, ended by the deadline, by input on a descriptor, or by
// wakeWaits, also from a signal handler. They run on the real clock, each a few
// milliseconds.

#include "platform/qt/event_loop_host.h"
#include "platform/qt/headless_host.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

constexpr int64_t kLongWait = 10'000'000;  // a wait that must not run out in a test
constexpr int64_t kPrompt = 1'000'000;     // what "at once" allows on a busy machine

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "event_loop_host_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

Host* signalledHost = nullptr;

void wakeFromSignal(int)
{
    signalledHost->wakeWaits();
}

// What another thread does after a few milliseconds.
std::thread soon(std::function<void()> action)
{
    return std::thread([action = std::move(action)] {
        usleep(10'000);
        action();
    });
}

template <typename HostType>
class QtHost : public testing::Test {
protected:
    QtHost() { application(); }
    HostType waiting;
};
using QtHosts = testing::Types<EventLoopHost, HeadlessHost>;
TYPED_TEST_SUITE(QtHost, QtHosts);

struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() { [[maybe_unused]] int rc = pipe(ends); }
    ~Pipe()
    {
        close(ends[0]);
        close(ends[1]);
    }
};

TYPED_TEST(QtHost, AWaitLastsUntilItsDeadlineAndRunsTheEvents)
{
    Host& host = this->waiting;
    bool eventRan = false;
    QTimer::singleShot(5, [&] { eventRan = true; });
    const int64_t start = host.monotonicMicroseconds();
    host.waitUntil(start + 30'000);
    EXPECT_GE(host.monotonicMicroseconds() - start, 30'000);
    EXPECT_LT(host.monotonicMicroseconds() - start, kPrompt);
    EXPECT_TRUE(eventRan);  // and the event did not end the wait
}

TYPED_TEST(QtHost, InputOnTheDescriptorEndsTheWait)
{
    Host& host = this->waiting;
    Pipe input;
    std::thread writer = soon([&] { [[maybe_unused]] ssize_t n = write(input.ends[1], "x", 1); });
    const int64_t start = host.monotonicMicroseconds();
    host.waitForInput(start + kLongWait, input.ends[0]);
    writer.join();
    EXPECT_LT(host.monotonicMicroseconds() - start, kPrompt);
    char byte = 0;
    EXPECT_EQ(read(input.ends[0], &byte, 1), 1);  // the input is left for the reader
}

TYPED_TEST(QtHost, WakeWaitsEndsTheWaitInProgressOrElseTheNextOnly)
{
    Host& host = this->waiting;
    std::thread waker = soon([&] { host.wakeWaits(); });
    int64_t start = host.monotonicMicroseconds();
    host.waitUntil(start + kLongWait);
    waker.join();
    EXPECT_LT(host.monotonicMicroseconds() - start, kPrompt);

    host.wakeWaits();
    start = host.monotonicMicroseconds();
    host.waitForInput(start + kLongWait, -1);
    EXPECT_LT(host.monotonicMicroseconds() - start, kPrompt);
    start = host.monotonicMicroseconds();
    host.waitUntil(start + 20'000);  // the wake is used up
    EXPECT_GE(host.monotonicMicroseconds() - start, 20'000);
}

TYPED_TEST(QtHost, ASignalHandlerEndsTheWait)
{
    Host& host = this->waiting;
    signalledHost = &host;
    struct sigaction action {};
    struct sigaction previous {};
    action.sa_handler = wakeFromSignal;
    sigaction(SIGUSR1, &action, &previous);
    std::thread signaller = soon([waiting = pthread_self()] { pthread_kill(waiting, SIGUSR1); });
    const int64_t start = host.monotonicMicroseconds();
    host.waitUntil(start + kLongWait);
    signaller.join();
    EXPECT_LT(host.monotonicMicroseconds() - start, kPrompt);
    sigaction(SIGUSR1, &previous, nullptr);
    signalledHost = nullptr;
}

// Escape in a window: the key's handler runs inside the wait and ends it.
TEST(EventLoopHost, AnEventThatWakesEndsTheWait)
{
    application();
    EventLoopHost host;
    QTimer::singleShot(5, [&] { host.wakeWaits(); });
    const int64_t start = host.monotonicMicroseconds();
    host.waitUntil(start + kLongWait);
    EXPECT_LT(host.monotonicMicroseconds() - start, kPrompt);
}

// What the program wrote to a buffered stream is out before the wait: a report
// left to the next wait is in its file while the session waits.
TEST(HeadlessHost, WhatWasWrittenIsOutBeforeTheWait)
{
    application();
    HeadlessHost host;
    Pipe report;
    FILE* stream = fdopen(dup(report.ends[1]), "w");
    ASSERT_NE(stream, nullptr);
    std::setvbuf(stream, nullptr, _IOFBF, BUFSIZ);
    std::fputs("block 1 OK\n", stream);
    char line[32] = {};
    // Reads what comes during the wait, then ends it.
    std::thread reader([&] {
        pollfd input{report.ends[0], POLLIN, 0};
        if (poll(&input, 1, kPrompt / 1000) == 1) {
            [[maybe_unused]] ssize_t n = read(report.ends[0], line, sizeof line - 1);
        }
        host.wakeWaits();
    });
    host.waitUntil(host.monotonicMicroseconds() + kLongWait);
    reader.join();
    EXPECT_STREQ(line, "block 1 OK\n");
    std::fclose(stream);
}

}  // namespace
