#include "platform/serial/port_lock.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace {

// The number of a process that has ended.
long endedProcess()
{
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(PortLock, TheLockFileNamesTheProcessHoldingTheDevice)
{
    TempDir locks;
    const std::string self = std::to_string(getpid());
    const struct Case {
        const char* device;
        const char* lockName;  // nullptr: no lock file
        std::string content;
        bool held;
        long pid;
    } cases[] = {
        {"/dev/ttyUSB0", "LCK..ttyUSB0", self + "\nvaroctl\nhost\n", true, getpid()},  // Qt's lock files
        {"/dev/ttyUSB1", "LCK..ttyUSB1", "      " + self + "\n", true, getpid()},     // minicom's
        {"/dev/pts/7", "LCK..pts_7", self + "\n", true, getpid()},
        {"/dev/ttyUSB2", "LCK..ttyUSB2", std::to_string(endedProcess()) + "\n", false, 0},  // stale
        {"/dev/ttyUSB3", "LCK..ttyUSB3", std::string("\x10\x27\0\0", 4), true, 0},           // not in text
        {"/dev/ttyUSB4", nullptr, "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        if (c.lockName) writeFileBytes(locks.file(c.lockName), c.content);
        std::optional<LockHolder> holder = deviceLockHolder(c.device, {locks.path() + "/none", locks.path()});
        ASSERT_EQ(holder.has_value(), c.held);
        if (!holder) continue;
        EXPECT_EQ(holder->pid, c.pid);
        EXPECT_EQ(holder->program, c.pid != 0 ? "platform_tests" : "");
    }
}

TEST(PortLock, ALinkIsLockedUnderTheNameOfItsDevice)
{
    TempDir dir;  // a name such as /dev/serial/by-id/usb-FTDI-... links to /dev/ttyUSB0
    ASSERT_EQ(symlink("/dev/null", dir.file("by-id-port").c_str()), 0);
    EXPECT_FALSE(deviceLockHolder(dir.file("by-id-port"), {dir.path()}));
    writeFileBytes(dir.file("LCK..null"), std::to_string(getpid()) + "\n");
    EXPECT_TRUE(deviceLockHolder(dir.file("by-id-port"), {dir.path()}));
}

TEST(PortLock, TheTextNamesProgramProcessAndDevice)
{
    EXPECT_EQ(portInUseText({1234, "minicom"}, "/dev/ttyUSB0"), "COM port in use by minicom (process 1234): /dev/ttyUSB0");
    EXPECT_EQ(portInUseText({1234, ""}, "/dev/ttyUSB0"), "COM port in use by another program (process 1234): /dev/ttyUSB0");
    EXPECT_EQ(portInUseText({}, "/dev/ttyUSB0"), "COM port in use by another program: /dev/ttyUSB0");
}

}  // namespace
