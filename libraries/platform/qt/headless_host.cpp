#include "platform/qt/headless_host.h"

#include <QCoreApplication>

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace {

timespec asTimespec(int64_t microseconds)
{
    if (microseconds < 0) microseconds = 0;
    return timespec{static_cast<time_t>(microseconds / 1'000'000), static_cast<long>(microseconds % 1'000'000) * 1000};
}

}  // namespace

void HeadlessHost::pauseMicroseconds(int64_t duration)
{
    const int64_t end = monotonicMicroseconds() + duration;
    QCoreApplication::processEvents();
    for (int64_t now = monotonicMicroseconds(); now <= end; now = monotonicMicroseconds()) {
        const timespec rest = asTimespec(end - now + 1);
        nanosleep(&rest, nullptr);
    }
}

void HeadlessHost::waitForInput(int64_t deadline, int descriptor)
{
    pollfd watched[2] = {{wakeDescriptor(), POLLIN, 0}, {descriptor, POLLIN, 0}};
    const timespec rest = asTimespec(deadline - monotonicMicroseconds());
    if (ppoll(watched, descriptor >= 0 ? 2 : 1, &rest, nullptr) > 0 && watched[0].revents != 0) {
        uint64_t count = 0;
        [[maybe_unused]] ssize_t taken = read(wakeDescriptor(), &count, sizeof count);
    }
    QCoreApplication::processEvents();
}
