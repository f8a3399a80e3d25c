// The tty backend against a pseudo-terminal pair and the socket backend against
// a listener on the loopback address.

#include "platform/qt/device_opener.h"
#include "platform/qt/event_loop_host.h"
#include "platform/serial/port_devices.h"
#include "platform/serial/port_lock.h"
#include "platform/serial/serial_library.h"
#include "tests/libraries/platform/lock_rig.h"
#include "tests/libraries/platform/loopback_rig.h"
#include "tests/test_support.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Makes the one application object on the first call, and later calls return the same one. argc
// and argv are static because the application keeps referring to them for its whole life.
QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "device_backends_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Reads what arrived at fd, waiting at most a second for the first byte.
std::string readAvailable(int fd, size_t expected)
{
    std::string bytes;
    while (bytes.size() < expected) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 1000) != 1) break;
        char buffer[256];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

struct PseudoTerminal {
    // These stay -1 until openpty succeeds. The destructor closes only descriptors still set, so a
    // test that closes one itself sets it back to -1.
    int master = -1, slave = -1;
    std::string slaveName;
    PseudoTerminal()
    {
        char name[256];
        termios raw{};
        // Raw mode on the pair passes bytes such as 0, 0x80, 0xFF or CR through without echo or
        // translation.
        cfmakeraw(&raw);
        if (openpty(&master, &slave, name, &raw, nullptr) == 0) slaveName = name;
    }
    ~PseudoTerminal()
    {
        if (master >= 0) close(master);
        if (slave >= 0) close(slave);
    }
};

TEST(TtyBackend, BytesBothWaysOnAPseudoTerminal)
{
    application();
    PseudoTerminal pty;
    ASSERT_FALSE(pty.slaveName.empty());
    // Port 0 is given the slave side's name, and the test plays the far device on the master side.
    SerialLibrary sio(makeDeviceOpener());
    sio.setDevice(0, pty.slaveName);
    ASSERT_EQ(sio.SioReset(0, 4096, 1024), 0);
    sio.SioBaud(0, 7);
    sio.SioParms(0, 0, 1, 8);

    // No modem lines: DTR, RTS and flow control are accepted, DSR is asserted.
    EXPECT_EQ(sio.SioDTR(0, 'S'), 0);
    EXPECT_EQ(sio.SioRTS(0, 'C'), 0);
    EXPECT_EQ(sio.SioFlow(0, 'H'), 0);
    EXPECT_EQ(sio.SioFlow(0, 'N'), 0);
    EXPECT_GT(sio.SioDSR(0), 0);

    // Written bytes are held back until the program waits or asks the device
    // anything, then go out in order in one piece.
    for (int byte : {int{'S'}, 0, 0x80, 0xFF}) sio.SioPutc(0, byte);
    // A poll with no wait shows nothing has reached the far end yet.
    pollfd line{pty.master, POLLIN, 0};
    EXPECT_EQ(poll(&line, 1, 0), 0);
    sio.sendHeld(0);
    EXPECT_EQ(readAvailable(pty.master, 4), std::string("S\0\x80\xff", 4));
    sio.SioPutc(0, 'T');
    // Asking the transmit count releases the held 'T', and asking the receive count below releases
    // 'U', so both arrive in order.
    EXPECT_EQ(sio.SioTxQue(0), 0);
    sio.SioPutc(0, 'U');
    EXPECT_EQ(sio.SioRxQue(0), 0);
    EXPECT_EQ(readAvailable(pty.master, 2), "TU");

    // 6 and 0xF0 show that bytes come back as 0 to 255: 0xF0 is 240, not a negative char.
    const unsigned char reply[] = {'S', '1', 6, 0xF0};
    ASSERT_EQ(write(pty.master, reply, sizeof reply), 4);
    EXPECT_EQ(waitForBytes(sio, 0, 4), 4);
    EXPECT_EQ(sio.SioGetc(0), 'S');
    EXPECT_EQ(sio.SioRxQue(0), 3);
    EXPECT_EQ(sio.SioGetc(0), '1');
    EXPECT_EQ(sio.SioGetc(0), 6);
    EXPECT_EQ(sio.SioGetc(0), 0xF0);
    // With the queue empty, SioGetc gives kNoData.
    EXPECT_EQ(sio.SioGetc(0), sio::kNoData);

    ASSERT_EQ(write(pty.master, reply, 2), 2);
    EXPECT_EQ(waitForBytes(sio, 0, 2), 2);
    // Drops the two bytes already received without reading them.
    sio.SioRxClear(0);
    EXPECT_EQ(sio.SioRxQue(0), 0);
    EXPECT_EQ(sio.SioDone(0), 0);
}

