#pragma once
// One session with a sign, run in its folder as varoctl runs it: Config.ini
// read, the port opened, the text pages of a range sent (the time settings and
// graphic pages left at home), a function list entry, or the clock set. Pages
// go out from a copy of the folder's text page file with the new records in,
// kept in the state folder, and the folder's file is replaced once the sign
// has them, as text-pages replaces it (renamed at once, written to the disk
// right after without waiting for it). The session blocks until it ends, so
// it runs on its device's own thread; stop() from any thread ends it within a
// second.

#include "sign_gateway/request_payload.h"

#include "text_pages/page_layout.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>

class Host;

struct TransferOrder {
    enum class Kind { pages, command, time };
    std::string folder;
    Kind kind = Kind::pages;
    CommandRequest command;
    // pages: the records put into the text page file, by page, and sent
    std::map<int, std::string> records;
    std::string textFile;
    std::string sessionFile;  // the copy the session sends from
    PageGeometry geometry;
};

struct TransferOutcome {
    bool done = false;  // completed, perhaps with errors
    int errors = 0;
    std::string reason;     // why it failed or ended early; the failed blocks
    bool signLost = false;  // the port did not open or the sign stopped answering
    std::map<int, std::string> replaced;  // the records the order's replaced in the file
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

// Starts up in the folder as a session would, with no port to open, on the
// calling device thread ahead of the folder's first session: its Config.ini
// read and kept, the thread's memory in use, so that the first request after
// the gateway starts is served as quickly as the next ones.
void prepareTransfers(const std::string& folder);
