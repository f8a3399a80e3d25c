/*
 * Runs one blocking session with a sign on the calling thread and reports it as a TransferOutcome.
 * When the order has records, runTransfer first writes a session copy of the folder's text page
 * file with them in. It then starts a headless program core from the folder's cached Config.ini,
 * with run overrides derived from the order, and runs either a function list entry or a page
 * transfer. The folder's own file is replaced only after a completed session. TransferStop links a
 * stop request from another thread to the running session's cancel flag and host. configOf keeps a
 * per-thread cache of each folder's Config.ini, which prepareTransfers fills ahead of time.
 */
#include "sign_transfer.h"

#include "text_pages/page_file.h"
#include "platform/atomic_file.h"
#include "platform/byte_file.h"
#include "platform/late_close.h"
#include "platform/qt/device_opener.h"
#include "platform/qt/headless_host.h"
#include "varo/app/dispatch.h"
#include "varo/app/panel_text.h"
#include "varo/app/varo_program.h"
#include "varo/commands/function_list.h"
#include "varo/core/failed_blocks.h"
#include "varo/core/name_tables.h"
#include "varo/shell/dry_start_up.h"
#include "varo/shell/startup.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

// A file of Config.ini named relative to the sign's folder, not to the gateway's.
void anchor(std::string& path, const std::string& folder)
{
    // An empty path and an absolute one stay as they are; for example "text.dat" in folder
    // "/srv/sign" becomes "/srv/sign/text.dat".
    if (!path.empty() && path.front() != '/') path = folder + "/" + path;
}

// A host that keeps what the session says in message boxes, for the result.
class TransferHost : public HeadlessHost {
public:
    // Every kind of box only records its text and returns at once, dropping any title, so the
    // session never blocks on a reply.
    void messageBox(const std::string& text) override { said.push_back(text); }
    void titledMessageBox(const std::string& text, const std::string&) override { said.push_back(text); }
    void criticalMessageBox(const std::string& text, const std::string&) override { said.push_back(text); }
    // Kept in the order the session raised the boxes; runTransfer reports the last one, and a
    // nonempty list means the failure was explained rather than the sign lost.
    std::vector<std::string> said;
};

// The folder's Config.ini, read again only when the file has changed since
// the last session of this device's thread: reading it is most of what a
// session does before its first byte.
const IniFile& configOf(const std::string& folder)
{
    // The Config.ini path found, its stat at the last read, and what was read then.
    struct Known {
        std::string path;
        struct stat status {};
        IniFile config;
    };
    // Each device thread keeps its own cache, so no lock is needed; prepareTransfers only helps
    // later sessions that run on the same thread.
    thread_local std::map<std::string, Known> known;
    // The first call for a folder inserts an entry with an empty path, which makes same false and
    // forces a read.
    Known& entry = known[folder];
    struct stat status {};
    // The file counts as unchanged only when its inode, size and modification time (to the
    // nanosecond) all match the stored stat; a failed stat, such as after the file is removed,
    // forces a reread.
    const bool same = !entry.path.empty() && stat(entry.path.c_str(), &status) == 0 &&
                      status.st_ino == entry.status.st_ino && status.st_size == entry.status.st_size &&
                      status.st_mtim.tv_sec == entry.status.st_mtim.tv_sec &&
                      status.st_mtim.tv_nsec == entry.status.st_mtim.tv_nsec;
    if (!same) {
        // The name is looked up again on each reload, because the file's case may differ from
        // "Config.ini".
        entry.path = findFileIgnoringCase(folder, "Config.ini");
        // The stat is taken before the read, so a write that lands during the read changes the
        // modification time and is picked up on the next call.
        if (stat(entry.path.c_str(), &entry.status) != 0) entry.status = {};
        // The contents are read through the folder, not through entry.path.
        entry.config = readConfigOf(folder);
    }
    return entry.config;
}

// Graphic pages are always set to 0 to 0, and the time settings are left out except for a time
// order. A pages order needs at least one record: its text range runs from the lowest to the
// highest record page, so records for pages 3, 7 and 12 give "3" to "12". A command order with a
// firstPage needs a lastPage as well; without a firstPage the text range stays at RunOverrides'
// default.
RunOverrides overridesOf(const TransferOrder& order)
{
    RunOverrides overrides;
    overrides.graphicPages = PageRangeText{"0", "0"};
    overrides.noTime = order.kind != TransferOrder::Kind::time;
    if (order.kind == TransferOrder::Kind::pages)
        overrides.textPages =
            PageRangeText{std::to_string(order.records.begin()->first), std::to_string(order.records.rbegin()->first)};
    else if (order.kind == TransferOrder::Kind::time)
        overrides.textPages = PageRangeText{"0", "0"};
    else if (order.command.firstPage)
        overrides.textPages =
            PageRangeText{std::to_string(*order.command.firstPage), std::to_string(*order.command.lastPage)};
    return overrides;
}

}  // namespace

// The flag is set under the same lock that attach takes, so a stop cannot slip between an attach's
// two steps. Waking the host's waits lets a blocked wait return and see the cancel flag.
void TransferStop::stop()
{
    std::lock_guard<std::mutex> lock(mutex_);
    stopped_ = true;
    if (cancel_) *cancel_ = true;
    if (host_) host_->wakeWaits();
}

bool TransferStop::stopped() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return stopped_;
}

