// dispsim: the simulated display as a program, on a pseudo-terminal or a TCP
// port, so that varo and varoctl can be tried without a display.

#include "platform/atomic_file.h"
#include "dispsim_options.h"
#include "face_launcher.h"
#include "simulated_display/hayes_modem.h"
#include "simulated_display/line_speed_report.h"
#include "simulated_display/line_timetable.h"
#include "simulated_display/simulated_display.h"
#include "suite_version.h"
#include "varo/app/simulated_port.h"
#include "varo/shell/dry_start_up.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

std::atomic<bool> stopRequested{false};

void onSignal(int)
{
    stopRequested = true;
}

// The geometry varo itself would use with the Config.ini of folder.
SimulatedGeometry geometryOfFolder(const std::string& folder)
{
    return simulatedGeometry(DryStartUp(folder).core.settings);
}

// Points the symbolic link path at target, replacing a link already there in one step.
bool makeLink(const std::string& path, const std::string& target)
{
    const std::string temporary = path + ".dispsim-" + std::to_string(getpid());
    unlink(temporary.c_str());
    if (symlink(target.c_str(), temporary.c_str()) == 0 && rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::fprintf(stderr, "dispsim: --link %s: %s\n", path.c_str(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
}

// Removes the link at path when it still points at target (another dispsim may have taken it over).
void removeLink(const std::string& path, const std::string& target)
{
    char pointsAt[PATH_MAX];
    ssize_t length = readlink(path.c_str(), pointsAt, sizeof pointsAt - 1);
    if (length < 0) return;
    pointsAt[length] = '\0';
    if (target == pointsAt) unlink(path.c_str());
}

void writeDump(const std::string& path, const std::string& bytes)
{
    if (writeFileAtomically(path, bytes) != 0) std::fprintf(stderr, "dispsim: cannot write %s\n", path.c_str());
}

// Writes the stored pages, page n at (n - 1) x the page length.
void dumpPages(const SimulatedDisplay& display, const DispsimOptions& o)
{
    if (!o.dumpText.empty()) {
        std::string bytes;
        for (int p = 1; p <= display.lastTextPage(); ++p) {
            std::vector<uint8_t> page = display.textPage(p);
            bytes.append(page.begin(), page.end());
        }
        writeDump(o.dumpText, bytes);
    }
    if (!o.dumpGraphic.empty()) {
        std::string bytes;
        bool legacy = display.lastLegacyGraphicPage() > 0;
        int last = legacy ? display.lastLegacyGraphicPage() : display.lastGraphicPage();
        for (int p = 1; p <= last; ++p) {
            std::vector<uint8_t> page = legacy ? display.legacyGraphicPage(p) : display.graphicBytes(p);
            bytes.append(page.begin(), page.end());
        }
        writeDump(o.dumpGraphic, bytes);
    }
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// What answers on the line: the display, or the modem in front of it.
struct LineEnd {
    SimulatedDisplay& display;
    HayesModem* modem;
};

using Clock = std::chrono::steady_clock;

// How long before a byte to the program is due dispsim first wakes for it.
constexpr int64_t kWakeBeforeDueNs = 300'000;

int64_t nanosecondsNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// The far end of one connection. At a line speed, bytes are taken and sent on
// the timetable of a line of that speed in each direction, and every answer
// starts the turnaround after the byte that asked for it has gone over.
class LineServer {
public:
    LineServer(int fd, const LineEnd& end, const DispsimOptions& o, FILE* log)
        : fd_(fd), end_(end), o_(o), log_(log), fromProgram_(o.baud), toProgram_(o.baud)
    {
        std::function<void(uint8_t)> toProgram = [this](uint8_t byte) { answer_.push_back(byte); };
        if (end.modem)
            end.modem->send = toProgram;
        else
            end.display.send = toProgram;
        if (o.logTimes) {
            auto wall = std::chrono::system_clock::now().time_since_epoch();
            wallOffset_ = std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count() - nanosecondsNow();
        }
    }

    // Serves until the other end goes away, the line is unplugged or a stop is asked for.
    void run()
    {
        bool wasComplete = end_.display.session().completed;
        bool reportDue = false;
        while (!stopRequested) {
            if (!readWhatCame()) return;
            int64_t now = nanosecondsNow();
            // The display answers from the bytes alone and times its answer by
            // their timetable, so it takes them as they are read: one wake-up a
            // block, not a byte. The modem's escape counts on its clock: it
            // takes each byte when it has gone over.
            const int64_t takenUpTo = end_.modem ? now : std::numeric_limits<int64_t>::max();
            for (const TimedByte& byte : fromProgram_.takeDue(takenUpTo)) {
                if (unplugDue_) break;
                take(byte);
            }
            if (!sendWhatIsDue(now)) return;
            // Flushed while the line is idle, so that logging does not delay a run.
            if (log_ && fromProgram_.empty() && toProgram_.empty()) std::fflush(log_);
            if (unplugDue_ && toProgram_.empty()) return;
            bool complete = end_.display.session().completed;
            if (complete && !wasComplete) reportDue = true;
            wasComplete = complete;
            if (reportDue && toProgram_.empty()) {
                dumpPages(end_.display, o_);
                std::fprintf(stderr, "dispsim: session of %ld bytes in, %ld bytes out, %ld answers\n", bytesIn_,
                             bytesOut_, answers_);
                bytesIn_ = bytesOut_ = answers_ = 0;
                reportDue = false;
            }
        }
    }

private:
    // Waits until bytes come or the next byte is due on either direction, and
    // hands what came to the line from the program; false when the line is gone.
    bool readWhatCame()
    {
        int64_t wait = 200'000'000;
        int64_t now = nanosecondsNow();
        if (!fromProgram_.empty()) wait = std::min(wait, fromProgram_.nextDue() - now);
        if (!toProgram_.empty()) {
            // A virtual machine wakes late from a long sleep and on time from a
            // short one: a byte to the program is first woken for a little
            // before it is due, so that it goes out on time.
            int64_t untilDue = toProgram_.nextDue() - now;
            if (untilDue > 2 * kWakeBeforeDueNs) untilDue -= kWakeBeforeDueNs;
            wait = std::min(wait, untilDue);
        }
        wait = std::max<int64_t>(wait, 0);
        timespec timeout{static_cast<time_t>(wait / 1'000'000'000), static_cast<long>(wait % 1'000'000'000)};
        pollfd p{fd_, POLLIN, 0};
        int ready = ppoll(&p, 1, &timeout, nullptr);
        if (ready <= 0) return true;
        uint8_t buffer[4096];
        ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
        if (n <= 0) return false;
        int64_t readAt = nanosecondsNow();
        fromProgram_.hand(readAt, std::vector<uint8_t>(buffer, buffer + n));
        if (log_ && o_.logTimes) readAt_.insert(readAt_.end(), static_cast<size_t>(n), readAt);
        return true;
    }

    // One byte from the program, now that it has gone over the line.
    void take(const TimedByte& byte)
    {
        if (log_) {
            std::fprintf(log_, "rx %02X", byte.value);
            if (o_.logTimes) {
                logTimes(byte.due, readAt_.front());
                readAt_.pop_front();
            }
            std::fputc('\n', log_);
        }
        ++bytesIn_;
        size_t repliesBefore = end_.display.session().replies.size();
        if (end_.modem)
            end_.modem->receive(byte.value);
        else
            end_.display.receive(byte.value);
        if (answer_.empty()) return;
        ++answers_;
        bool blockReply = end_.display.session().replies.size() > repliesBefore;
        if (o_.garbage && blockReply) answer_.insert(answer_.end(), {0x55, 0xAA, 0x00});
        toProgram_.hand(byte.due + int64_t{o_.turnaroundMs} * 1'000'000, answer_);
        answer_.clear();
        unplugDue_ = o_.unplugAfterBlock > 0 && blockReply &&
                     static_cast<int>(end_.display.session().replies.size()) >= o_.unplugAfterBlock;
    }

    // Writes every byte to the program that is due by now, in one call.
    bool sendWhatIsDue(int64_t now)
    {
        std::vector<TimedByte> due = toProgram_.takeDue(now);
        if (due.empty()) return true;
        std::vector<uint8_t> bytes;
        for (const TimedByte& byte : due) bytes.push_back(byte.value);
        if (!writeAll(fd_, bytes)) return false;
        bytesOut_ += static_cast<long>(bytes.size());
        if (log_) {
            int64_t written = o_.logTimes ? nanosecondsNow() : 0;
            for (const TimedByte& byte : due) {
                std::fprintf(log_, "tx %02X", byte.value);
                if (o_.logTimes) logTimes(byte.due, written);
                std::fputc('\n', log_);
            }
        }
        return true;
    }

    // " DUE AT": when the byte had gone over by the timetable, and when it was
    // read or written, as seconds of the wall clock.
    void logTimes(int64_t due, int64_t at)
    {
        auto seconds = [this](int64_t ns) {
            ns += wallOffset_;
            return std::to_string(ns / 1'000'000'000) + "." + std::to_string(1'000'000'000 + ns % 1'000'000'000).substr(1);
        };
        std::fprintf(log_, " %s %s", seconds(due).c_str(), seconds(at).c_str());
    }

    int fd_;
    const LineEnd& end_;
    const DispsimOptions& o_;
    FILE* log_;
    LineTimetable fromProgram_, toProgram_;
    std::vector<uint8_t> answer_;
    bool unplugDue_ = false;
    std::deque<int64_t> readAt_;  // when each byte not yet taken was read, for --log-times
    int64_t wallOffset_ = 0;
    long bytesIn_ = 0, bytesOut_ = 0, answers_ = 0;
};

int servePseudoTerminal(const LineEnd& end, const DispsimOptions& o, FILE* log)
{
    int master = -1, slave = -1;
    char name[256];
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&master, &slave, name, &raw, nullptr) != 0) {
        std::perror("dispsim: openpty");
        return 1;
    }
    if (!o.link.empty() && !makeLink(o.link, name)) {
        close(master);
        close(slave);
        return 1;
    }
    // The own open slave keeps the pseudo-terminal alive between clients.
    std::printf("%s\n", name);
    end.display.onSpeedSwitch = [master] { reportSpeedSwitch(master); };
    std::fflush(stdout);
    // Returns when stopped or unplugged: closing the master unplugs the line.
    LineServer(master, end, o, log).run();
    if (!o.link.empty()) removeLink(o.link, name);
    close(master);
    close(slave);
    return 0;
}

int serveTcp(const LineEnd& end, const DispsimOptions& o, FILE* log)
{
    size_t colon = o.listen.rfind(':');  // checked with the options
    std::string host = o.listen.substr(0, colon), port = o.listen.substr(colon + 1);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    const int resolved = getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
    if (resolved != 0 || !found) {
        std::fprintf(stderr, "dispsim: --listen %s: cannot resolve %s: %s\n", o.listen.c_str(), host.c_str(),
                     resolved != 0 ? gai_strerror(resolved) : "no address");
        return 1;
    }
    int server = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (server < 0 || bind(server, found->ai_addr, found->ai_addrlen) != 0 || listen(server, 1) != 0) {
        std::fprintf(stderr, "dispsim: --listen %s: %s\n", o.listen.c_str(), std::strerror(errno));
        freeaddrinfo(found);
        return 1;
    }
    freeaddrinfo(found);
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    getsockname(server, reinterpret_cast<sockaddr*>(&bound), &length);
    int boundPort = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                                      : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    std::printf("socket://%s:%d\n", host.c_str(), boundPort);
    std::fflush(stdout);
    while (!stopRequested) {
        pollfd p{server, POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        int client = accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        LineServer(client, end, o, log).run();
        end.display.lineDropped();
        close(client);
    }
    close(server);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    DispsimOptions o;
    o.folderGeometry = geometryOfFolder;
    switch (readDispsimOptions(argc, argv, o)) {
    case DispsimRequest::serve: break;
    case DispsimRequest::help: std::fputs(dispsimUsage().c_str(), stdout); return 0;
    case DispsimRequest::version: std::printf("dispsim %s\n", SUITE_VERSION); return 0;
    case DispsimRequest::usageError: std::fputs(dispsimUsage().c_str(), stderr); return 64;
    }
    FILE* log = nullptr;
    if (!o.log.empty() && !(log = std::fopen(o.log.c_str(), "w"))) {
        std::perror("dispsim: --log");
        return 1;
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // A paced line wakes at its byte times, not up to the default 50 us later.
    if (o.baud > 0) prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);

    SimulatedGeometry geometry = o.geometry;
    auto display = std::make_shared<SimulatedDisplay>([geometry] { return geometry; }, o.remote);
    display->faults = o.faults;
    if (o.window && !startFace(o.config, o.dumpText, o.dumpGraphic)) return 1;
    if (o.window) dumpPages(*display, o);  // the face starts from what the display holds: nothing yet
    std::unique_ptr<HayesModem> modem;
    if (o.modem) {
        auto started = std::chrono::steady_clock::now();
        modem = std::make_unique<HayesModem>(display, [started] {
            return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
                .count();
        });
        modem->faults = o.modemFaults;
    }
    LineEnd end{*display, modem.get()};
    int status = o.pty ? servePseudoTerminal(end, o, log) : serveTcp(end, o, log);
    dumpPages(*display, o);
    if (log) std::fclose(log);
    return status;
}
