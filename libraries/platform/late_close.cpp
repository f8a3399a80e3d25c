#include "platform/late_close.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

struct Closer {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<int> descriptors;
    bool running = false;
};

void closeQueued(Closer& closer)
{
    std::unique_lock<std::mutex> lock(closer.mutex);
    for (;;) {
        closer.wake.wait(lock, [&closer] { return !closer.descriptors.empty(); });
        const int descriptor = closer.descriptors.front();
        closer.descriptors.pop_front();
        lock.unlock();
        ::close(descriptor);
        lock.lock();
    }
}

// Made once and never destroyed: the thread still waits on it while the
// program ends, and the system closes what is left then.
Closer* startCloser()
{
    auto* closer = new Closer;
    try {
        std::thread(closeQueued, std::ref(*closer)).detach();
        closer->running = true;
    } catch (const std::system_error&) {
        // No thread to be had: every close happens at once.
    }
    return closer;
}

}  // namespace

void closeLater(int descriptor)
{
    if (descriptor < 0) return;
    static Closer* const closer = startCloser();
    if (!closer->running) {
        ::close(descriptor);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(closer->mutex);
        closer->descriptors.push_back(descriptor);
    }
    closer->wake.notify_one();
}

int removeFileFreedLater(const std::string& path)
{
    const int file = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    const int error = ::unlink(path.c_str()) == 0 ? 0 : errno;
    closeLater(file);
    return error;
}