// When stop came first, the newly attached flag is set at once, so a stop that lands before the
// session starts is not lost. Attaching nulls detaches, after which stop touches neither the core
// nor the host.
void TransferStop::attach(std::atomic<bool>* cancel, Host* host)
{
    std::lock_guard<std::mutex> lock(mutex_);
    cancel_ = cancel;
    host_ = host;
    if (cancel_ && stopped_) *cancel_ = true;
}

// Fills this thread's configOf entry for the folder and starts up with default overrides, without
// opening a port.
void prepareTransfers(const std::string& folder)
{
    DryStartUp(folder, configOf(folder), RunOverrides{});
}

TransferOutcome runTransfer(const TransferOrder& order, TransferStop& stop)
{
    // The time counted includes preparing the session file, not only the session.
    const Clock::time_point start = Clock::now();
    TransferOutcome outcome;
    std::string updated;  // the folder's text page file with the records in
    if (!order.records.empty()) {
        std::string bytes;
        bool missing = false;
        // A failed read gives a nonempty reason, and the order then ends before any port is
        // touched.
        outcome.reason = readPageFile(order.textFile, order.geometry, true, bytes, missing);
        if (!outcome.reason.empty()) return outcome;
        // Each page's previous record is taken from the file as read, before the new records go
        // in.
        for (const auto& [page, record] : order.records)
            outcome.replaced[page] = pageRecord(bytes, order.geometry, page);
        updated = withRecords(bytes, order.geometry, order.records);
        removeFileFreedLater(order.sessionFile);  // freeing an old copy's blocks may wait for the disk
        // The errno that writeBytesAt leaves behind is what the message reports.
        if (writeBytesAt(order.sessionFile, 0, updated) != 0) {
            outcome.reason = order.sessionFile + " cannot be written: " + std::strerror(errno);
            return outcome;
        }
    }
    TransferHost host;
    // A new program and core is built for each session; only the parsed Config.ini is reused.
    VaroProgram program(host, makeDeviceOpener);
    VaroCore& core = program.core;
    VaroWindows windows;
    startUp(core, windows, order.folder, configOf(order.folder), overridesOf(order));
    Settings& s = core.settings;
    // Paths from Config.ini are anchored after startUp has set them and before textPath is pointed
    // at the session copy.
    for (std::string* path : {&s.textPath, &s.graphicPath, &s.schedulePath}) anchor(*path, order.folder);
    // The session sends from the copy in the state folder, so the folder's own file is untouched
    // until the sign has the pages.
    if (!order.records.empty()) s.textPath = order.sessionFile;
    if (order.command.high) windows.main.brightHighLevel = std::to_string(*order.command.high);
    // When no low level is given, low takes the high level: high 200 with no low sets both to
    // "200". Nothing changes when high is absent.
    if (order.command.high) windows.main.brightLowLevel = std::to_string(order.command.low.value_or(*order.command.high));
    // This runs after the brightness fields are written, so that gathering picks them up.
    gatherWindowFields(core, windows.main);
    const int port = s.port;
    if (!core.sio.isOpen(port)) {
        outcome.signLost = true;
        // Ports are numbered from 0, so port 0 is reported as COM1.
        outcome.reason = "cannot open COM" + std::to_string(port + 1) + " (" + core.sio.device(port) +
                         "): " + reasonOnThePanel(panelRows(core));
        return outcome;
    }
    // Attached only once the port is open; none of the earlier returns attach, so none of them
    // needs to detach.
    stop.attach(&core.session.cancelRequested, &host);
    SessionOutcome result;
    // Time orders and pages orders both go through transferPages; their overrides decide what is
    // sent.
    if (order.kind == TransferOrder::Kind::command)
        result = chooseFunction(core, windows.main, names::FunctionTexts[static_cast<size_t>(order.command.entry)]);
    else
        result = transferPages(core, windows.main, Direction::Transmit);
    // Detached before the host and core go out of scope at the return, so a later stop() cannot
    // reach them.
    stop.attach(nullptr, nullptr);
    outcome.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    outcome.errors = core.session.errorCount;
    outcome.done = result == SessionOutcome::Completed || result == SessionOutcome::CompletedWithErrors;
    // The reason is chosen in this order: a cancel, the last message box, the panel's text when
    // the session failed, and otherwise the list of failed blocks.
    if (result == SessionOutcome::Cancelled)
        outcome.reason = "cancelled: the gateway is stopping";
    else if (!host.said.empty())
        outcome.reason = host.said.back();
    else if (!outcome.done)
        outcome.reason = reasonOnThePanel(panelRows(core));
    else
        outcome.reason = failedBlockList(core.session.failedBlocks);
    // The sign counts as lost only when the session failed without being cancelled and no message
    // box explained the failure.
    outcome.signLost = !outcome.done && result != SessionOutcome::Cancelled && host.said.empty();
    // The port is closed whatever the result.
    core.sio.SioDone(port);
    // Replaced as text-pages replaces a page file: the sign's next session
    // does not wait for the disk.
    if (outcome.done && !order.records.empty() &&
        writeFileAtomically(order.textFile, updated, FileReplacement::FolderSync::newNameOnly,
                            FileReplacement::FileSync::afterRename) != 0)
        outcome.reason = order.textFile + " cannot be written: " + std::strerror(errno);
    return outcome;
}
