#pragma once
// The lock files of serial devices: a program that opens a device (varo,
// minicom, ...) leaves a file such as /run/lock/LCK..ttyUSB0 that holds its
// process number, in text.

#include <optional>
#include <string>
#include <vector>

struct LockHolder {
    long pid = 0;         // 0 when the lock file does not tell
    std::string program;  // the process's name; empty when it cannot be read
};

// The running process named in a lock file of the device: the file named after
// the device (below /dev/, a "/" written as "_") or after the device it links
// to. Nothing when there is no such file or its process has ended (a stale lock).
std::optional<LockHolder> deviceLockHolder(const std::string& device,
                                           const std::vector<std::string>& lockFolders = {"/run/lock", "/var/lock"});

// "COM port in use by minicom (process 1234): /dev/ttyUSB0", or "... by another
// program: ..." when the lock file does not tell.
std::string portInUseText(const LockHolder& holder, const std::string& device);
