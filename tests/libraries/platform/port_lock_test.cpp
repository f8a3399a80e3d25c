/*
 * Checks the lock files that keep two programs off one serial device. PortLock reads any lock in
 * each lock folder and reports a live holder with its process number and name. It removes a stale
 * lock with a note; otherwise it writes its own lock in minicom's format and removes it when
 * destroyed or on an ending signal. Notes gathers the note texts, and lock_rig supplies live and
 * ended processes.
 */
#include "platform/serial/port_lock.h"

#include "tests/libraries/platform/lock_rig.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

// Keeps every note a PortLock gives. note() captures this, so a Notes must outlive each lock made
// with it.
struct Notes {
    std::vector<std::string> texts;
    PortLock::Note note()
    {
        return [this](const std::string& text) { texts.push_back(text); };
    }
};

bool exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

TEST(PortLock, ALiveHolderRefusesTheDeviceAndAStaleLockIsReplaced)
{
    TempDir locks;
    SleepingProcess minicom;
    ASSERT_GT(minicom.pid(), 0);
    const long self = getpid();
    // A process number that names no live process, for the stale case.
    const std::string ended = std::to_string(endedProcess());
    const std::string own = minicomLock(self);
    const struct Case {
        const char* device;
        const char* lockName;  // nullptr: no lock file
        std::string content;
        bool held;
        long pid;
        const char* program;
        std::string note;  // of the stale lock removed
    } cases[] = {
        {"/dev/ttyUSB0", "LCK..ttyUSB0", std::to_string(self) + "\nvaroctl\nhost\n", true, self, "platform_tests", ""},  // Qt's lock files
        {"/dev/ttyUSB1", "LCK..ttyUSB1", "      " + std::to_string(self) + "\n", true, self, "platform_tests", ""},
        {"/dev/ttyUSB5", "LCK..ttyUSB5", minicomLock(minicom.pid()), true, minicom.pid(), "sleep", ""},  // minicom's
        {"/dev/pts/7", "LCK..pts_7", std::to_string(self) + "\n", true, self, "platform_tests", ""},
        {"/dev/ttyUSB2", "LCK..ttyUSB2", ended + "\n", false, 0, "",
         "removed the stale lock file " + locks.file("LCK..ttyUSB2") + " of /dev/ttyUSB2 (process " + ended + " has ended)"},
        {"/dev/ttyUSB3", "LCK..ttyUSB3", std::string("\x10\x27\0\0", 4), false, 0, "",  // not in text
         "removed the stale lock file " + locks.file("LCK..ttyUSB3") + " of /dev/ttyUSB3 (it names no process)"},
        {"/dev/ttyUSB6", "LCK..ttyUSB6", "minicom\n", false, 0, "",
         "removed the stale lock file " + locks.file("LCK..ttyUSB6") + " of /dev/ttyUSB6 (it names no process)"},
        {"/dev/ttyUSB7", "LCK..ttyUSB7", "", true, 0, "", ""},  // being written by its program
        {"/dev/ttyUSB4", nullptr, "", false, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // The case with no lock file still needs the path its own lock will take, which is the
        // ttyUSB4 name.
        const std::string path = locks.file(c.lockName ? c.lockName : "LCK..ttyUSB4");
        if (c.lockName) writeFileBytes(path, c.content);
        Notes notes;
        {
            // The first folder does not exist and is passed over, so any lock this process takes
            // lands in locks.path().
            PortLock lock(c.device, notes.note(), {locks.path() + "/none", locks.path()});
            ASSERT_EQ(lock.holder().has_value(), c.held);
            EXPECT_EQ(notes.texts, c.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note});
            if (lock.holder()) {
                // A held device reports the expected process and name, and the lock gets no path
                // of its own. The empty LCK..ttyUSB7 counts as held with process 0 and no name.
                EXPECT_EQ(lock.holder()->pid, c.pid);
                EXPECT_EQ(lock.holder()->program, c.program);
                EXPECT_EQ(lock.path(), "");
                EXPECT_EQ(readFileBytes(path), c.content);  // another program's lock is left as it is
            } else {
                EXPECT_EQ(lock.path(), path);
                EXPECT_EQ(readFileBytes(path), own);  // as minicom writes it: "%10d\n"
            }
        }
        // Afterwards a file exists only where another holder had it, with its content unchanged.
        EXPECT_EQ(exists(path), c.held);
        if (c.held) {
            EXPECT_EQ(readFileBytes(path), c.content);
        }
    }
}

