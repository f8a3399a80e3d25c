#pragma once
// One session with a sign, run in its folder as varoctl runs it: Config.ini
// read, the port opened, the text pages of a range sent (the time settings and
// graphic pages left at home), a function list entry, or the clock set. The
// session blocks until it ends, so it runs on its device's own thread; stop()
// from any thread ends it within a second.

#include "sign_gateway/request_payload.h"

#include <atomic>
#include <mutex>
#include <string>

class Host;

struct TransferOrder {
    enum class Kind { pages, command, time };
    std::string folder;
    Kind kind = Kind::pages;
    int firstPage = 0, lastPage = 0;  // pages: the text pages sent
    CommandRequest command;
};

struct TransferOutcome {
    bool done = false;  // completed, perhaps with errors
    int errors = 0;
    std::string reason;     // why it failed or ended early; the failed blocks
    bool signLost = false;  // the port did not open or the sign stopped answering
    double seconds = 0;
};

// The way to end a running session from another thread.
class TransferStop {
public:
    void stop();
    bool stopped() const;
    void attach(std::atomic<bool>* cancel, Host* host);

private:
    mutable std::mutex mutex_;
    bool stopped_ = false;
    std::atomic<bool>* cancel_ = nullptr;
    Host* host_ = nullptr;
};

TransferOutcome runTransfer(const TransferOrder& order, TransferStop& stop);
