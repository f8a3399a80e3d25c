#pragma once
// The lock files of serial devices, as the serial tools (minicom, picocom, ...)
// write them: a program that opens /dev/ttyUSB0 leaves /run/lock/LCK..ttyUSB0
// holding its process number in text, ten characters right-aligned and a line
// break. A device is locked under the name of the device it is, so that a
// /dev/serial/by-id/... link and its ttyUSB0 exclude each other.

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct LockHolder {
    long pid = 0;         // 0 when the lock file does not tell
    std::string program;  // the process's name; empty when it cannot be read
};

// The folders lock files are in: /run/lock, and /var/lock where that is another
// folder. The environment variable VARO_LOCK_FOLDER, set by the tests only,
// names one folder instead, so that they leave the machine's own alone.
std::vector<std::string> lockFolders();

// The device a name reaches: the real path of a link (/dev/ttyUSB0 for
// /dev/serial/by-id/usb-FTDI_...), the name itself when it reaches nothing.
std::string realDevice(const std::string& device);

// The lock file's name: "LCK..ttyUSB0" for /dev/ttyUSB0 and every link to it,
// "LCK..pts_3" for the pseudo-terminal /dev/pts/3.
std::string lockFileName(const std::string& device);

// The lock of one device, held while the object lives. Taking it: a lock file
// whose process runs refuses the device (holder() names it); a stale one (its
// process has ended, or it names none) is removed with a note; then the
// program's own lock file is made in the first folder that takes it, created
// only when no file of that name exists. A folder that cannot be written is
// noted once in the program's life, and the device is used without a lock
// file.
class PortLock {
public:
    using Note = std::function<void(const std::string&)>;

    PortLock(const std::string& device, const Note& note, const std::vector<std::string>& folders = lockFolders());
    // Removes the lock file this object made, and nothing else.
    ~PortLock();
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

    // The running program that holds the device; nothing when this program may open it.
    const std::optional<LockHolder>& holder() const { return holder_; }
    // The lock file made, "" when none was.
    const std::string& path() const { return path_; }

private:
    std::optional<LockHolder> holder_;
    std::string path_;
    int slot_ = -1;  // in the table of lock files a signal removes
};

// Makes signal remove the program's own lock files and then end the program as
// it would have without a handler. Safe to call from a signal handler. Taking
// the first lock does this for SIGINT, SIGTERM and SIGHUP when the program has
// left them to end it; a program that handles them itself calls this when its
// next one is to end it.
void removeLocksOnSignal(int signal);

// "COM port in use by minicom (process 1234): /dev/ttyUSB0", or "... by another
// program: ..." when the lock file does not tell.
std::string portInUseText(const LockHolder& holder, const std::string& device);