TEST(PortLock, AnEmptyLockFileLeftLongAgoIsStale)
{
    TempDir locks;
    const std::string path = locks.file("LCK..ttyUSB0");
    writeFileBytes(path, "");
    // Access and modification times far in the past, so the empty file is no longer taken for one
    // still being written.
    const timeval longAgo[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(utimes(path.c_str(), longAgo), 0);
    Notes notes;
    PortLock lock("/dev/ttyUSB0", notes.note(), {locks.path()});
    EXPECT_FALSE(lock.holder());
    EXPECT_EQ(notes.texts, std::vector<std::string>{"removed the stale lock file " + path +
                                                     " of /dev/ttyUSB0 (it names no process)"});
    // The stale file is replaced by this process's own lock under the same name.
    EXPECT_EQ(readFileBytes(path), minicomLock(getpid()));
}

TEST(PortLock, ALinkIsLockedUnderTheNameOfItsDevice)
{
    TempDir dir;  // a name such as /dev/serial/by-id/usb-FTDI-... links to /dev/ttyUSB0
    int master = -1, slave = -1;
    char name[256];
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    const std::string pts = name;
    ASSERT_EQ(symlink(pts.c_str(), dir.file("by-id-port").c_str()), 0);
    ASSERT_EQ(symlink("/dev/null", dir.file("null-port").c_str()), 0);
    // A pseudo-terminal /dev/pts/N locks as LCK..pts_N, its slash turned to an underscore.
    const std::string ptsLock = "LCK..pts_" + pts.substr(pts.rfind('/') + 1);
    EXPECT_EQ(lockFileName(pts), ptsLock);
    EXPECT_EQ(lockFileName(dir.file("by-id-port")), ptsLock);
    EXPECT_EQ(lockFileName(dir.file("null-port")), "LCK..null");
    EXPECT_EQ(lockFileName("/dev/ttyUSB9"), "LCK..ttyUSB9");  // not there: named as given
    EXPECT_EQ(realDevice(dir.file("by-id-port")), pts);
    EXPECT_EQ(realDevice("/dev/ttyUSB9"), "/dev/ttyUSB9");

    TempDir locks;
    Notes notes;
    {
        PortLock target(pts, notes.note(), {locks.path()});
        EXPECT_EQ(target.path(), locks.file(ptsLock));
        // The link resolves to the same lock file, so it finds the target's lock held by this very
        // process.
        PortLock link(dir.file("by-id-port"), notes.note(), {locks.path()});
        ASSERT_TRUE(link.holder());
        EXPECT_EQ(link.holder()->pid, getpid());
    }
    // Once the first pair is destroyed the file is gone, and the link takes the lock under the pts
    // name; nothing was stale, so no note.
    PortLock link(dir.file("by-id-port"), notes.note(), {locks.path()});
    EXPECT_FALSE(link.holder());
    EXPECT_EQ(link.path(), locks.file(ptsLock));
    EXPECT_TRUE(notes.texts.empty());
    close(master);
    close(slave);
}

TEST(PortLock, EveryLockFolderIsLookedAtAndTheFirstTakesTheLock)
{
    TempDir run, var;
    SleepingProcess minicom;
    writeFileBytes(var.file("LCK..ttyUSB0"), minicomLock(minicom.pid()));
    Notes notes;
    // run is looked at first and is empty, but the live holder's lock in var still refuses the
    // device, and no file is made in run.
    PortLock held("/dev/ttyUSB0", notes.note(), {run.path(), var.path()});
    ASSERT_TRUE(held.holder());
    EXPECT_EQ(held.holder()->program, "sleep");
    EXPECT_FALSE(exists(run.file("LCK..ttyUSB0")));

    minicom.end();
    // With the holder ended, its lock in var is removed with one note, and the new lock goes to
    // run, the first folder.
    PortLock taken("/dev/ttyUSB0", notes.note(), {run.path(), var.path()});
    EXPECT_FALSE(taken.holder());
    EXPECT_EQ(taken.path(), run.file("LCK..ttyUSB0"));
    EXPECT_FALSE(exists(var.file("LCK..ttyUSB0")));
    EXPECT_EQ(notes.texts.size(), 1u);
}

TEST(PortLock, TheLockFoldersAreTheSystemsOrTheTestsOwn)
{
    struct stat run {}, var {};
    // When /run/lock and /var/lock are one folder (same device and inode), it is listed once.
    const bool oneFolder = stat("/run/lock", &run) == 0 && stat("/var/lock", &var) == 0 &&
                           run.st_dev == var.st_dev && run.st_ino == var.st_ino;
    std::vector<std::string> folders = lockFolders();
    ASSERT_FALSE(folders.empty());
    EXPECT_EQ(folders.front(), "/run/lock");
    EXPECT_EQ(folders.size(), oneFolder ? 1u : 2u);
    // VARO_LOCK_FOLDER replaces the system folders while own lives.
    LockFolderOverride own("/tmp/locks");
    EXPECT_EQ(lockFolders(), std::vector<std::string>{"/tmp/locks"});
}

TEST(PortLock, AnEndingSignalRemovesTheLockFile)
{
    TempDir locks;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        if (current.sa_handler == SIG_IGN) continue;  // ignored by the tests' runner (SIGINT of a background job)
        // The lock is taken in a child so that the raised signal ends only the child; exit code 1
        // would mean no lock was taken, and 2 a signal that did not end it.
        pid_t child = fork();
        if (child == 0) {
            PortLock lock("/dev/ttyUSB0", [](const std::string&) {}, {locks.path()});
            if (lock.path().empty()) _exit(1);
            raise(signal);
            _exit(2);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The child must die by the signal itself, and its lock file must be gone by then.
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_FALSE(exists(locks.file("LCK..ttyUSB0")));
    }
}

// Run as an unprivileged user: root may write any folder.
TEST(PortLock, AFolderThatCannotBeWrittenIsToldOnceAndTheDeviceGoesUnlocked)
{
    if (geteuid() == 0) GTEST_SKIP() << "root may write any folder";
    TempDir locks;
    // Read and search only, so no lock file can be made inside.
    ASSERT_EQ(chmod(locks.path().c_str(), 0555), 0);
    Notes notes;
    PortLock first("/dev/ttyUSB0", notes.note(), {locks.path()});
    PortLock second("/dev/ttyUSB1", notes.note(), {locks.path()});
    EXPECT_FALSE(first.holder());
    EXPECT_EQ(first.path(), "");
    EXPECT_FALSE(second.holder());
    // One note only, for the first device; the second goes unlocked without another note.
    EXPECT_EQ(notes.texts, std::vector<std::string>{"cannot make a lock file for /dev/ttyUSB0 (" +
                                                     locks.file("LCK..ttyUSB0") +
                                                     ": Permission denied): it is opened without one"});
}

TEST(PortLock, TheTextNamesProgramProcessAndDevice)
{
    // The program name is replaced by "another program" when unknown, and the process part is
    // dropped for an empty holder.
    EXPECT_EQ(portInUseText({1234, "minicom"}, "/dev/ttyUSB0"), "COM port in use by minicom (process 1234): /dev/ttyUSB0");
    EXPECT_EQ(portInUseText({1234, ""}, "/dev/ttyUSB0"), "COM port in use by another program (process 1234): /dev/ttyUSB0");
    EXPECT_EQ(portInUseText({}, "/dev/ttyUSB0"), "COM port in use by another program: /dev/ttyUSB0");
}

}  // namespace