// The host's wait on the device ends when the bytes come, and they are read in
// one call.
TEST(TtyBackend, AWaitOnThePortEndsWhenBytesComeAndTakesThemAtOnce)
{
    application();
    PseudoTerminal pty;
    SerialLibrary sio(makeDeviceOpener());
    sio.setDevice(0, pty.slaveName);
    ASSERT_EQ(sio.SioReset(0, 4096, 1024), 0);
    EventLoopHost host;
    const unsigned char block[] = {'a', 'b', 'c', 0, 0xFF};
    // The timer fires only while Qt's event loop runs, so the write happens during the host's
    // wait.
    QTimer::singleShot(10, [&] { ASSERT_EQ(write(pty.master, block, sizeof block), 5); });
    const int64_t start = host.monotonicMicroseconds();
    // The deadline is 5 seconds, but the check below wants the loop done within 1. That holds only
    // if the wait wakes when the port's descriptor becomes readable.
    while (sio.SioRxQue(0) < 5 && host.monotonicMicroseconds() - start < 5'000'000)
        host.waitForInput(start + 5'000'000, sio.inputDescriptor(0));
    EXPECT_LT(host.monotonicMicroseconds() - start, 1'000'000);
    uint8_t taken[8] = {};
    // One SioRead takes all five bytes, and the second finds nothing.
    EXPECT_EQ(sio.SioRead(0, taken, 8), 5);
    EXPECT_EQ(std::vector<uint8_t>(taken, taken + 5), std::vector<uint8_t>(block, block + 5));
    EXPECT_EQ(sio.SioRead(0, taken, 8), 0);
}

TEST(TtyBackend, OtherEndClosingClosesThePortAndGivesBackItsLock)
{
    application();
    TempDir locks;
    // Lock files go to a temporary folder for this test.
    LockFolderOverride lockFolder(locks.path());
    PseudoTerminal pty;
    SerialLibrary sio(makeDeviceOpener());
    sio.setDevice(0, pty.slaveName);
    ASSERT_EQ(sio.SioReset(0, 4096, 1024), 0);
    const std::string lockFile = locks.file(lockFileName(pty.slaveName));
    // While the port is open, its lock file names this process in minicom's format.
    EXPECT_EQ(readFileBytes(lockFile), minicomLock(getpid()));
    // Closing both ends hangs up the line.
    close(pty.slave);
    pty.slave = -1;
    close(pty.master);
    pty.master = -1;
    // After the hang-up the wait gives a negative result, the port is closed with an error text,
    // and the lock file is gone.
    EXPECT_LT(waitForBytes(sio, 0, 1), 0);
    EXPECT_FALSE(sio.isOpen(0));
    EXPECT_FALSE(sio.SioWinError(120).empty());
    EXPECT_NE(access(lockFile.c_str(), F_OK), 0);
}

TEST(TtyBackend, MissingDeviceCannotBeOpened)
{
    application();
    SerialLibrary sio(makeDeviceOpener());
    sio.setDevice(3, "/dev/ttyNoSuchPort");
    EXPECT_EQ(sio.SioReset(3, 4096, 1024), sio::kCannotOpen);
    EXPECT_FALSE(sio.isOpen(3));
    // The error text is the device name followed by the system's message.
    EXPECT_EQ(sio.SioWinError(120), "/dev/ttyNoSuchPort: No such file or directory");
}

