#include "platform/qt/headless_host.h"

#include <QCoreApplication>

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace {

timespec asTimespec(int64_t microseconds)
{
    if (microseconds < 0) microseconds = 0;
    return timespec{static_cast<time_t>(microseconds / 1'000'000), static_cast<long>(microseconds % 1'000'000) * 1000};
}

// What can wait is done before a wait rather than after it: Qt's events, and
// what the program has written to its output streams (a report of the block
// just answered), so that the session goes straight on once the wait ends.
void doBeforeWaiting()
{
    QCoreApplication::processEvents();
    std::fflush(nullptr);
}

}  // namespace

void HeadlessHost::pauseMicroseconds(int64_t duration)
{
    const int64_t end = monotonicMicroseconds() + duration;
    doBeforeWaiting();
    for (int64_t now = monotonicMicroseconds(); now <= end; now = monotonicMicroseconds()) {
        const timespec rest = asTimespec(end - now + 1);
        nanosleep(&rest, nullptr);
    }
}

void HeadlessHost::waitForInput(int64_t deadline, int descriptor)
{
    doBeforeWaiting();
    pollfd watched[2] = {{wakeDescriptor(), POLLIN, 0}, {descriptor, POLLIN, 0}};
    const timespec rest = asTimespec(deadline - monotonicMicroseconds());
    const int ready = ppoll(watched, descriptor >= 0 ? 2 : 1, &rest, nullptr);
    if (ready > 0 && watched[0].revents != 0) {
        uint64_t count = 0;
        [[maybe_unused]] ssize_t taken = read(wakeDescriptor(), &count, sizeof count);
    }
    // Input is taken at once; the events that came meanwhile run before the
    // next wait. A wait that ran its time runs them now (a timer due in it).
    if (ready <= 0 || watched[0].revents != 0) QCoreApplication::processEvents();
}
