#include "platform/serial/port_lock.h"

#include "platform/number_text.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

namespace {

// An empty lock file this young is another program's, still being written.
constexpr time_t kLockBeingWrittenSeconds = 2;
// A lock file that comes back as fast as it is found stale is raced for a few
// times, then the device is opened without one.
constexpr int kLockAttempts = 3;

// The lock files this program holds, where a signal handler can read them
// without allocating.
constexpr int kHeldLockSlots = 8;
char heldLockPaths[kHeldLockSlots][PATH_MAX];
volatile sig_atomic_t heldLockSlotUsed[kHeldLockSlots];

int rememberHeldLock(const std::string& path)
{
    if (path.size() >= PATH_MAX) return -1;
    for (int slot = 0; slot < kHeldLockSlots; ++slot)
        if (!heldLockSlotUsed[slot]) {
            std::memcpy(heldLockPaths[slot], path.c_str(), path.size() + 1);
            heldLockSlotUsed[slot] = 1;
            return slot;
        }
    return -1;
}

void removeHeldLocksAndEnd(int signal)
{
    for (int slot = 0; slot < kHeldLockSlots; ++slot)
        if (heldLockSlotUsed[slot]) unlink(heldLockPaths[slot]);
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigaction(signal, &action, nullptr);
    raise(signal);  // delivered, with its default action, when this handler returns
}

// A program that leaves the ending signals to end it loses its lock files with them.
void removeLocksOnEndingSignals()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
            current.sa_handler == SIG_DFL)
            removeLocksOnSignal(signal);
    }
}

bool processRunning(long pid)
{
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

std::string processName(long pid)
{
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

// What a lock file says: nothing when there is none; a holder when its process
// runs (or it cannot be told, pid 0); otherwise why it is stale.
struct FoundLock {
    std::optional<LockHolder> holder;
    std::string stale;  // "process 1234 has ended", "it names no process"
};

std::optional<FoundLock> readLockFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        return FoundLock{LockHolder{}, ""};  // there, and unreadable: another program's
    }
    char bytes[128];
    const ssize_t size = read(fd, bytes, sizeof bytes);
    struct stat status {};
    const bool young = fstat(fd, &status) == 0 && std::time(nullptr) - status.st_mtime < kLockBeingWrittenSeconds;
    close(fd);
    if (size == 0 && young) return FoundLock{LockHolder{}, ""};
    // The process number on the first line, with blanks before it (minicom's
    // "%10d\n"), alone or followed by lines of the program's name and host.
    const std::string text(bytes, static_cast<size_t>(std::max<ssize_t>(size, 0)));
    const std::string digits = trimBlanks(text.substr(0, text.find('\n')));
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos ||
        std::stol(digits) == 0)
        return FoundLock{std::nullopt, "it names no process"};
    const long pid = std::stol(digits);
    if (processRunning(pid)) return FoundLock{LockHolder{pid, processName(pid)}, ""};
    return FoundLock{std::nullopt, "process " + digits + " has ended"};
}

// Makes the lock file at path, holding this program's number as minicom writes
// it: 0, or the errno of the failure (EEXIST when the file is there).
int makeLockFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return errno;
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(getpid()));
    int failure = write(fd, text, static_cast<size_t>(length)) == length ? 0 : (errno ? errno : EIO);
    if (close(fd) != 0 && failure == 0) failure = errno;
    if (failure != 0) unlink(path.c_str());
    return failure;
}

}  // namespace

std::vector<std::string> lockFolders()
{
    if (const char* folder = std::getenv("VARO_LOCK_FOLDER"); folder && *folder) return {folder};
    struct stat run {}, var {};
    const bool hasRun = stat("/run/lock", &run) == 0;
    std::vector<std::string> folders{"/run/lock"};
    if (stat("/var/lock", &var) == 0 && !(hasRun && run.st_dev == var.st_dev && run.st_ino == var.st_ino))
        folders.push_back("/var/lock");
    return folders;
}

std::string realDevice(const std::string& device)
{
    char resolved[PATH_MAX];
    return realpath(device.c_str(), resolved) ? resolved : device;
}

std::string lockFileName(const std::string& device)
{
    std::string name = realDevice(device);
    const std::string dev = "/dev/";
    if (name.rfind(dev, 0) == 0) name.erase(0, dev.size());
    for (char& c : name)
        if (c == '/') c = '_';
    return "LCK.." + name;
}

PortLock::PortLock(const std::string& device, const Note& note, const std::vector<std::string>& folders)
{
    const std::string name = lockFileName(device);
    std::string problem;
    bool raced = true;  // a lock file came up where none was a moment ago
    for (int attempt = 0; attempt < kLockAttempts && raced; ++attempt) {
        for (const std::string& folder : folders) {
            const std::string path = folder + "/" + name;
            const std::optional<FoundLock> found = readLockFile(path);
            if (!found) continue;
            if (found->holder) {
                holder_ = found->holder;
                return;
            }
            if (unlink(path.c_str()) == 0)
                note("removed the stale lock file " + path + " of " + device + " (" + found->stale + ")");
        }
        raced = false;
        for (const std::string& folder : folders) {
            const std::string path = folder + "/" + name;
            const int failure = makeLockFile(path);
            if (failure == 0) {
                path_ = path;
                slot_ = rememberHeldLock(path_);
                removeLocksOnEndingSignals();
                return;
            }
            problem = path + ": " + std::strerror(failure);
            raced = failure == EEXIST;
            if (raced) break;
        }
    }
    static bool noted = false;  // once in the program's life
    if (!noted) note("cannot make a lock file for " + device + " (" + problem + "): it is opened without one");
    noted = true;
}

PortLock::~PortLock()
{
    if (slot_ >= 0) heldLockSlotUsed[slot_] = 0;
    if (!path_.empty()) unlink(path_.c_str());
}

void removeLocksOnSignal(int signal)
{
    struct sigaction action {};
    action.sa_handler = removeHeldLocksAndEnd;
    sigaction(signal, &action, nullptr);
}

std::string portInUseText(const LockHolder& holder, const std::string& device)
{
    if (holder.pid == 0) return "COM port in use by another program: " + device;
    const std::string program = holder.program.empty() ? "another program" : holder.program;
    return "COM port in use by " + program + " (process " + std::to_string(holder.pid) + "): " + device;
}