TEST(TtyBackend, ADeviceLockedByAnotherProgramIsReportedInUse)
{
    application();
    PseudoTerminal pty;
    // The lock file another program leaves, naming this test's process.
    const std::string lockFile = "/var/lock/LCK.." + pty.slaveName.substr(5).replace(3, 1, "_");
    QLockFile lock(QString::fromStdString(lockFile));
    // The lock folder is not overridden here, so the test is skipped where /var/lock cannot be
    // written.
    if (!lock.tryLock(0)) GTEST_SKIP() << "cannot write " << lockFile;
    SerialLibrary sio(makeDeviceOpener());
    sio.setDevice(0, pty.slaveName);
    EXPECT_EQ(sio.SioReset(0, 4096, 1024), sio::kSystemError);
    EXPECT_EQ(sio.SioWinError(120), "COM port in use by platform_tests (process " + std::to_string(getpid()) +
                                        "): " + pty.slaveName);
    lock.unlock();
    // Once the lock is gone, the same port opens.
    EXPECT_EQ(sio.SioReset(0, 4096, 1024), 0);
}

// Another program's lock file is read before anything opens the device, under
// the name of the device a link leads to, and never taken as stale while its
// process runs (Qt Serial Port's locking would delete a lock without a
// program name).
TEST(TtyBackend, ALiveMinicomLockRefusesTheDeviceByEveryNameAndStaysAsItIs)
{
    application();
    TempDir locks;
    LockFolderOverride lockFolder(locks.path());
    PseudoTerminal pty;
    // A live process, named sleep in the message below, owns the lock.
    SleepingProcess minicom;
    const long minicomPid = minicom.pid();
    const std::string lockFile = locks.file(lockFileName(pty.slaveName));
    writeFileBytes(lockFile, minicomLock(minicomPid));
    TempDir links;
    const std::string link = links.file("usb-FTDI_FT232R_USB_UART_A1-if00-port0");
    // A link to the slave under another name. Its lock is looked up under the device the link
    // leads to, so it is still found.
    ASSERT_EQ(symlink(pty.slaveName.c_str(), link.c_str()), 0);
    SerialLibrary sio(makeDeviceOpener());
    for (const std::string& device : {pty.slaveName, link}) {
        SCOPED_TRACE(device);
        sio.setDevice(0, device);
        EXPECT_EQ(sio.SioReset(0, 4096, 1024), sio::kSystemError);
        EXPECT_FALSE(sio.isOpen(0));
        EXPECT_EQ(sio.SioWinError(120),
                  "COM port in use by sleep (process " + std::to_string(minicomPid) + "): " + pty.slaveName);
        // The other program's lock file is left byte for byte as it was.
        EXPECT_EQ(readFileBytes(lockFile), minicomLock(minicomPid));
    }
    pollfd line{pty.master, POLLIN, 0};
    EXPECT_EQ(poll(&line, 1, 0), 0);  // nothing was sent

    // Once minicom has ended its lock is stale: removed, with a note.
    minicom.end();
    testing::internal::CaptureStderr();
    ASSERT_EQ(sio.SioReset(0, 4096, 1024), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "platform_tests: removed the stale lock file " + lockFile +
                                                          " of " + link + " (process " + std::to_string(minicomPid) +
                                                          " has ended)\n");
    EXPECT_EQ(readFileBytes(lockFile), minicomLock(getpid()));
    // The same device on another port, by its other name, is this program's already.
    sio.setDevice(1, pty.slaveName);
    // Port 0 holds the device, so port 1 asking for it by the slave's name is refused in this
    // process's name.
    EXPECT_EQ(sio.SioReset(1, 4096, 1024), sio::kSystemError);
    EXPECT_EQ(sio.SioWinError(120),
              "COM port in use by platform_tests (process " + std::to_string(getpid()) + "): " + pty.slaveName);
    EXPECT_EQ(sio.SioDone(0), 0);
    // SioDone gives the lock back, which removes the file.
    EXPECT_NE(access(lockFile.c_str(), F_OK), 0);
}

