#pragma once
// The host of a program without windows (varoctl): a wait blocks in one system
// call on the device, the wake-up counter and the deadline, to the
// microsecond. Before it, Qt's events are processed and the output streams
// flushed, so that a program may leave what it reports to the next wait: the
// session's bytes have gone to the device by then. No event loop runs while it
// waits, so no library's notifier takes bytes one by one as they come.

#include "platform/qt/event_loop_host.h"

class HeadlessHost : public EventLoopHost {
public:
    void pauseMicroseconds(int64_t duration) override;
    void waitUntil(int64_t deadline) override { waitForInput(deadline, -1); }
    void waitForInput(int64_t deadline, int descriptor) override;
};
