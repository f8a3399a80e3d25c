#include "platform/serial/port_lock.h"

#include "platform/number_text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>

#include <signal.h>

namespace {

// "ttyUSB0" for /dev/ttyUSB0, "pts_3" for /dev/pts/3.
std::string lockName(const std::string& device)
{
    const std::string dev = "/dev/";
    std::string name = device.rfind(dev, 0) == 0 ? device.substr(dev.size()) : device;
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

// The process number in the lock file's first line; 0 when it holds none that
// can be read. Nothing when there is no such file.
std::optional<long> lockFilePid(const std::string& path)
{
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::string line;
    std::getline(file, line);
    const std::string digits = trimBlanks(line);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
        return 0;
    return std::stol(digits);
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

}  // namespace

std::optional<LockHolder> deviceLockHolder(const std::string& device, const std::vector<std::string>& lockFolders)
{
    std::vector<std::string> names{lockName(device)};
    char resolved[PATH_MAX];
    if (realpath(device.c_str(), resolved) && lockName(resolved) != names.front()) names.push_back(lockName(resolved));
    for (const std::string& folder : lockFolders)
        for (const std::string& name : names) {
            std::optional<long> pid = lockFilePid(folder + "/LCK.." + name);
            if (pid && *pid == 0) return LockHolder{};
            if (pid && processRunning(*pid)) return LockHolder{*pid, processName(*pid)};
        }
    return std::nullopt;
}

std::string portInUseText(const LockHolder& holder, const std::string& device)
{
    if (holder.pid == 0) return "COM port in use by another program: " + device;
    const std::string program = holder.program.empty() ? "another program" : holder.program;
    return "COM port in use by " + program + " (process " + std::to_string(holder.pid) + "): " + device;
}