// Run as an unprivileged user: root may write any folder.
TEST(TtyBackend, ALockFolderThatCannotBeWrittenIsToldAndTheDeviceStillOpens)
{
    if (geteuid() == 0) GTEST_SKIP() << "root may write any folder";
    application();
    TempDir locks;
    // Read and execute only, so no lock file can be made there.
    ASSERT_EQ(chmod(locks.path().c_str(), 0555), 0);
    LockFolderOverride lockFolder(locks.path());
    PseudoTerminal pty;
    SerialLibrary sio(makeDeviceOpener());
    sio.setDevice(0, pty.slaveName);
    testing::internal::CaptureStderr();
    ASSERT_EQ(sio.SioReset(0, 4096, 1024), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "platform_tests: cannot make a lock file for " + pty.slaveName + " (" +
                  locks.file(lockFileName(pty.slaveName)) + ": Permission denied): it is opened without one\n");
    // The port opened without a lock still carries bytes.
    sio.SioPutc(0, 'S');
    sio.sendHeld(0);
    EXPECT_EQ(readAvailable(pty.master, 1), "S");
}

namespace {
// "USER:GROUP" of a file, as accessProblem names them.
std::string ownerAndGroup(const std::string& path)
{
    struct stat status {};
    stat(path.c_str(), &status);
    // getpwuid and getgrgid turn the ids that stat reports into names.
    return std::string(getpwuid(status.st_uid)->pw_name) + ":" + getgrgid(status.st_gid)->gr_name;
}
}  // namespace

TEST(TtyBackend, PermissionFailureNamesTheDeviceAsItStands)
{
    if (geteuid() == 0) GTEST_SKIP() << "root may open any device";
    application();
    PseudoTerminal pty;
    // Mode 0 lets no one but root open the device.
    chmod(pty.slaveName.c_str(), 0);
    SerialLibrary sio(makeDeviceOpener());
    sio.setDevice(0, pty.slaveName);
    EXPECT_EQ(sio.SioReset(0, 4096, 1024), sio::kSystemError);
    EXPECT_EQ(sio.SioWinError(120),
              pty.slaveName + " is c--------- " + ownerAndGroup(pty.slaveName) + ": ask for access");
}

