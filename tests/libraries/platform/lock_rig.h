#pragma once
// What the lock file tests share: another program's live process and an ended
// one, the lock file minicom writes, and a lock folder of the test's own.

#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

// Another program that runs while the object lives: sleep(1), whose process
// name is "sleep".
class SleepingProcess {
public:
    SleepingProcess()
    {
        char program[] = "/bin/sleep";
        char seconds[] = "600";
        char* argv[] = {program, seconds, nullptr};
        if (posix_spawn(&pid_, program, nullptr, nullptr, argv, nullptr) != 0) pid_ = 0;
        // posix_spawn may return before the child bears its new name.
        for (int look = 0; pid_ > 0 && look < 1'000'000 && name() != "sleep"; ++look) sched_yield();
    }
    ~SleepingProcess() { end(); }
    SleepingProcess(const SleepingProcess&) = delete;
    SleepingProcess& operator=(const SleepingProcess&) = delete;

    long pid() const { return pid_; }
    void end()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    std::string name() const
    {
        std::ifstream comm("/proc/" + std::to_string(pid_) + "/comm");
        std::string line;
        std::getline(comm, line);
        return line;
    }

    pid_t pid_ = 0;
};

// The number of a process that has ended.
inline long endedProcess()
{
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A lock file as minicom and picocom write it: the number right-aligned in ten
// characters, and a line break.
inline std::string minicomLock(long pid)
{
    char text[16];
    std::snprintf(text, sizeof text, "%10ld\n", pid);
    return text;
}

// The lock folder of the programs and libraries in this process, while the object lives.
class LockFolderOverride {
public:
    explicit LockFolderOverride(const std::string& folder) { setenv("VARO_LOCK_FOLDER", folder.c_str(), 1); }
    ~LockFolderOverride() { unsetenv("VARO_LOCK_FOLDER"); }
    LockFolderOverride(const LockFolderOverride&) = delete;
    LockFolderOverride& operator=(const LockFolderOverride&) = delete;
};