TEST(PortDevices, AccessProblemSaysWhatToDoFromModeOwnerAndGroup)
{
    if (geteuid() == 0) GTEST_SKIP() << "root may open any device";
    PseudoTerminal pty;
    struct stat status {};
    stat(pty.slaveName.c_str(), &status);
    const std::string groupName = getgrgid(status.st_gid)->gr_name;
    // getgroups with 0 gives the count, then fills the vector with the groups this process
    // carries.
    std::vector<gid_t> carried(static_cast<size_t>(getgroups(0, nullptr)));
    getgroups(static_cast<int>(carried.size()), carried.data());
    const bool carriesGroup = std::find(carried.begin(), carried.end(), status.st_gid) != carried.end();
    // 0600 lets the owner read and write, so there is no problem. 0040 gives the group read only,
    // which is not enough, so the message asks for access.
    struct Case {
        mode_t mode;
        std::string problem;
    } cases[] = {
        {0600, ""},
        {0000, pty.slaveName + " is c--------- " + ownerAndGroup(pty.slaveName) + ": ask for access"},
        {0040, pty.slaveName + " is c---r----- " + ownerAndGroup(pty.slaveName) + ": ask for access"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        chmod(pty.slaveName.c_str(), c.mode);
        EXPECT_EQ(accessProblem(pty.slaveName), c.problem);
    }
    // Read and write for the group only: the owner's own bits refuse, the group is the way in.
    chmod(pty.slaveName.c_str(), 0060);
    // Checked only when this process lacks the device's group. Either message is accepted, since
    // the test does not check whether the account itself is in the group.
    const std::string problem = accessProblem(pty.slaveName);
    if (!carriesGroup) {
        EXPECT_TRUE(problem == pty.slaveName + " is c---rw---- " + ownerAndGroup(pty.slaveName) + ": join the " +
                                   groupName + " group" ||
                    problem == pty.slaveName + " is c---rw---- " + ownerAndGroup(pty.slaveName) +
                                   ": log in again to take up the " + groupName + " group")
            << problem;
    }
    // Through a link: the device it leads to, whose mode it is.
    chmod(pty.slaveName.c_str(), 0);
    TempDir dir;
    ASSERT_EQ(symlink(pty.slaveName.c_str(), dir.file("sign").c_str()), 0);
    // The message names the slave and its mode, not the link.
    EXPECT_EQ(accessProblem(dir.file("sign")),
              pty.slaveName + " is c--------- " + ownerAndGroup(pty.slaveName) + ": ask for access");
    // Addresses that are not files, and a missing path, give no access problem.
    for (const char* device : {"socket://localhost:7000", "sim://", "/nonexistent/ttyUSB9"})
        EXPECT_EQ(accessProblem(device), "") << device;
}

TEST(DeviceOpener, SimulatedDisplayMissingIsHardwareNotPresent)
{
    SerialLibrary sio(makeDeviceOpener());
    sio.setDevice(0, "sim://");
    EXPECT_EQ(sio.SioReset(0, 4096, 1024), sio::kHardwareNotPresent);
}

TEST(SocketBackend, BytesBothWaysToADeviceServer)
{
    Listener server;
    SerialLibrary sio(makeDeviceOpener());
    // Port 1 connects to the listener at the loopback address on the port it was given.
    sio.setDevice(1, "socket://127.0.0.1:" + std::to_string(server.port));
    ASSERT_EQ(sio.SioReset(1, 4096, 1024), 0);
    // The connection is already made and waits in the listener's queue, so accepting after
    // SioReset works.
    int peer = accept(server.fd, nullptr, nullptr);
    ASSERT_GE(peer, 0);

    EXPECT_GT(sio.SioDSR(1), 0);
    EXPECT_EQ(sio.SioBaud(1, 5), 0);
    // Held until the program waits or asks anything, then sent in one piece.
    for (int byte : {int{'1'}, int{'0'}, int{'7'}, 0xFF}) sio.SioPutc(1, byte);
    pollfd atServer{peer, POLLIN, 0};
    // 50 ms at the server with nothing arriving shows the bytes are still held.
    EXPECT_EQ(poll(&atServer, 1, 50), 0);
    // Asking the receive count releases them, in one piece.
    EXPECT_EQ(sio.SioRxQue(1), 0);
    EXPECT_EQ(readAvailable(peer, 4), "107\xff");

    ASSERT_EQ(write(peer, "S1\x06", 3), 3);
    EXPECT_EQ(waitForBytes(sio, 1, 3), 3);
    EXPECT_EQ(sio.SioGetc(1), 'S');
    EXPECT_EQ(sio.SioGetc(1), '1');
    EXPECT_EQ(sio.SioGetc(1), 6);

    // What the server sent before it went away is still read.
    ASSERT_EQ(write(peer, "\x06\x0f", 2), 2);
    // Bytes written before the close are still delivered, and the close is seen only after them.
    close(peer);
    EXPECT_EQ(waitForBytes(sio, 1, 2), 2);
    EXPECT_EQ(sio.SioGetc(1), 6);
    EXPECT_EQ(sio.SioGetc(1), 15);
    // With nothing left, the wait fails and the port is closed with the message below.
    EXPECT_LT(waitForBytes(sio, 1, 1), 0);
    EXPECT_FALSE(sio.isOpen(1));
    EXPECT_EQ(sio.SioWinError(120), "The serial device server closed the connection");
}

TEST(SocketBackend, RefusedConnectionAndBadAddress)
{
    Listener unused;
    int port = unused.port;
    // Closing the listener frees its port, so the connection is refused.
    close(unused.fd);
    unused.fd = -1;
    SerialLibrary sio(makeDeviceOpener());
    sio.setDevice(0, "socket://127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(sio.SioReset(0, 4096, 1024), sio::kSystemError);
    EXPECT_NE(sio.SioWinError(120).find("refused"), std::string::npos);
    // An address without a :PORT part is refused with a message naming the HOST:PORT form.
    sio.setDevice(0, "socket://127.0.0.1");
    EXPECT_EQ(sio.SioReset(0, 4096, 1024), sio::kSystemError);
    EXPECT_EQ(sio.SioWinError(120), "No port number (HOST:PORT): socket://127.0.0.1");
}

}  // namespace
